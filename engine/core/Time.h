#pragma once

#include "engine/core/Clock.h"

#include <cstdint>

namespace ringfort {

/// The clock of this thread's engine as components read it. The engine advances it every
/// frame; the game applies its own game speed on top (the engine never scales time). With no
/// engine on the thread it reads as a clock that has not started.
class Time {
public:
    /// Real seconds of the last frame (the fixed step while fixed updates run).
    static float DeltaTime();
    /// Real seconds since the engine started, advanced frame by frame.
    static double RealtimeSinceStartup();
    /// The fixed step of physics and fixed updates.
    static float FixedDeltaTime();
    /// Frames run since the engine started.
    static std::uint64_t FrameCount();

    static constexpr float DEFAULT_FIXED_DELTA_TIME = Clock::DEFAULT_FIXED_DELTA_TIME;

private:
    static const Clock& Current();
};

}  // namespace ringfort
