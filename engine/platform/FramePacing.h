#pragma once

namespace ringfort {

/// How fast the window's loop runs and how a frame's real time is fed to the engine.
///
/// An unfocused window drops to a few frames a second, but the engine never sees a frame longer
/// than MAX_TICK_SECONDS: a long frame is fed as several ticks, so motion, hits and timers advance
/// in the same small steps as in a fast frame and the battle plays out the same.
class FramePacing {
public:
    /// Frames a second while the window has no input focus.
    static constexpr int BACKGROUND_FRAME_RATE = 5;
    /// The longest tick the engine is given: that of a slow 20 fps frame, so the 30 fps of the
    /// battery saver stays one tick a frame even when a frame runs a little late.
    static constexpr float MAX_TICK_SECONDS = 1.0f / 20.0f;

    /// The frame rate to run at: the game's target, lowered to BACKGROUND_FRAME_RATE while the
    /// window is not focused. A target of zero or less means 60.
    static int FrameRate(int targetFrameRate, bool focused);
    /// How many ticks a frame of this length is fed as (at least one).
    static int TickCount(float frameSeconds);
    /// The length of each of those ticks (they are equal and sum to the frame).
    static float TickSeconds(float frameSeconds);
};

}  // namespace ringfort
