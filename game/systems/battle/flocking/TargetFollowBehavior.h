#pragma once

#include "game/systems/battle/flocking/FlockBehavior.h"

namespace ringfort {

/// Closes in on the unit's target while its attack is ready; reloading units drift with the flock.
class TargetFollowBehavior : public FlockBehavior {
public:
    /// Length of the pull towards the target.
    float chaseStrength = 3.0f;
    /// Adds a random wobble to the chase.
    bool addChaseJitter = false;
    /// Length of the wobble.
    float chaseJitterAmount = 0.1f;
    /// Kept with the data; the pull does not depend on the distance.
    bool useDistanceWeighting = false;

    /// Zero without a target or while the cooldown runs; else the pull towards the target.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;
};

}  // namespace ringfort
