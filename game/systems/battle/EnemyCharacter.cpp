/*
 * Drives an enemy towards the origin with forces on its rigid body and makes it strike the base on
 * a cooldown. Initialize clears the strike state, Update attacks and then steers, and FixedUpdate
 * steers again; both updates do nothing while the enemy is uninitialised, dead or paused. The
 * strike count feeds StrikePower(), so each strike made here raises the next one.
 */
#include "game/systems/battle/EnemyCharacter.h"

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RigidBody2D.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/CharacterGrid.h"
#include "game/systems/battle/CharacterView.h"
#include "game/systems/battle/SpawnController.h"
#include "game/rules/records/UnitData.h"

#include <cmath>
#include <numbers>

namespace ringfort {

void EnemyCharacter::Awake() {
    _rigidbody = GetNode().GetComponent<RigidBody2D>();
    Character::Awake();
}

void EnemyCharacter::Initialize(const ringfort::UnitData& unitData, bool isHome) {
    _attackCount = 0;
    _attackCooldown = 0.0f;
    if (_rigidbody) {
        _rigidbody->SetMass(unitData.Mass);
        _rigidbody->SetLinearVelocity({});
        _rigidbody->SetAngularVelocity(0.0f);
    }
    Character::Initialize(unitData, isHome);
    if (SpriteView) {
        SpriteView->Tint = _spawnController ? _spawnController->EnemyTierColour() : SideColour(false);
        SpriteView->Outline = SideColour(false);
    }
}

void EnemyCharacter::Update() {
    if (!_isInitialized || IsDead || _isPaused) return;
    HandleAttack();
    MoveTowardsTarget();
}

void EnemyCharacter::FixedUpdate() {
    if (!_isInitialized || IsDead || _isPaused) return;
    MoveTowardsTarget();
}

BigNumber EnemyCharacter::StrikePower() const {
    // The first strike has a count of 0 and so a factor of 1; the third has 1.04² = 1.0816.
    return AttackPower * std::pow(STRIKE_GROWTH, static_cast<double>(_attackCount));
}

void EnemyCharacter::HandleAttack() {
    // The frame that brings the cooldown to zero or below still returns, so the strike waits for a
    // later call. At AttackSpeed 2 the cooldown starts at 0.5.
    if (_attackCooldown > 0.0f) {
        _attackCooldown -= GameDelta();
        return;
    }
    Character* base = _spawnController ? _spawnController->BaseCharacter() : nullptr;
    // Out of reach, the cooldown is not restarted, so the enemy strikes as soon as it arrives.
    if (!base || CharacterGrid::Distance(Position(), base->Position()) > AttackDistance) return;
    PerformAttack(*base);
    _attackCooldown = 1.0f / AttackSpeed;
}

void EnemyCharacter::PerformAttack(Character& target) {
    target.TakeDamage(this, &target, StrikePower(), false, 0.0f);
    ++_attackCount;
}

void EnemyCharacter::MoveTowardsTarget() {
    if (!_rigidbody) return;
    const Vec2 p = _rigidbody->Position();
    // Steering ends about 0.17 units from the origin, which also keeps the division below away
    // from zero.
    if (p.SqrMagnitude() < CENTRE_SQR_DISTANCE) return;
    // From (0, 5), d is (0, -1): atan2 gives -90°, less 90° is -180°, which turns the up axis to
    // the centre.
    const Vec2 d = -p / p.Magnitude();
    // Turning teleports the body in the broad-phase; skip it when the heading has not changed.
    const float rotation = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    if (std::fabs(Mathf::DeltaAngle(_rigidbody->Rotation(), rotation)) > ROTATION_TOLERANCE)
        _rigidbody->SetRotation(rotation);
    // Only the speed's size is tested, so an enemy thrown outwards faster than MoveSpeed gets no
    // push until it slows.
    if (_rigidbody->LinearVelocity().Magnitude() < MoveSpeed) _rigidbody->AddForce(d * _acceleration);
}

void EnemyCharacter::Knockback(float force) {
    const Vec2 p = Position();
    const float length = p.Magnitude();
    // At the origin there is no outward direction to push along.
    if (!_rigidbody || length <= 0.00001f) return;
    _rigidbody->AddImpulse(p / length * (force / Mass));
}

void EnemyCharacter::Die() {
    Character::Die();
    if (_rigidbody) {
        _rigidbody->SetLinearVelocity({});
        _rigidbody->SetAngularVelocity(0.0f);
    }
}

void EnemyCharacter::OnPause() {
    Character::OnPause();
    if (!_rigidbody) return;
    // The motion must be read before it is zeroed, or OnResume would restore a standstill.
    _pausedVelocity = _rigidbody->LinearVelocity();
    _pausedAngularVelocity = _rigidbody->AngularVelocity();
    _rigidbody->SetLinearVelocity({});
    _rigidbody->SetAngularVelocity(0.0f);
}

void EnemyCharacter::OnResume() {
    Character::OnResume();
    if (!_rigidbody) return;
    _rigidbody->SetLinearVelocity(_pausedVelocity);
    _rigidbody->SetAngularVelocity(_pausedAngularVelocity);
}

}  // namespace ringfort
