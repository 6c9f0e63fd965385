/*
 * Handles a bomb from launch to return to the pool. Update burns the fuse and OnTriggerEnter2D
 * reacts to enemies; both end in Explode, which deals the area damage, may launch a follow-up bomb
 * and schedules the despawn. The exploded and despawned flags keep one launch from exploding
 * twice, and Initialize clears the state for the next launch.
 */
#include "game/systems/battle/BomberProjectile.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleBurst.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/CharacterLayers.h"
#include "game/systems/battle/ProjectileView.h"
#include "game/systems/battle/SpawnController.h"

#include <algorithm>
#include <unordered_set>

namespace ringfort {

namespace {
// A blast with no area still shows a small ring where it went off.
constexpr float MIN_BLAST_RING = 0.3f;
}  // namespace

void BomberProjectile::Initialize(Character* source, Character* target, const BigNumber& damage, float speed,
                                  Color color, bool ricochet, int ricochetCount, bool isCritical, float knockbackForce,
                                  float areaDamageRadius) {
    Projectile::Initialize(source, target, damage, speed, color, ricochet, ricochetCount, isCritical, knockbackForce,
                           areaDamageRadius);
    _isExploded = false;
    // Explode hides the sprite, so a bomb reused from the pool has to show it again.
    if (SpriteView) SpriteView->GetNode().SetActive(true);
    if (ExplosionEffect) {
        ExplosionEffect->StartColour = color;
        ExplosionEffect->EndColour = color.WithAlpha(0.0f);
        // The shock ring shows how far the blast reaches.
        ExplosionEffect->RingRadius = std::max(areaDamageRadius, MIN_BLAST_RING);
        ExplosionEffect->Stop();
    }
}

void BomberProjectile::Update() {
    if (_isExploded || _isDespawned) return;
    _lifetime -= GameDelta();
    if (_lifetime <= 0.0f) Explode();
}

void BomberProjectile::OnTriggerEnter2D(Collider2D& other) {
    if (_isDespawned || _isExploded) return;
    if (HostileCharacter(other)) Explode();
}

float BomberProjectile::DamageFactor(float distance) const {
    // With no radius, only a target exactly at the centre is hurt, and the division below is
    // avoided.
    if (_areaDamageRadius <= 0.0f) return distance <= 0.0f ? 1.0f : 0.0f;
    // With radius 4 and a dropoff of 0.5, the factor is 1 at the centre, 0.75 at distance 2 and
    // 0.5 at the rim. The floor of 0 keeps a large dropoff from turning damage into healing.
    return std::max(1.0f - distance / _areaDamageRadius * DamageDropoffWithDistance, 0.0f);
}

void BomberProjectile::Explode() {
    if (_isExploded || _isDespawned) return;
    // Both flags are set before any damage is dealt, so a call that comes back here from a damage
    // or death hook returns at once.
    _isExploded = true;
    _isDespawned = true;
    if (ExplosionEffect) ExplosionEffect->Play();
    if (SpriteView) SpriteView->GetNode().SetActive(false);
    StopBody();
    const Vec2 centre = GetNode().Position();
    if (const PhysicsWorld* world = PhysicsWorld::ForScene(GetNode().GetScene())) {
        std::unordered_set<Character*> done;
        for (Collider2D* collider :
             world->OverlapCircle(centre, _areaDamageRadius, CharacterLayers::TargetMask(_isHome))) {
            Character* c = CharacterOf(*collider);
            // The set lets a character with several colliders take the blast once. The insert
            // stands last so that only characters about to be damaged enter it.
            if (!c || c->IsHome == _isHome || c->IsDead || !done.insert(c).second) continue;
            const float factor = DamageFactor(Vec2::Distance(centre, c->Position()));
            c->TakeDamage(_source, c, _damage * static_cast<double>(ExplosionDamageMultiplier * factor), _isCritical,
                          _knockbackForce);
        }
    }
    // Fuse time left means the bomb went off early, by contact; one whose fuse ran out does not
    // relaunch.
    if (_lifetime > 0.0f && _ricochet && _ricochetCount > 0) Relaunch();
    if (auto* pool = ObjectPool::ForScene(GetNode().GetScene())) pool->Despawn(&GetNode(), EXPLODED_DESPAWN_DELAY);
}

void BomberProjectile::Relaunch() {
    // The lowered count is handed to the next bomb, so the chain ends: a bomb launched with 2
    // passes on 1, and that one passes on 0.
    --_ricochetCount;
    if (!_spawnController) return;
    const Vec2 here = GetNode().Position();
    Character* next = _spawnController->GetNearestCharacter(here, !_isHome, _target);
    if (!next) return;
    // The next bomb carries the full damage, not the share left by distance, but no knockback.
    if (Projectile* bomb = SpawnSibling(here))
        bomb->Initialize(_source, next, _damage, _speed, _color, _ricochet, _ricochetCount, _isCritical, 0.0f,
                         _areaDamageRadius);
}

}  // namespace ringfort
