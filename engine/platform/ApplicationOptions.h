#pragma once

#include <string>
#include <vector>

namespace ringfort {

/// How the application runs: windowed or headless, for how long, with what outputs.
struct ApplicationOptions {
    /// No window: a virtual clock of exactly 1/60 s a frame, as fast as the CPU allows; frames
    /// are only drawn (offscreen, software) when a screenshot needs them.
    bool Headless = false;
    /// Quit after this many frames (0: run until asked to quit).
    int Frames = 0;
    /// Write a PNG of the last frame here on exit.
    std::string ScreenshotPath;
    /// Window (or offscreen target) size in pixels.
    int Width = 540;
    int Height = 960;
    /// Log update and draw frame-time percentiles at exit.
    bool Stats = false;
    /// An automation script to run.
    std::string ScriptPath;
    std::string Title = "Ringfort";
    /// Wait for the display's refresh (windowed).
    bool Vsync = true;

    /// Reads --headless, --frames N, --screenshot FILE, --size WxH, --stats, --script FILE,
    /// --no-vsync from args, leaving the arguments it does not know in rest. False with a
    /// message in error for a malformed value.
    static bool Parse(const std::vector<std::string>& args, ApplicationOptions& out, std::vector<std::string>& rest,
                      std::string& error);
};

}  // namespace ringfort
