#pragma once

#include "game/systems/battle/PlayerCharacter.h"

namespace ringfort {

/// A player unit that fires projectiles (ranged, rocket and bomber units; the projectile
/// template of the unit record makes the difference).
class RangeCharacter : public PlayerCharacter {
public:
    /// Real seconds between a shot and the extra shots of a multishot.
    static constexpr double MULTISHOT_DELAY = 0.2;

    /// The nearest enemy inside the search circle widened by the unit's reach.
    Character* FindNearestCharacter() override;
    /// Rolls ricochet and push, fires, then rolls a multishot.
    void PerformAttack(Character& target) override;
};

}  // namespace ringfort
