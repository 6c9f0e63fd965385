#pragma once

#include "game/systems/battle/flocking/FlockBehavior.h"

#include <memory>

namespace ringfort {

/// A unit type's steering: the weighted sum of up to eight behaviours. The wandering slot is
/// held with the rest but never summed; wandering is the flock's own fallback.
class CompositeBehavior : public FlockBehavior {
public:
    /// Heading with the neighbours.
    std::shared_ptr<FlockBehavior> alignment;
    /// Weight of alignment.
    float alignmentWeight = 1.0f;
    /// Keeping clear of crowding neighbours.
    std::shared_ptr<FlockBehavior> avoidance;
    /// Weight of avoidance.
    float avoidanceWeight = 1.0f;
    /// Any behaviour; there is no obstacle-specific one.
    std::shared_ptr<FlockBehavior> obstacleAvoidance;
    /// Weight of obstacleAvoidance.
    float obstacleAvoidanceWeight = 3.0f;
    /// A random nudge.
    std::shared_ptr<FlockBehavior> noise;
    /// Weight of noise.
    float noiseWeight = 0.1f;
    /// The pull towards the neighbours' centre.
    std::shared_ptr<FlockBehavior> cohesion;
    /// Weight of cohesion.
    float cohesionWeight = 1.0f;
    /// The hold around a centre.
    std::shared_ptr<FlockBehavior> stayInRadius;
    /// Weight of stayInRadius.
    float stayInRadiusWeight = 1.0f;
    /// The chase of the unit's target.
    std::shared_ptr<FlockBehavior> targetFollow;
    /// Weight of targetFollow.
    float targetFollowWeight = 1.0f;
    /// The retreat from threats near the base.
    std::shared_ptr<FlockBehavior> ranged;
    /// Weight of ranged.
    float rangedWeight = 1.0f;
    /// Held with the data; not part of the sum.
    std::shared_ptr<FlockBehavior> wandering;
    /// Weight of wandering; not part of the sum.
    float wanderingWeight = 1.0f;

    /// The sum of each present slot's vector times its weight, alignment to ranged in that order.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;
};

}  // namespace ringfort
