#pragma once

#include "engine/core/Hook.h"
#include "engine/platform/ApplicationOptions.h"
#include "engine/platform/AutomationScript.h"
#include "engine/platform/FrameStats.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/EventSystem.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace ringfort {

class Engine;
class Renderer;
class SdlEvents;

/// The application loop: a window (or none, headless), one Engine::Tick per frame at the target
/// frame rate, SDL input fed to the engine, the scenes drawn each frame, an optional automation
/// script, screenshots and frame statistics.
class Application {
public:
    Application(Engine& engine, ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Start, frames until something stops the loop, Finish; the process exit code.
    int Run();
    /// Opens the window and renderer (none when headless) and loads the script; false on failure.
    bool Start();
    /// Runs one frame; false once the loop should stop.
    bool Frame();
    /// Tells the scenes the app quits, writes the last screenshot and the statistics; the exit
    /// code (non-zero when start-up or the script failed or a screenshot could not be written).
    int Finish();

    /// Writes a PNG of the coming frame to path (drawn even when headless).
    void RequestScreenshot(const std::string& path);
    /// Raised at the start of every frame, after input and the script, before the engine ticks.
    Hook<> FrameStarted;

    EventSystem& Events() { return _events; }
    const FrameStats& Stats() const { return _stats; }
    const ApplicationOptions& Options() const { return _options; }
    /// The renderer, once a frame has needed one (nullptr before, or headless until a screenshot).
    Renderer* GetRenderer() const { return _renderer.get(); }
    /// Frames run so far.
    int FrameCount() const { return _frames; }

    /// Seconds of one headless frame. Headless frames are not paced, except while the engine's
    /// workers have outside calls out: then each takes at least its length of real time.
    static constexpr float HEADLESS_FRAME_SECONDS = 1.0f / 60.0f;

private:
    bool OpenWindow();
    bool EnsureRenderer();
    void ApplyRequestedResolution();
    void ApplyScreenSaver();
    void ApplyTextInput();
    void Draw();
    bool MustRedraw(const DrawList& list);
    void WriteScreenshots();
    void Pace(std::chrono::steady_clock::time_point frameStart);
    float NextDeltaTime();
    int CurrentFrameRate() const;
    void Tick(float frameSeconds);

    Engine& _engine;
    ApplicationOptions _options;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
    int _mostTriangles = 0;  // for --stats
    std::unique_ptr<SdlEvents> _sdlEvents;
    EventSystem _events;
    SceneRenderer _sceneRenderer;
    DrawList _drawLists[2];  // this frame's and the one on screen
    int _currentList = 0;
    FrameStats _stats;
    std::optional<AutomationScript> _script;
    std::vector<std::string> _pendingScreenshots;
    std::chrono::steady_clock::time_point _lastFrame;
    std::chrono::steady_clock::time_point _firstFrame;
    int _frames = 0;
    int _exitCode = 0;
    bool _started = false;
    bool _finalShotTaken = false;
    bool _videoReady = false;
    std::optional<bool> _screenSaverOff;  // unknown until the first frame applies it
};

}  // namespace ringfort
