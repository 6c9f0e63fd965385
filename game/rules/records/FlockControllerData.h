#pragma once

#include "game/rules/records/FlockBehaviorData.h"

#include <optional>

namespace ringfort {

/// The settings of the flock template every unit type's flock is made from.
struct FlockControllerData {
    /// Radius of the neighbour search.
    float NeighborRadius = 1.5f;
    /// Weight of the previous heading, clamped to [0, 1] when used.
    float MovementSmoothing = 0.7f;
    /// Fallback when the steering is weak; none disables the fallback.
    std::optional<FlockBehaviorData> WanderingBehavior;
    /// Physics layer of the units' colliders; the neighbour query looks at this layer only.
    int AgentLayer = 9;
};

}  // namespace ringfort
