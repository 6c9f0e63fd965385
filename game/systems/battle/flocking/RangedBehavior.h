#pragma once

#include "game/systems/battle/flocking/FilteredFlockBehavior.h"

namespace ringfort {

class Character;

/// Keeps ranged units clear of the enemies that threaten the base: a push away from every enemy
/// inside the unit's reach of the arena centre (plus a margin).
class RangedBehavior : public FilteredFlockBehavior {
public:
    /// Margin beyond the unit's attack distance within which enemies count as threats.
    static constexpr float THREAT_MARGIN = 1.5f;

    /// Kept with the data; the retreat never chases.
    float chaseStrength = 3.0f;
    /// Push away from each threat.
    float retreatStrength = 3.0f;
    /// Kept with the data; the retreat never chases.
    bool useDistanceWeightingOnApproach = false;
    /// Divides each push by the distance to its threat.
    bool useDistanceWeightingOnRetreat = false;
    /// Adds a random wobble to the result.
    bool addJitter = false;
    /// Length of the wobble.
    float jitterAmount = 0.1f;

    /// Zero without threats; else the sum of the pushes away from them.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;

private:
    Vec2 RetreatFrom(Vec2 threat, Vec2 position) const;

    // Reused by every call: the behaviour serves a whole flock every frame.
    std::vector<Character*> _threats;
};

}  // namespace ringfort
