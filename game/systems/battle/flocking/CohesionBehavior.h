#pragma once

#include "game/systems/battle/flocking/FilteredFlockBehavior.h"

namespace ringfort {

/// A gentle pull towards the centre of the nearby neighbours.
class CohesionBehavior : public FilteredFlockBehavior {
public:
    /// Neighbours at this distance or farther are not counted.
    float coheseRadius = 5.0f;
    /// Length of the pull.
    float cohesionMagnitude = 0.05f;

    /// Zero without neighbours; else the pull towards their mean position.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;
};

}  // namespace ringfort
