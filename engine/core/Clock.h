#pragma once

#include <cstdint>

namespace ringfort {

/// One engine's frame clock: the engine advances it, components read it through Time.
struct Clock {
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;

    float DeltaTime = 0.0f;
    double RealtimeSinceStartup = 0.0;
    std::uint64_t FrameCount = 0;
    float FixedDeltaTime = DEFAULT_FIXED_DELTA_TIME;
    bool InFixedStep = false;

    /// Starts a frame of the given real length.
    void BeginFrame(float deltaSeconds) {
        DeltaTime = deltaSeconds;
        RealtimeSinceStartup += deltaSeconds;
        ++FrameCount;
    }
};

}  // namespace ringfort
