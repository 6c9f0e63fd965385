#pragma once

#include "game/systems/battle/flocking/FlockBehavior.h"

namespace ringfort {

/// Keeps agents inside a circle: nothing well inside, a push towards the centre that grows
/// through the boundary band, and grows without bound outside the circle.
class StayInRadiusBehavior : public FlockBehavior {
public:
    /// Centre of the circle.
    Vec2 center;
    /// Radius of the circle.
    float radius = 5.0f;
    /// Width of the boundary band as a fraction of radius.
    float boundaryBuffer = 0.2f;
    /// Push at the inner edge of the band.
    float minPushStrength = 0.01f;
    /// Push at the circle (and the scale of the push outside it).
    float maxPushStrength = 0.5f;
    /// Curve of the push across the band (1 linear).
    float pushExponent = 2.0f;

    /// The push towards center for the agent's position.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;

private:
    float PushStrength(float distance, float inner) const;
};

}  // namespace ringfort
