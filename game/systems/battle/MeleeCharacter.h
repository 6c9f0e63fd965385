#pragma once

#include "game/systems/battle/PlayerCharacter.h"

namespace ringfort {

/// A player unit that strikes its target directly.
class MeleeCharacter : public PlayerCharacter {
public:
    /// The nearest enemy inside the unit's search circle around the base.
    Character* FindNearestCharacter() override;
    /// The target takes the rolled damage at once; no ricochet, multishot or push.
    void PerformAttack(Character& target) override;
};

}  // namespace ringfort
