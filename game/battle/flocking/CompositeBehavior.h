#pragma once

#include "game/battle/flocking/FlockBehavior.h"

#include <memory>

namespace ringfort {

/// A unit type's steering: the weighted sum of up to eight behaviours. The wandering slot is
/// held with the rest but never summed; wandering is the flock's own fallback.
class CompositeBehavior : public FlockBehavior {
public:
    std::shared_ptr<FlockBehavior> alignment;
    float alignmentWeight = 1.0f;
    std::shared_ptr<FlockBehavior> avoidance;
    float avoidanceWeight = 1.0f;
    /// Takes any behaviour.
    std::shared_ptr<FlockBehavior> obstacleAvoidance;
    float obstacleAvoidanceWeight = 3.0f;
    std::shared_ptr<FlockBehavior> noise;
    float noiseWeight = 0.1f;
    std::shared_ptr<FlockBehavior> cohesion;
    float cohesionWeight = 1.0f;
    std::shared_ptr<FlockBehavior> stayInRadius;
    float stayInRadiusWeight = 1.0f;
    std::shared_ptr<FlockBehavior> targetFollow;
    float targetFollowWeight = 1.0f;
    std::shared_ptr<FlockBehavior> ranged;
    float rangedWeight = 1.0f;
    /// Not part of the sum.
    std::shared_ptr<FlockBehavior> wandering;
    float wanderingWeight = 1.0f;

    /// The sum of each present slot's vector times its weight, alignment to ranged in that order.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                       FlockController& flockController) override;
};

}  // namespace ringfort
