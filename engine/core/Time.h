#pragma once

#include <cstdint>

namespace ringfort {

/// The engine's clock as components read it. The engine sets it every frame; the game applies
/// its own game speed on top (the engine never scales time).
class Time {
public:
    /// Real seconds of the last frame (the fixed step while fixed updates run).
    static float DeltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    /// Real seconds since the engine started, advanced frame by frame.
    static double RealtimeSinceStartup() { return _realtimeSinceStartup; }
    /// The fixed step of physics and fixed updates.
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    /// Frames run since the engine started.
    static std::uint64_t FrameCount() { return _frameCount; }

    /// Engine side: starts a frame of the given real length.
    static void BeginFrame(float deltaSeconds) {
        _deltaTime = deltaSeconds;
        _realtimeSinceStartup += deltaSeconds;
        ++_frameCount;
    }
    /// Engine side: marks whether fixed updates are running.
    static void SetInFixedStep(bool inFixedStep) { _inFixedStep = inFixedStep; }
    /// Engine side: puts the clock back to zero (a fresh engine).
    static void Reset() {
        _deltaTime = 0.0f;
        _realtimeSinceStartup = 0.0;
        _frameCount = 0;
        _inFixedStep = false;
    }

    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;

private:
    static inline float _deltaTime = 0.0f;
    static inline double _realtimeSinceStartup = 0.0;
    static inline std::uint64_t _frameCount = 0;
    static inline float _fixedDeltaTime = DEFAULT_FIXED_DELTA_TIME;
    static inline bool _inFixedStep = false;
};

}  // namespace ringfort
