#pragma once

#include "game/systems/battle/flocking/FlockBehavior.h"

namespace ringfort {

/// A small random nudge that keeps a flock from looking rigid.
class NoiseBehavior : public FlockBehavior {
public:
    /// Length of the nudge.
    float noiseStrength = 0.1f;

    /// A random direction of length noiseStrength.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;
};

}  // namespace ringfort
