#pragma once

#include "engine/math/Vec2.h"

namespace ringfort {

/// One agent's wandering state.
struct WanderData {
    /// Unit vector the agent wanders along.
    Vec2 currentDirection;
    /// Seconds of real time until a new direction is drawn.
    float timeUntilDirectionChange = 0.0f;
};

}  // namespace ringfort
