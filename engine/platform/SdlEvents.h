#pragma once

#include <cstdint>
#include <utility>

struct SDL_Window;
union SDL_Event;

namespace ringfort {

class Engine;

/// Feeds SDL's window, keyboard, mouse and touch events to the engine's Input and lifecycle
/// notifications. Pointer positions are converted to drawing pixels (they differ from window
/// coordinates on high-density displays); only the first finger of a touch is followed.
class SdlEvents {
public:
    explicit SdlEvents(SDL_Window* window) : _window(window) {}

    /// Handles every pending event; false once the app was asked to quit.
    bool Pump(Engine& engine);
    /// True while the window is minimised or hidden (or the app is in the background).
    bool IsPaused() const { return _paused; }
    /// False from the moment the window reported losing the input focus until it regains it.
    /// A window that never reported either counts as focused.
    bool IsFocused() const { return _focused; }
    /// True once after the window was uncovered, resized or shown: its pixels must be drawn
    /// again even if the picture did not change.
    bool TakeNeedsRedraw() { return std::exchange(_needsRedraw, false); }

private:
    void Handle(Engine& engine, const SDL_Event& event);
    void HandleWindow(Engine& engine, const SDL_Event& event);
    float PixelRatioX() const;
    float PixelRatioY() const;

    SDL_Window* _window;
    bool _quit = false;
    bool _paused = false;
    bool _focused = true;
    bool _fingerDown = false;
    bool _needsRedraw = true;
    std::int64_t _finger = 0;
};

}  // namespace ringfort
