/*
 * Flies a shot in a straight line until it hits, expires or finds no one to bounce to. Initialize
 * stores the load and sets the body's velocity once; from then on the physics moves it and Update
 * only burns its life. A hostile contact deals the damage, then either relaunches the same shot
 * through Ricochet or despawns it. Game state changes reach the shot through the virtual OnPause
 * and OnResume, so other kinds of shot can pause in their own way.
 */
#include "game/systems/battle/Projectile.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/pool/ObjectPool.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/CharacterLayers.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/ProjectileView.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/UnitData.h"

#include <cmath>
#include <numbers>

namespace ringfort {

void Projectile::Awake() {
    if (GameController* game = GameController::Instance) {
        // Controllers already given through SetControllers are kept.
        if (!_economyController) _economyController = game->EconomyController;
        if (!_spawnController) _spawnController = game->SpawnController;
    }
    _rigidbody = GetNode().GetComponent<RigidBody2D>();
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
}

// The handler captures this shot, so it must not stay subscribed after the shot is destroyed.
void Projectile::OnDestroy() { _stateChanged.Reset(); }

void Projectile::SetControllers(ringfort::EconomyController* economy, SpawnController* spawner) {
    _economyController = economy;
    _spawnController = spawner;
}

void Projectile::OnStateChanged(GameState state) {
    if (state == GameState::Paused) OnPause();
    if (state == GameState::Playing) OnResume();
}

void Projectile::OnPause() {
    // A second pause would overwrite the remembered motion with the zero velocity set by the
    // first.
    if (_isPaused) return;
    _isPaused = true;
    if (!_rigidbody) return;
    _pausedVelocity = _rigidbody->LinearVelocity();
    _pausedAngularVelocity = _rigidbody->AngularVelocity();
    StopBody();
}

void Projectile::OnResume() {
    // Playing can also arrive without a pause before it; restoring then would replace the shot's
    // live velocity with an old one.
    if (!_isPaused) return;
    _isPaused = false;
    if (!_rigidbody) return;
    _rigidbody->SetLinearVelocity(_pausedVelocity);
    _rigidbody->SetAngularVelocity(_pausedAngularVelocity);
}

float Projectile::GameDelta() const {
    return Time::DeltaTime() * (_economyController ? _economyController->GameSpeed : 1.0f);
}

Vec2 Projectile::Velocity() const { return _rigidbody ? _rigidbody->LinearVelocity() : Vec2::Zero(); }

void Projectile::StopBody() {
    if (!_rigidbody) return;
    _rigidbody->SetLinearVelocity({});
    _rigidbody->SetAngularVelocity(0.0f);
}

void Projectile::Initialize(Character* source, Character* target, const BigNumber& damage, float speed, Color color,
                            bool ricochet, int ricochetCount, bool isCritical, float knockbackForce,
                            float areaDamageRadius) {
    _source = source;
    _target = target;
    _damage = damage;
    _speed = speed;
    _color = color;
    _ricochet = ricochet;
    _ricochetCount = ricochetCount;
    _isCritical = isCritical;
    _knockbackForce = knockbackForce;
    _areaDamageRadius = areaDamageRadius;
    // A ricochet comes through here too, so each bounce starts with a full life.
    _lifetime = Lifetime;
    _isDespawned = false;
    _isHome = source && source->IsHome;
    GetNode().SetLayer(CharacterLayers::ProjectileLayer(_isHome));
    if (SpriteView) {
        SpriteView->Tint = color;
        SpriteView->GetNode().SetActive(true);
    }
    Vec2 direction{};
    if (target) {
        const Vec2 delta = target->Position() - GetNode().Position();
        const float length = delta.Magnitude();
        // A target on the same spot, like no target at all, leaves the direction at zero and
        // avoids dividing by zero; the shot then has no velocity and an angle of 0. A target 3
        // right and 4 up gives (0.6, 0.8), which at speed 10 is a velocity of (6, 8).
        if (length > 0.00001f) direction = delta / length;
    }
    GetNode().SetRotation(std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>);
    if (_rigidbody) {
        // The body gets the node's new angle as well, so the two agree at launch.
        _rigidbody->SetRotation(GetNode().Rotation());
        _rigidbody->SetLinearVelocity(direction * speed);
        _rigidbody->SetAngularVelocity(0.0f);
    }
}

void Projectile::Update() {
    if (_isPaused || _isDespawned) return;
    _lifetime -= GameDelta();
    if (_lifetime <= 0.0f) Despawn();
}

void Projectile::Despawn() {
    if (_isDespawned) return;
    StopBody();
    if (auto* pool = ObjectPool::ForScene(GetNode().GetScene()))
        pool->Despawn(&GetNode());
    else
        GetNode().SetActive(false);
    _isDespawned = true;
}

Character* Projectile::CharacterOf(Collider2D& collider) {
    // The collider may sit on a child node of the character, so the search goes up through its
    // parents.
    return collider.GetNode().GetComponentInParent<Character>();
}

Character* Projectile::HostileCharacter(Collider2D& collider) const {
    Character* c = CharacterOf(collider);
    // Characters on the shot's own side and dead ones are passed through without using up the
    // shot.
    if (!c || c->IsHome == _isHome || c->IsDead) return nullptr;
    return c;
}

void Projectile::OnTriggerEnter2D(Collider2D& other) {
    // Contacts that arrive after the shot was given back are ignored.
    if (_isDespawned) return;
    Character* hit = HostileCharacter(other);
    if (!hit) return;
    hit->TakeDamage(_source, _target, _damage, _isCritical, _knockbackForce);
    if (_ricochet && _ricochetCount > 0)
        Ricochet();
    else
        Despawn();
}

// The count is the number of bounces left after a hit. A shot with 2 can hit three times: the
// first two hits lower it to 1 and 0, and the third despawns it.
void Projectile::Ricochet() {
    --_ricochetCount;
    Character* next = nullptr;
    if (_spawnController && _target)
        next = _spawnController->GetNearestCharacter(_target->Position(), !_isHome, _target);
    if (!next) {
        Despawn();
        return;
    }
    // The same node is relaunched from where it is now. Damage carries over in full, but the push
    // is 0, so only the first hit knocks back.
    Initialize(_source, next, _damage, _speed, _color, _ricochet, _ricochetCount, _isCritical, 0.0f, _areaDamageRadius);
}

// The template comes from the source's unit data, so _source must be set first. The new shot gets
// this one's controllers but is not launched; the caller must initialise it and handle a null
// result.
Projectile* Projectile::SpawnSibling(Vec2 position) const {
    auto* pool = ObjectPool::ForScene(GetNode().GetScene());
    if (!pool || !_source || !_source->UnitData) return nullptr;
    Node* node = pool->Spawn(_source->UnitData->ProjectileTemplate, position, 0.0f, nullptr);
    auto* projectile = node ? node->GetComponent<Projectile>() : nullptr;
    if (projectile) projectile->SetControllers(_economyController, _spawnController);
    return projectile;
}

}  // namespace ringfort
