#pragma once

#include "game/systems/battle/Projectile.h"

namespace ringfort {

class ParticleBurst;

/// A bomb: flies straight, explodes on touching an enemy or when its fuse runs out, hurts every
/// enemy in its radius less with distance, and may relaunch itself at the next enemy.
class BomberProjectile : public Projectile {
public:
    /// Real seconds the exploded bomb stays for its effect before it returns to the pool.
    static constexpr float EXPLODED_DESPAWN_DELAY = 1.5f;

    /// Factor on the carried damage.
    float ExplosionDamageMultiplier = 1.0f;
    /// Played at the explosion.
    ParticleBurst* ExplosionEffect = nullptr;
    /// Share of the damage lost at the rim of the explosion.
    float DamageDropoffWithDistance = 0.5f;

    /// The common launch; re-arms the bomb.
    void Initialize(Character* source, Character* target, const BigNumber& damage, float speed, Color color,
                    bool ricochet, int ricochetCount, bool isCritical, float knockbackForce,
                    float areaDamageRadius) override;
    /// Burns the fuse, paused or not.
    void Update() override;
    /// An enemy touched sets the bomb off; the touch itself deals nothing.
    void OnTriggerEnter2D(Collider2D& other) override;
    /// Damages the circle, relaunches on a contact explosion, returns to the pool later.
    void Explode();
    /// The damage factor at a distance from the centre of the explosion.
    float DamageFactor(float distance) const;
    /// True once exploded.
    bool IsExploded() const { return _isExploded; }

private:
    void Relaunch();

    bool _isExploded = false;
};

}  // namespace ringfort
