/*
 * Drives the game from start to exit code: Run calls Start, repeats Frame until it returns false,
 * then calls Finish. In a frame, SDL events and the script come first, then the engine ticks, then
 * the scenes are collected into a draw list that is rendered and presented if it differs from the
 * last one. Windowed runs make the renderer at start, headless runs at the first picture they
 * need. Steps that fail leave a number in _exitCode: 1 for a failed script, 2 for one that does
 * not load, 3 for no window, 4 for a picture that could not be made or saved.
 */
#include "engine/platform/Application.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/SdlEvents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextEntry.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace ringfort {

namespace {

constexpr float MAX_FRAME_SECONDS = 0.25f;  // a stall (debugger, drag of the window) is not replayed

// True when the environment names no display and no video driver, so SDL would fall back to
// its invisible offscreen driver and the game would run where nobody can see it.
bool NoDisplayNamed() {
    // A variable set to an empty string counts as unset.
    auto unset = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value == nullptr || *value == '\0';
    };
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint, else the environment's
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && (driver == nullptr || *driver == '\0');
}

bool IsInvisibleDriver(const char* driver) {
    return driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

void ReportNoDisplay() {
    std::fprintf(stderr,
                 "No display found: neither an X11 nor a Wayland session is available.\n"
                 "To play, start the game from a desktop session, or under a virtual display: xvfb-run -a ringfort\n"
                 "To run without a window (scripts, screenshots): ringfort --headless\n");
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The destructor takes _events out of the engine again.
Application::Application(Engine& engine, ApplicationOptions options) : _engine(engine), _options(std::move(options)) {
    _engine.AddSystem(_events);
}

// The engine may be gone before the application, so the check compares addresses without touching
// _engine. The renderer and the event reader were built on the window and must go before it, and
// the window before the video subsystem.
Application::~Application() {
    if (Engine::HasInstance() && &Engine::Instance() == &_engine) _engine.RemoveSystem(_events);
    _renderer.reset();
    _sdlEvents.reset();
    if (_window) SDL_DestroyWindow(_window);
    if (_videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Each thing made is stored in a member at once, so after a failure halfway the destructor frees
// just what exists.
bool Application::OpenWindow() {
    if (NoDisplayNamed()) {
        ReportNoDisplay();
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Application: cannot start video: %s\n", SDL_GetError());
        return false;
    }
    _videoReady = true;
    // A display can be named and still not work, so the driver SDL settled on is checked too. An
    // invisible driver asked for by name is accepted.
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver()) && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        ReportNoDisplay();
        return false;
    }
    // Keeps SDL from making touch events out of mouse events and the reverse, so that one press
    // does not arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    _window = SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.Width,
                               _options.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        std::fprintf(stderr, "Application: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    _renderer = Renderer::ForWindow(_window, _options.Vsync);
    if (!_renderer) return false;
    _sdlEvents = std::make_unique<SdlEvents>(_window);
    // Taken from the renderer, as the window may not come out in the size asked for.
    AppSettings::ScreenWidth = _renderer->Width();
    AppSettings::ScreenHeight = _renderer->Height();
    return true;
}

bool Application::Start() {
    // Set before anything can fail, so that Finish sends the quit to the engine after a failed
    // start too.
    _started = true;
    if (!_options.ScriptPath.empty()) {
        AutomationScript script;
        std::string error;
        if (!AutomationScript::Load(_options.ScriptPath, script, error)) {
            std::fprintf(stderr, "Script: %s\n", error.c_str());
            _exitCode = 2;
            return false;
        }
        // The lambda keeps this pointer, which stays valid because an Application can be neither
        // copied nor moved. It must be set after Load, which resets the script.
        script.OnScreenshot = [this](const std::string& path) { RequestScreenshot(path); };
        _script = std::move(script);
    }
    if (_options.Headless) {
        AppSettings::ScreenWidth = _options.Width;
        AppSettings::ScreenHeight = _options.Height;
    } else if (!OpenWindow()) {
        _exitCode = 3;
        return false;
    }
    _lastFrame = std::chrono::steady_clock::now();
    return true;
}

// A windowed run already has its renderer from OpenWindow, so the offscreen one is made for
// headless runs.
bool Application::EnsureRenderer() {
    if (_renderer) return true;
    _renderer = Renderer::Offscreen(_options.Width, _options.Height);
    return _renderer != nullptr;
}

// The paths wait until Draw. A request made by the script, a FrameStarted handler or a tick still
// gets the picture of the same frame, since Frame looks at the list after ticking.
void Application::RequestScreenshot(const std::string& path) { _pendingScreenshots.push_back(path); }

void Application::ApplyRequestedResolution() {
    if (!AppSettings::RequestedResolution) return;
    auto r = *AppSettings::RequestedResolution;
    // Cleared before the window check, so a request made while headless is dropped and not kept.
    AppSettings::RequestedResolution.reset();
    if (!_window) return;
    // Full screen is left first, because the size is meant for the normal window. A full-screen
    // request ignores Width and Height, as it takes the desktop's mode.
    SDL_SetWindowFullscreen(_window, r.FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!r.FullScreen) SDL_SetWindowSize(_window, r.Width, r.Height);
}

void Application::ApplyScreenSaver() {
    // An empty optional equals neither true nor false, so the first frame with a window gets past
    // this test. After that SDL is called on a change only.
    if (!_window || _screenSaverOff == AppSettings::ScreenNeverSleeps) return;
    _screenSaverOff = AppSettings::ScreenNeverSleeps;
    if (*_screenSaverOff)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Compares with SDL's own state and not a remembered flag, so text input that SDL switched on by
// itself is closed as well.
void Application::ApplyTextInput() {
    // Open the platform's text input (an on-screen keyboard, an input method) only for a field.
    if (!_window || TextEntry::Wanted() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (TextEntry::Wanted())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

float Application::NextDeltaTime() {
    if (_options.Headless) return HEADLESS_FRAME_SECONDS;
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - _lastFrame).count();
    _lastFrame = now;
    // The first frame has no earlier one to measure from, so it counts as one nominal frame, 1/60
    // s at a rate of 60.
    if (_frames == 0 || dt <= 0.0f) dt = 1.0f / CurrentFrameRate();
    // After a stall of 3 s the game moves on by 0.25 s.
    return std::min(dt, MAX_FRAME_SECONDS);
}

// Without an event reader, as in headless runs, the application counts as focused. NextDeltaTime
// and Pace divide by the result.
int Application::CurrentFrameRate() const {
    return FramePacing::FrameRate(AppSettings::TargetFrameRate, !_sdlEvents || _sdlEvents->IsFocused());
}

void Application::Tick(float frameSeconds) {
    // A slow frame (an unfocused window, a stall) is fed in short ticks, so the clock never jumps.
    const int ticks = FramePacing::TickCount(frameSeconds);
    const float tickSeconds = FramePacing::TickSeconds(frameSeconds);
    // The quit flag is read before each tick, so a quit during one tick drops the rest of the
    // frame's ticks.
    for (int i = 0; i < ticks && !_engine.QuitRequested(); ++i) _engine.Tick(tickSeconds);
}

bool Application::MustRedraw(const DrawList& list) {
    // Read the expose flag first so it is used up even when something else forces the redraw.
    const bool exposed = _sdlEvents && _sdlEvents->TakeNeedsRedraw();
    return exposed || _options.Headless || !_window || !_pendingScreenshots.empty() ||
           !list.DrawsSameAs(_drawLists[1 - _currentList]);
}

void Application::Draw() {
    auto start = std::chrono::steady_clock::now();
    DrawList& list = _drawLists[_currentList];
    _sceneRenderer.Collect(_engine.Scenes(), list, _renderer->Width(), _renderer->Height());
    // A picture like the one on screen is not drawn and presented again: idle screens cost
    // next to nothing, which matters most with a CPU rasteriser.
    if (!MustRedraw(list)) {
        _stats.AddDraw(MillisecondsSince(start));
        _stats.CountUnchanged();
        return;
    }
    _renderer->Render(list);
    _mostTriangles = std::max(_mostTriangles, _renderer->LastTriangles());
    // The list just rendered becomes the one MustRedraw compares with. The early return above
    // skips this swap, so an unchanged frame reuses its own slot and the comparison stays with the
    // picture on screen.
    _currentList = 1 - _currentList;
    _stats.AddDraw(MillisecondsSince(start));
    // Comes before Present, since a back buffer's content need not survive being presented.
    WriteScreenshots();
    if (_options.Headless) return;
    auto presentStart = std::chrono::steady_clock::now();
    _renderer->Present();
    _stats.AddPresent(MillisecondsSince(presentStart));
}

void Application::WriteScreenshots() {
    for (const std::string& path : _pendingScreenshots) {
        // An earlier exit code is kept, so the first failure is the one reported. A failed path is
        // not tried again, as the list is cleared below.
        if (!_renderer->SavePng(path)) _exitCode = _exitCode ? _exitCode : 4;
    }
    _pendingScreenshots.clear();
}

void Application::Pace(std::chrono::steady_clock::time_point frameStart) {
    // Headless frames run as fast as they can, except while an outside call is out (its
    // time-out counts on the game clock, which must not outrun the answer it waits for) or the
    // script waits for a file from outside.
    const bool waitingOutside = _engine.GetWorkers().InFlight() > 0 || (_script && _script->IsWaitingForFile());
    if (_options.Headless && !waitingOutside) return;
    const double budget = _options.Headless ? 1000.0 * HEADLESS_FRAME_SECONDS : 1000.0 / CurrentFrameRate();
    double left = budget - MillisecondsSince(frameStart);
    // Sleeping may last longer than asked, so it stops half a millisecond short. At 60 frames a
    // second the budget is 16.67 ms; after 6 ms of work 10.67 ms are left and 10.17 ms are slept.
    if (left > 1.0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left - 0.5));
}

bool Application::Frame() {
    auto frameStart = std::chrono::steady_clock::now();
    if (_frames == 0) _firstFrame = frameStart;
    if (_sdlEvents && !_sdlEvents->Pump(_engine)) return false;
    if (_sdlEvents && _sdlEvents->IsPaused() && !AppSettings::RunInBackground) {
        // The null pointer leaves the event in the queue for the next Pump. Paused rounds neither
        // step the script nor count as frames.
        SDL_WaitEventTimeout(nullptr, 100);
        // Without this the whole pause would be measured as one long frame on return.
        _lastFrame = std::chrono::steady_clock::now();
        return true;
    }
    ApplyRequestedResolution();
    ApplyScreenSaver();
    ApplyTextInput();
    if (_renderer && !_options.Headless) {
        AppSettings::ScreenWidth = _renderer->Width();
        AppSettings::ScreenHeight = _renderer->Height();
    }
    bool stop = false;
    if (_script) {
        // Steps before the tick, so that the input it feeds is there for this frame's tick.
        auto status = _script->Step(_engine.Scenes(), Time::RealtimeSinceStartup());
        if (status == AutomationScript::Status::Failed) {
            std::fprintf(stderr, "Script failed: %s\n", _script->Error().c_str());
            _exitCode = 1;
            return false;
        }
        // A script that finished or asked to quit still gets this frame ticked and drawn, which
        // gives the final screenshot its picture.
        stop = status != AutomationScript::Status::Running;
    }
    FrameStarted.Raise();
    auto tickStart = std::chrono::steady_clock::now();
    Tick(NextDeltaTime());
    _stats.AddUpdate(MillisecondsSince(tickStart));
    ++_frames;
    stop = stop || _engine.QuitRequested() || (_options.Frames > 0 && _frames >= _options.Frames);
    const bool wantsShot = !_pendingScreenshots.empty() || (stop && !_options.ScreenshotPath.empty());
    if (!_options.Headless || wantsShot) {
        if (stop && !_options.ScreenshotPath.empty()) {
            _pendingScreenshots.push_back(_options.ScreenshotPath);
            // Tells Finish not to write the final screenshot a second time.
            _finalShotTaken = true;
        }
        if (EnsureRenderer()) {
            Draw();
        } else {
            _exitCode = _exitCode ? _exitCode : 4;
        }
    }
    if (!_options.Headless) {
        _stats.AddFrame(MillisecondsSince(frameStart));
        _stats.SetWallSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - _firstFrame).count());
    }
    Pace(frameStart);
    return !stop;
}

int Application::Finish() {
    // Reached without a final picture when Frame returned early, for instance because Pump ended
    // the loop. It is drawn before the quit is sent, so it shows the scenes as they were.
    if (_started && _exitCode == 0 && !_finalShotTaken && !_options.ScreenshotPath.empty() && EnsureRenderer()) {
        _pendingScreenshots.push_back(_options.ScreenshotPath);
        Draw();
    }
    if (_started) _engine.SendApplicationQuit();
    if (_options.Stats) {
        std::fprintf(stderr, "%s", _stats.Report().c_str());
        if (_renderer)
            std::fprintf(stderr, "renderer: %s, glyph atlas pages: %d, most triangles in a frame: %d\n",
                         _renderer->DriverName().c_str(), _renderer->GlyphPages(), _mostTriangles);
    }
    return _exitCode;
}

int Application::Run() {
    if (Start()) {
        while (Frame()) {
        }
    }
    // Also runs after a failed Start, whose exit code it returns.
    return Finish();
}

}  // namespace ringfort
