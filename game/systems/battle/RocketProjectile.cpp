/*
 * Flies a homing rocket from launch to blast. Initialize resets the state left by an earlier life
 * of the pooled object. Update then handles lifetime, target loss and speed, while FixedUpdate
 * steers and moves the body. A trigger contact deals the direct hit and leads either to Redirect,
 * towards another enemy, or to Explode. The exploded and despawned flags stop all of these steps
 * once the blast has happened.
 */
#include "game/systems/battle/RocketProjectile.h"

#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleBurst.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/CharacterLayers.h"
#include "game/systems/battle/ProjectileTrail.h"
#include "game/systems/battle/ProjectileView.h"
#include "game/systems/battle/SpawnController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ringfort {

namespace {

// A blast with no area still shows a small ring where it went off.
constexpr float MIN_BLAST_RING = 0.3f;

Vec2 UnitTowards(Vec2 from, Vec2 to) {
    const Vec2 delta = to - from;
    const float length = delta.Magnitude();
    // Points that nearly coincide give a zero vector instead of a division by almost zero.
    return length > 0.00001f ? delta / length : Vec2::Zero();
}

}  // namespace

void RocketProjectile::Initialize(Character* source, Character* target, const BigNumber& damage, float speed,
                                  Color color, bool ricochet, int ricochetCount, bool isCritical, float knockbackForce,
                                  float areaDamageRadius) {
    Projectile::Initialize(source, target, damage, speed, color, ricochet, ricochetCount, isCritical, knockbackForce,
                           areaDamageRadius);
    // A new number for each launch lets a delayed explosion from an earlier life recognise that it
    // is out of date.
    ++_launch;
    // Explode hid the sprite at the end of the previous life.
    if (SpriteView) SpriteView->GetNode().SetActive(true);
    _isExploded = false;
    _isDespawned = false;
    _explosionPending = false;
    _hitCount = 0;
    if (TrailParticleSystem) {
        // Old points would otherwise draw a smoke line from the last flight to the new starting
        // place.
        TrailParticleSystem->Clear();
        TrailParticleSystem->Tint = color;
        TrailParticleSystem->Emitting = true;
    }
    StopBody();
    // A launch speed of 5 starts the rocket at 1.
    _currentSpeed = speed * START_SPEED_FACTOR;
    _lastDirection = target ? UnitTowards(GetNode().Position(), target->Position()) : GetNode().Up();
}

void RocketProjectile::Update() {
    if (_isExploded || _isDespawned || _isPaused) return;
    _lifetime -= GameDelta();
    if (_lifetime <= 0.0f) {
        Explode();
        return;
    }
    if (!_target || _target->IsDead) Retarget();
    // By default the gain is 8 / 0.5 = 16 units per second each second, so a rocket starting at 1
    // reaches 8 after about 0.44 seconds. A rocket already faster than MaxSpeed keeps its speed.
    if (_currentSpeed < MaxSpeed)
        _currentSpeed = std::min(_currentSpeed + MaxSpeed / AccelerationTime * GameDelta(), MaxSpeed);
}

void RocketProjectile::Retarget() {
    Character* found = _spawnController ? _spawnController->GetNearestCharacterInRadius(
                                              GetNode().Position(), !_isHome, SpawnController::ROCKET_RETARGET_RADIUS)
                                        : nullptr;
    if (found) {
        _target = found;
        return;
    }
    // Update calls this every frame while there is no living target, so the flag keeps it to one
    // timer per launch.
    if (_explosionPending) return;
    // Once nothing is left to chase the rocket is doomed, even if a target turns up meanwhile.
    _explosionPending = true;
    const std::uint64_t launch = _launch;
    Scheduler::Main().After(
        LOST_TARGET_DELAY,
        [this, launch] {
            // If the rocket has already exploded in the same life, Explode returns at once.
            if (launch == _launch) Explode();
        },
        &GetNode());
}

