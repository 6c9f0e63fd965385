#pragma once

#include "game/systems/battle/Character.h"

namespace ringfort {

class FlockAgent;

/// A player unit: always on the player's side, moved by its flock agent, never pushed.
class PlayerCharacter : public Character {
public:
    /// The unit's moving part; none while flocking is not part of the build.
    ringfort::FlockAgent* FlockAgent = nullptr;

    /// Initialises on the player's side (whatever isHome says) and tints the unit.
    void Initialize(const ringfort::UnitData& unitData, bool isHome) override;
};

}  // namespace ringfort
