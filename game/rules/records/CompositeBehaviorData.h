#pragma once

#include "game/rules/records/FlockBehaviorData.h"

#include <optional>
#include <string>

namespace ringfort {

/// A unit type's flock steering: nine behaviour slots with one weight each. The move is the
/// weighted sum of the first eight present slots; Wandering is the flock's fallback, not summed.
struct CompositeBehaviorData {
    /// Name the unit records refer to.
    std::string Name;
    /// Slot `alignment`.
    std::optional<FlockBehaviorData> Alignment;
    /// Weight of slot `alignment`.
    float AlignmentWeight = 1.0f;
    /// Slot `avoidance`.
    std::optional<FlockBehaviorData> Avoidance;
    /// Weight of slot `avoidance`.
    float AvoidanceWeight = 1.0f;
    /// Slot `obstacleAvoidance` (takes any behaviour).
    std::optional<FlockBehaviorData> ObstacleAvoidance;
    /// Weight of slot `obstacleAvoidance`.
    float ObstacleAvoidanceWeight = 3.0f;
    /// Slot `noise`.
    std::optional<FlockBehaviorData> Noise;
    /// Weight of slot `noise`.
    float NoiseWeight = 0.1f;
    /// Slot `cohesion`.
    std::optional<FlockBehaviorData> Cohesion;
    /// Weight of slot `cohesion`.
    float CohesionWeight = 1.0f;
    /// Slot `stayInRadius`.
    std::optional<FlockBehaviorData> StayInRadius;
    /// Weight of slot `stayInRadius`.
    float StayInRadiusWeight = 1.0f;
    /// Slot `targetFollow`.
    std::optional<FlockBehaviorData> TargetFollow;
    /// Weight of slot `targetFollow`.
    float TargetFollowWeight = 1.0f;
    /// Slot `ranged`.
    std::optional<FlockBehaviorData> Ranged;
    /// Weight of slot `ranged`.
    float RangedWeight = 1.0f;
    /// Slot `wandering`; not part of the sum.
    std::optional<FlockBehaviorData> Wandering;
    /// Weight of slot `wandering`; not part of the sum.
    float WanderingWeight = 1.0f;
};

}  // namespace ringfort
