/*
 * Keeps a beam stretched between two characters, damages its target in ticks and fades it before
 * it returns to the pool. Start resets whatever a pooled beam still holds from its last use and,
 * for a ricochet, spawns the next beam, whose own Start spawns the one after. Update re-places the
 * beam, counts down its life and ticks until the life runs out or the shooter or target is gone.
 * The launch counter changes with each use, so links and fade callbacks can tell whether a beam
 * has been reused since.
 */
#include "game/systems/battle/LaserProjectile.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/CharacterLayers.h"
#include "game/systems/battle/ProjectileView.h"
#include "game/systems/battle/SpawnController.h"

#include <cmath>
#include <numbers>

namespace ringfort {

void LaserProjectile::Awake() { Projectile::Awake(); }

void LaserProjectile::Initialize(Character* source, Character* target, const BigNumber& damage, float speed,
                                 Color color, bool ricochet, int ricochetCount, bool isCritical, float knockbackForce,
                                 float areaDamageRadius) {
    (void)areaDamageRadius;
    // The source is passed twice: once to be credited with the damage, once as the end the beam is
    // drawn from.
    Start(source, target, source, damage, speed, color, ricochet, ricochetCount, isCritical, knockbackForce, false);
}

void LaserProjectile::InitializeAsRicochet(Character* originalSource, Character* previousTarget, Character* newTarget,
                                           const BigNumber& damage, float speed, Color color, bool ricochet,
                                           int ricochetCount, bool isCritical, float knockbackForce) {
    Start(originalSource, newTarget, previousTarget, damage, speed, color, ricochet, ricochetCount, isCritical,
          knockbackForce, true);
}

void LaserProjectile::Start(Character* source, Character* target, Character* fromEnd, const BigNumber& damage,
                            float speed, Color color, bool ricochet, int ricochetCount, bool isCritical,
                            float knockbackForce, bool isLink) {
    // Links and fade callbacks that hold the previous number stop matching from here on.
    ++_launch;
    if (SpriteView) SpriteView->GetNode().SetActive(true);
    // A beam that faded out in its last use still has alpha 0.
    SetAlpha(1.0f);
    _isDespawned = false;
    _isFadingOut = false;
    _isRicochetLaser = isLink;
    _damageTimer = 0.0f;
    _childRicochets.clear();
    _source = source;
    _target = target;
    _damage = damage;
    _speed = speed;
    _color = color;
    _ricochet = ricochet;
    _ricochetCount = ricochetCount;
    _isCritical = isCritical;
    _knockbackForce = knockbackForce;
    _areaDamageRadius = 0.0f;
    _isHome = source && source->IsHome;
    GetNode().SetLayer(CharacterLayers::ProjectileLayer(_isHome));
    _lifetime = LaserDuration;
    // The full damage is split by tick length over duration: 150 damage with 0.1 and 1.5 gives 10
    // a tick.
    _damagePerTick = damage * static_cast<double>(DamageTickRate / LaserDuration);
    _sourceTransform = fromEnd;
    _targetTransform = target;
    if (SpriteView) SpriteView->Tint = color;
    Place();
    if (ricochetCount > 0 && ricochet) CreateRicochetChain(ricochetCount);
}

// Each link spawns the next from its own Start with one ricochet fewer. A count of 3 passes on 2,
// then 1, then 0 with ricochet off, so three links follow the first beam.
void LaserProjectile::CreateRicochetChain(int remaining) {
    if (!_spawnController || !_target) return;
    Character* next = _spawnController->GetNearestCharacter(_target->Position(), !_isHome, _target);
    if (!next) return;
    auto* link = dynamic_cast<LaserProjectile*>(SpawnSibling(_target->Position()));
    if (!link) return;
    // Durations must be copied before the link is initialised, because Start derives its life and
    // tick damage from them.
    link->LaserDuration = LaserDuration;
    link->FadeOutDuration = FadeOutDuration;
    link->InitializeAsRicochet(_source, _target, next, _damage, _speed, _color, remaining > 1, remaining - 1,
                               _isCritical, 0.0f);
    // The number is read after InitializeAsRicochet, which raises it; read earlier, it would never
    // match and the link would count as stale.
    _childRicochets.push_back({link, link->_launch});
}

// The node sits midway between the ends and is scaled to their distance: ends at (0,0) and (4,0)
// give centre (2,0) and length 4. Both ends are read before the node moves, since a missing or
// inactive end falls back to the node's own position.
void LaserProjectile::Place() {
    const auto endPosition = [this](Character* end) {
        return end && end->GetNode().ActiveInHierarchy() ? end->Position() : GetNode().Position();
    };
    const Vec2 from = endPosition(_sourceTransform);
    const Vec2 to = endPosition(_targetTransform);
    const Vec2 delta = to - from;
    GetNode().SetPosition((from + to) * 0.5f);
    GetNode().SetRotation(std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>);
    GetNode().SetLocalScale({delta.Magnitude(), LaserWidth});
}

void LaserProjectile::Update() {
    if (_isPaused || _isDespawned) return;
    Place();
    // A fading beam still follows its ends but no longer ages or ticks.
    if (_isFadingOut) return;
    _lifetime -= GameDelta();
    // For a link, _source is the original shooter, so the death of the character it is drawn from
    // does not end it.
    const bool endGone = !_source || _source->IsDead || !_target || _target->IsDead;
    if (_lifetime <= 0.0f || endGone) {
        StartFadeOut();
        return;
    }
    // Ticks follow real time, so a faster game gets fewer of them from the same beam.
    _damageTimer += Time::DeltaTime();
    // At most one tick lands per frame, however long the frame was.
    if (_damageTimer >= DamageTickRate) {
        Tick();
        _damageTimer = 0.0f;
    }
}

void LaserProjectile::Tick() {
    if (_target && !_target->IsDead) _target->TakeDamage(_source, _target, _damagePerTick, _isCritical, 0.0f);
}

void LaserProjectile::StartFadeOut() {
    if (_isFadingOut || _isDespawned) return;
    _isFadingOut = true;
    if (_fadeOutTweener) _fadeOutTweener->Kill();
    // The callback compares this number with the current one, so a fade begun in an earlier use
    // cannot despawn a relaunched beam.
    const std::uint64_t launch = _launch;
    _fadeOutTweener = Tween::Float(Alpha(), 0.0f, FadeOutDuration, [this](float a) { SetAlpha(a); });
    _fadeOutTweener->SetOwner(&GetNode());
    _fadeOutTweener->OnComplete([this, launch] {
        if (launch == _launch) Despawn();
    });
    // A fade begun during a pause waits for OnResume.
    if (_isPaused) _fadeOutTweener->Pause();
}

void LaserProjectile::Despawn() {
    if (_isDespawned) return;
    // Links are faded before the node is handed back, because OnDisable clears the list. Each link
    // fades its own links when it despawns in turn.
    for (const Link& link : _childRicochets)
        if (IsLive(link)) link.Beam->StartFadeOut();
    if (_fadeOutTweener) {
        _fadeOutTweener->Kill();
        _fadeOutTweener.reset();
    }
    if (SpriteView) SpriteView->GetNode().SetActive(false);
    _isDespawned = true;
    if (auto* pool = ObjectPool::ForScene(GetNode().GetScene()))
        pool->Despawn(&GetNode());
    else
        GetNode().SetActive(false);
}

void LaserProjectile::OnPause() {
    _isPaused = true;
    if (_fadeOutTweener) _fadeOutTweener->Pause();
}

void LaserProjectile::OnResume() {
    _isPaused = false;
    if (_fadeOutTweener) _fadeOutTweener->Play();
}

void LaserProjectile::OnDisable() {
    // The tween's callbacks capture this beam, so the tween must not outlive its use.
    if (_fadeOutTweener) {
        _fadeOutTweener->Kill();
        _fadeOutTweener.reset();
    }
    _source = _target = nullptr;
    _sourceTransform = _targetTransform = nullptr;
    _childRicochets.clear();
}

std::vector<LaserProjectile*> LaserProjectile::ChildRicochets() const {
    std::vector<LaserProjectile*> beams;
    for (const Link& link : _childRicochets) beams.push_back(link.Beam);
    return beams;
}

float LaserProjectile::Alpha() const { return SpriteView ? SpriteView->Alpha : 1.0f; }

void LaserProjectile::SetAlpha(float alpha) {
    if (SpriteView) SpriteView->Alpha = alpha;
}

}  // namespace ringfort
