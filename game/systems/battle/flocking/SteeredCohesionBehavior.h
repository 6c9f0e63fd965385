#pragma once

#include "game/systems/battle/flocking/FilteredFlockBehavior.h"

namespace ringfort {

/// The cohesion pull under its own field names; it filters before looking at the neighbours.
class SteeredCohesionBehavior : public FilteredFlockBehavior {
public:
    /// Neighbours at this distance or farther are not counted.
    float cohesionRadius = 5.0f;
    /// Length of the pull.
    float cohesionMagnitude = 0.05f;

    /// Zero when no neighbour passes the filter; else the pull towards their mean position.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;
};

}  // namespace ringfort
