#pragma once

#include <optional>

namespace ringfort {

/// Application-wide settings the game asks of the platform (frame rate, sleeping, touches,
/// resolution). The platform reads them every frame and applies what it can. Each thread has
/// its own, as it has its own engine.
struct AppSettings {
    /// Target frames per second of the application loop.
    static inline thread_local int TargetFrameRate = 60;
    /// Whether the app keeps running while in the background.
    static inline thread_local bool RunInBackground = false;
    /// Whether engine debug logging is on.
    static inline thread_local bool DebugLogging = false;
    /// The screen never dims or sleeps while the game runs.
    static inline thread_local bool ScreenNeverSleeps = false;
    /// More than one touch at a time.
    static inline thread_local bool MultiTouchEnabled = true;

    /// The current screen (window) size in pixels, kept up to date by the platform.
    static inline thread_local int ScreenWidth = 540;
    static inline thread_local int ScreenHeight = 960;

    struct Resolution {
        int Width;
        int Height;
        bool FullScreen;
    };
    /// A resolution the game asked for and the platform has not applied yet.
    static inline thread_local std::optional<Resolution> RequestedResolution;

    /// Asks for a drawing resolution (applied by the platform on its next frame).
    static void SetResolution(int width, int height, bool fullScreen) {
        RequestedResolution = Resolution{width, height, fullScreen};
    }
};

}  // namespace ringfort
