#pragma once

#include "game/systems/battle/PlayerCharacter.h"

namespace ringfort {

class LaserProjectile;

/// A player unit that fires beams.
class LaserCharacter : public PlayerCharacter {
public:
    /// Real seconds between a beam and the extra beams of a multishot.
    static constexpr double MULTISHOT_DELAY = 2.0;

    /// Game seconds a beam lasts, copied onto each beam fired.
    float LaserDuration = 1.5f;
    /// Seconds a beam takes to fade, copied onto each beam fired.
    float FadeOutDuration = 0.5f;

    /// The nearest enemy inside the search circle widened by the unit's reach.
    Character* FindNearestCharacter() override;
    /// Rolls ricochet and push, fires a beam, then rolls a multishot.
    void PerformAttack(Character& target) override;
    /// Fades the beam still out, then dies.
    void Die() override;
    /// The last beam fired, or none.
    LaserProjectile* CurrentLaser() const { return _currentLaser; }

private:
    void FireBeam(Character* target, const BigNumber& damage, bool ricochet, int ricochetCount, bool isCritical,
                  float force);

    LaserProjectile* _currentLaser = nullptr;
};

}  // namespace ringfort