void RocketProjectile::FixedUpdate() {
    if (_isExploded || _isDespawned || _isPaused || !_rigidbody) return;
    // With the target dead or missing the last direction stays, and the rocket flies on along it.
    if (_target && !_target->IsDead) _lastDirection = UnitTowards(GetNode().Position(), _target->Position());
    // The angle is measured from the x axis, but the rocket points along its up axis, hence the 90
    // degrees: a target straight above gives 0, one to the right gives -90.
    const float wanted = std::atan2(_lastDirection.y, _lastDirection.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    const float current = _rigidbody->Rotation();
    const float step = RotationSpeed * Time::FixedDeltaTime();
    // The turn is capped per step. At 720 degrees a second and a fixed step of 0.02 seconds the
    // cap is 14.4 degrees, so a 50 degree error takes four steps.
    const float turned = current + std::clamp(Mathf::DeltaAngle(current, wanted), -step, step);
    _rigidbody->SetRotation(turned);
    // The velocity follows the nose and not the target, so the rocket flies an arc.
    _rigidbody->SetLinearVelocity(GetNode().Up() * _currentSpeed);
}

void RocketProjectile::OnTriggerEnter2D(Collider2D& other) {
    if (_isDespawned || _isExploded) return;
    Character* hit = HostileCharacter(other);
    if (!hit) return;
    // Without a target left the hit one stands in, so the hook always names a character.
    hit->TakeDamage(_source, _target ? _target : hit, _damage, _isCritical, _knockbackForce);
    ++_hitCount;
    if (_ricochet && _ricochetCount > 0)
        Redirect(*hit);
    else
        Explode();
}

void RocketProjectile::Redirect(Character& hit) {
    // Only the first direct hit pushes; hits after a redirect carry no knockback.
    _knockbackForce = 0.0f;
    --_ricochetCount;
    // A rocket whose target is gone measures from the enemy it just hit.
    Character* from = _target ? _target : &hit;
    Character* next =
        _spawnController ? _spawnController->GetNearestCharacter(from->Position(), !_isHome, from) : nullptr;
    if (!next) {
        Explode();
        return;
    }
    _target = next;
    _lastDirection = UnitTowards(GetNode().Position(), next->Position());
    // The smoke restarts at the point of the hit. A lost-target explosion already pending is not
    // cancelled by the new target.
    if (TrailParticleSystem) TrailParticleSystem->Clear();
    _currentSpeed = _speed * START_SPEED_FACTOR;
}

void RocketProjectile::Explode() {
    if (_isExploded || _isDespawned) return;
    // Both flags are set before any damage is dealt, so nothing set off by the blast can explode
    // the rocket again.
    _isExploded = true;
    _isDespawned = true;
    if (ExplodeParticleSystem) {
        ExplodeParticleSystem->StartColour = _color;
        ExplodeParticleSystem->EndColour = _color.WithAlpha(0.0f);
        // The shock ring shows how far the blast reaches.
        ExplodeParticleSystem->RingRadius = std::max(_areaDamageRadius, MIN_BLAST_RING);
        ExplodeParticleSystem->Play();
    }
    if (TrailParticleSystem) {
        TrailParticleSystem->Emitting = false;
        TrailParticleSystem->Clear();
    }
    if (SpriteView) SpriteView->GetNode().SetActive(false);
    StopBody();
    const Vec2 centre = GetNode().Position();
    const PhysicsWorld* world = PhysicsWorld::ForScene(GetNode().GetScene());
    // A rocket without a blast radius only hits directly (no division by a zero radius).
    if (world && _areaDamageRadius > 0.0f) {
        for (Collider2D* collider :
             world->OverlapCircle(centre, _areaDamageRadius, CharacterLayers::TargetMask(_isHome))) {
            Character* c = CharacterOf(*collider);
            // The enemy hit directly is not left out: if it survived, the blast can damage it too.
            if (!c || c->IsHome == _isHome || c->IsDead) continue;
            // Damage falls off linearly with distance. With a radius of 2 and an enemy 0.5 away
            // the factor is 0.75, which the default multiplier of 1.5 turns into 1.125 times the
            // damage. The overlap goes by collider, so a character's centre can lie beyond the
            // radius; the lower bound keeps its damage from going negative.
            const float factor = std::max(1.0f - Vec2::Distance(centre, c->Position()) / _areaDamageRadius, 0.0f);
            c->TakeDamage(_source, c, _damage * static_cast<double>(ExplosionDamageMultiplier * factor), false, 0.0f);
        }
    }
    // The node outlives the blast so that the burst can finish playing.
    if (auto* pool = ObjectPool::ForScene(GetNode().GetScene())) pool->Despawn(&GetNode(), EXPLODED_DESPAWN_DELAY);
}

}  // namespace ringfort
