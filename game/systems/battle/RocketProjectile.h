#pragma once

#include "game/systems/battle/Projectile.h"

#include <cstdint>

namespace ringfort {

class ParticleBurst;
class ProjectileTrail;

/// A homing rocket: starts at a fifth of its launch speed, accelerates to MaxSpeed, turns
/// towards its target, may be redirected to further enemies, and explodes.
class RocketProjectile : public Projectile {
public:
    /// Real seconds the exploded rocket stays for its effect before it returns to the pool.
    static constexpr float EXPLODED_DESPAWN_DELAY = 1.5f;
    /// Real seconds between losing every target and the explosion.
    static constexpr double LOST_TARGET_DELAY = 1.0;
    /// Share of the launch speed a rocket starts with (and drops back to when redirected).
    static constexpr float START_SPEED_FACTOR = 0.2f;

    /// Played at the explosion.
    ParticleBurst* ExplodeParticleSystem = nullptr;
    /// The smoke line behind the rocket.
    ProjectileTrail* TrailParticleSystem = nullptr;
    /// Degrees per second the rocket turns at most.
    float RotationSpeed = 200.0f;
    /// Game seconds to reach MaxSpeed.
    float AccelerationTime = 0.5f;
    /// Top speed.
    float MaxSpeed = 8.0f;
    /// Factor on the carried damage in the explosion.
    float ExplosionDamageMultiplier = 1.5f;

    /// The common launch, then a slow start along the line to the target.
    void Initialize(Character* source, Character* target, const BigNumber& damage, float speed, Color color,
                    bool ricochet, int ricochetCount, bool isCritical, float knockbackForce,
                    float areaDamageRadius) override;
    /// Life, retargeting and acceleration.
    void Update() override;
    /// Turning and flight.
    void FixedUpdate() override;
    /// Hits, then redirects or explodes.
    void OnTriggerEnter2D(Collider2D& other) override;
    /// Damages everything in the radius, returns to the pool later.
    void Explode();

    /// True once exploded.
    bool IsExploded() const { return _isExploded; }
    /// Direct hits so far.
    int HitCount() const { return _hitCount; }
    /// Current flight speed.
    float CurrentSpeed() const { return _currentSpeed; }

private:
    void Redirect(Character& hit);
    void Retarget();

    int _hitCount = 0;
    bool _isExploded = false;
    float _currentSpeed = 0.0f;
    Vec2 _lastDirection{0.0f, 1.0f};
    bool _explosionPending = false;
    std::uint64_t _launch = 0;  // tells a pending explosion from a later life of the same object
};

}  // namespace ringfort
