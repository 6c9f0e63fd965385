#pragma once

#include "game/systems/battle/Character.h"

namespace ringfort {

class RigidBody2D;

/// An enemy that walks to the base under physics and strikes it; every strike of the same
/// enemy is STRIKE_GROWTH times stronger than its previous one.
class EnemyCharacter : public Character {
public:
    /// Factor between two successive strikes of one enemy.
    static constexpr double STRIKE_GROWTH = 1.04;
    /// Squared distance from the centre under which an enemy stops steering.
    static constexpr float CENTRE_SQR_DISTANCE = 0.03f;
    /// Degrees under which a change of heading is not applied to the body.
    static constexpr float ROTATION_TOLERANCE = 0.01f;

    /// Takes its rigid body, then the common set-up.
    void Awake() override;
    /// Attacks, then steers, while initialised, alive and not paused.
    void Update() override;
    /// Steers again at every fixed step.
    void FixedUpdate() override;

    /// Resets the strike counter and cooldown, then initialises on the enemy side.
    void Initialize(const ringfort::UnitData& unitData, bool isHome) override;
    /// Strikes the base when it is within reach and the cooldown is over.
    void HandleAttack() override;
    /// Strikes the target with the grown power (not critical, no push).
    void PerformAttack(Character& target) override;
    /// Pushed away from the centre by force / Mass.
    void Knockback(float force) override;
    /// Dies, then stops its body.
    void Die() override;
    /// Remembers and stops its body's motion.
    void OnPause() override;
    /// Gives its body its motion back.
    void OnResume() override;
    /// Turns to face the centre and pushes towards it while below its move speed.
    virtual void MoveTowardsTarget();

    /// Marks this enemy as the boss (before it is initialised).
    void SetBoss(bool isBoss) { _isBoss = isBoss; }
    bool IsBoss() const { return _isBoss; }
    /// Strikes made since initialisation.
    int AttackCount() const { return _attackCount; }
    /// The power of the next strike.
    BigNumber StrikePower() const;

protected:
    int _attackCount = 0;
    RigidBody2D* _rigidbody = nullptr;
    bool _isBoss = false;
    Vec2 _pausedVelocity{};
    float _pausedAngularVelocity = 0.0f;
    float _acceleration = 20.0f;
};

}  // namespace ringfort
