/*
 * Drains SDL's event queue and passes events on as engine input, typed text, or focus and pause
 * notices. Mouse and touch end in the same pointer calls, both converted to AppSettings screen
 * pixels. Window and app events share the _paused flag, so whichever comes first sends the notice
 * and its twin is dropped.
 */
#include "engine/platform/SdlEvents.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/platform/KeyMap.h"
#include "engine/ui/TextEntry.h"

#include <SDL2/SDL.h>

namespace ringfort {

// SDL reports the mouse in window units, which can differ from screen pixels: a window 1280 wide
// with ScreenWidth 2560 gives 2, so x 100 becomes 200. A zero width yields 1 instead of a division
// by zero.
float SdlEvents::PixelRatioX() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return w > 0 ? static_cast<float>(AppSettings::ScreenWidth) / w : 1.0f;
}

float SdlEvents::PixelRatioY() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return h > 0 ? static_cast<float>(AppSettings::ScreenHeight) / h : 1.0f;
}

bool SdlEvents::Pump(Engine& engine) {
    // A quit does not cut the drain short; events queued behind it are still handled.
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(engine, event);
    return !_quit;
}

void SdlEvents::HandleWindow(Engine& engine, const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            engine.SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            engine.SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // One minimise can bring both events; the flag lets a single pause through.
            if (!_paused) engine.SendApplicationPause(true);
            _paused = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (_paused) engine.SendApplicationPause(false);
            _paused = false;
            _needsRedraw = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _needsRedraw = true;
            break;
        default:
            break;
    }
}

void SdlEvents::Handle(Engine& engine, const SDL_Event& event) {
    const float rx = PixelRatioX(), ry = PixelRatioY();
    switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(engine, event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!_paused) engine.SendApplicationPause(true);
            _paused = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (_paused) engine.SendApplicationPause(false);
            _paused = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeats are dropped so a held key stays one press; repeated characters still
            // arrive through SDL_TEXTINPUT.
            if (event.key.repeat) break;
            if (Key key = KeyMap::FromSdl(event.key.keysym.sym); key != Key::None)
                Input::FeedKey(key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            TextEntry::Feed(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL can also make mouse events out of touches; taking those too would feed a touch
            // twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::FeedPointerMove({event.motion.x * rx, event.motion.y * ry});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            Input::FeedPointerButton({event.button.x * rx, event.button.y * ry}, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
            // One finger drives the pointer. A second one stays ignored until it lifts, even if
            // the first goes up earlier, because its id was never stored.
            if (_fingerDown) break;
            _fingerDown = true;
            _finger = event.tfinger.fingerId;
            // Finger positions are fractions of the window, so they scale by the screen size and
            // not by rx and ry: 0.5 of 1280 is 640.
            Input::FeedPointerButton(
                {event.tfinger.x * AppSettings::ScreenWidth, event.tfinger.y * AppSettings::ScreenHeight}, true);
            break;
        case SDL_FINGERMOTION:
            if (!_fingerDown || event.tfinger.fingerId != _finger) break;
            Input::FeedPointerMove(
                {event.tfinger.x * AppSettings::ScreenWidth, event.tfinger.y * AppSettings::ScreenHeight});
            break;
        case SDL_FINGERUP:
            if (!_fingerDown || event.tfinger.fingerId != _finger) break;
            _fingerDown = false;
            Input::FeedPointerButton(
                {event.tfinger.x * AppSettings::ScreenWidth, event.tfinger.y * AppSettings::ScreenHeight}, false);
            break;
        default:
            break;
    }
}

}  // namespace ringfort
