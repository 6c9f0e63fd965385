#pragma once

#include "game/systems/battle/EnemyCharacter.h"

namespace ringfort {

/// An enemy that walks to the base and shoots at it; its shots do not grow.
class EnemyRangedCharacter : public EnemyCharacter {
public:
    /// Fires one projectile at the target (no ricochet, not critical, no push, no area).
    void PerformAttack(Character& target) override;
};

}  // namespace ringfort
