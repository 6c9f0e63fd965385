#include "engine/platform/FramePacing.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

namespace {

constexpr int DEFAULT_FRAME_RATE = 60;

}  // namespace

int FramePacing::FrameRate(int targetFrameRate, bool focused) {
    const int target = targetFrameRate > 0 ? targetFrameRate : DEFAULT_FRAME_RATE;
    return focused ? target : std::min(target, BACKGROUND_FRAME_RATE);
}

int FramePacing::TickCount(float frameSeconds) {
    // A hair of tolerance so a frame of exactly the longest tick is one tick, not two.
    const float ticks = std::ceil(frameSeconds / MAX_TICK_SECONDS - 1e-4f);
    return std::max(1, static_cast<int>(ticks));
}

float FramePacing::TickSeconds(float frameSeconds) {
    return frameSeconds / static_cast<float>(TickCount(frameSeconds));
}

}  // namespace ringfort
