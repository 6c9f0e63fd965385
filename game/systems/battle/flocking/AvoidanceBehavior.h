#pragma once

#include "game/systems/battle/flocking/FilteredFlockBehavior.h"

namespace ringfort {

/// Steers away from crowding neighbours, harder the closer they are.
class AvoidanceBehavior : public FilteredFlockBehavior {
public:
    /// Neighbours at this distance or farther do not crowd.
    float crowdRadius = 2.0f;

    /// The sum of the unit vectors from each crowding neighbour to the agent, divided by the distance.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;
};

}  // namespace ringfort
