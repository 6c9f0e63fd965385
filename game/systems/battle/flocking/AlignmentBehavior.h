#pragma once

#include "game/systems/battle/flocking/FilteredFlockBehavior.h"

namespace ringfort {

/// Steers along the headings of nearby flock members, the nearest weighing most.
class AlignmentBehavior : public FilteredFlockBehavior {
public:
    /// Neighbours at this distance or farther are not followed.
    float friendRadius = 5.0f;

    /// The agent's own heading without neighbours; else the sum of the neighbours' headings / distance.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;
};

}  // namespace ringfort
