#pragma once

#include "game/economy/FlockBehaviorData.h"

#include <optional>
#include <string>

/// A unit type's flock steering: nine behaviour slots with one weight each. The move is the
/// weighted sum of the first eight present slots; Wandering is the flock's fallback, not summed.
struct CompositeBehaviorData
{
    /// Name the unit records refer to.
    std::string Name;
    /// Slot `alignment` and its weight.
    std::optional<FlockBehaviorData> Alignment;
    float AlignmentWeight = 1.0f;
    /// Slot `avoidance` and its weight.
    std::optional<FlockBehaviorData> Avoidance;
    float AvoidanceWeight = 1.0f;
    /// Slot `obstacleAvoidance` (takes any behaviour) and its weight.
    std::optional<FlockBehaviorData> ObstacleAvoidance;
    float ObstacleAvoidanceWeight = 3.0f;
    /// Slot `noise` and its weight.
    std::optional<FlockBehaviorData> Noise;
    float NoiseWeight = 0.1f;
    /// Slot `cohesion` and its weight.
    std::optional<FlockBehaviorData> Cohesion;
    float CohesionWeight = 1.0f;
    /// Slot `stayInRadius` and its weight.
    std::optional<FlockBehaviorData> StayInRadius;
    float StayInRadiusWeight = 1.0f;
    /// Slot `targetFollow` and its weight.
    std::optional<FlockBehaviorData> TargetFollow;
    float TargetFollowWeight = 1.0f;
    /// Slot `ranged` and its weight.
    std::optional<FlockBehaviorData> Ranged;
    float RangedWeight = 1.0f;
    /// Slot `wandering` and its weight (neither is part of the sum).
    std::optional<FlockBehaviorData> Wandering;
    float WanderingWeight = 1.0f;
};
