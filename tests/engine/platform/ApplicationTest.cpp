/*
 * Drives an Application around a one-worker Engine and checks exit codes, frame counts, drawn
 * frames, the clock and the written screenshot. Tests that need content register a scene, load it
 * and apply the pending load before the Application is built. Control then goes either through
 * Run() or, where a test acts between frames, through Start(), Frame() and Finish(). Windowed
 * tests force SDL's dummy driver by a process-wide hint. Screenshots are loaded back and sampled
 * at fixed pixels, whose expected colours come from the demo scene.
 */
#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/FramePacing.h"
#include "engine/render/Renderer.h"
#include "tests/engine/platform/DemoScene.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace ringfort {
namespace {

using testing::DemoSceneColours;

// Converts to ARGB8888 first, so a pixel is one 32-bit word whatever layout the PNG was loaded in.
// The pitch is in bytes, hence the division by 4: a 540-pixel row with a pitch of 2160 has a
// stride of 540 words, and (270, 10) is word 5670. The mask drops alpha. The caller keeps
// ownership of the surface passed in.
std::uint32_t PngPixel(SDL_Surface* surface, int x, int y) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    std::uint32_t p = static_cast<const std::uint32_t*>(rgb->pixels)[y * (rgb->pitch / 4) + x];
    SDL_FreeSurface(rgb);
    return p & 0xFFFFFF;
}

// Compares channel by channel with a tolerance of 4 out of 255, so blending and rounding do not
// fail the test. 0x3A4A60 is split into 0x3A, 0x4A and 0x60 by the shifts 16, 8 and 0.
void ExpectColour(std::uint32_t actual, std::uint32_t expected, const char* where) {
    for (int shift : {16, 8, 0}) {
        int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        EXPECT_NEAR(a, e, 4) << where << " channel " << shift;
    }
}

// With RINGFORT_DEMO_DIR set, the picture keeps its plain name there and the tests leave it for
// viewing. Otherwise the process id in the name keeps test processes running in parallel from
// overwriting each other's file.
std::filesystem::path TempPng(const char* name) {
    if (const char* keep = std::getenv("RINGFORT_DEMO_DIR")) return std::filesystem::path(keep) / name;
    return std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name);
}

TEST(ApplicationTest, HeadlessRunWritesAScreenshotOfTheLastFrame) {
    Engine engine(1);
    engine.Scenes().RegisterScene("Demo", testing::BuildDemoScene);
    engine.Scenes().LoadScene("Demo");
    engine.Scenes().ApplyPendingLoad();
    auto path = TempPng("ringfort_demo.png");
    ApplicationOptions options;
    options.Headless = true;
    options.Frames = 5;
    options.ScreenshotPath = path.string();
    Application app(engine, options);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FrameCount(), 5);
    EXPECT_EQ(app.Stats().DrawnFrames(), 1u);  // headless frames are only drawn for the screenshot

    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // Canvas units are half a pixel at 540x960.
    ExpectColour(PngPixel(png, 270, 10), DemoSceneColours::TOP_BAR, "top bar");
    // The button spans x 130 to 410 and y 800 to 890 in pixels. This point is 15 pixels inside the
    // left edge at mid-height, clear of the rounded corners and of the icon, which starts near x
    // 162.
    ExpectColour(PngPixel(png, 145, 845), DemoSceneColours::PLAY_BUTTON, "play button");
    // Just above the screen centre, because the HUD panel covers the middle from y 500 downwards.
    ExpectColour(PngPixel(png, 270, 478), DemoSceneColours::BASE, "base");
    // Near the left edge, between the top bar, which ends at y 80, and the panel.
    ExpectColour(PngPixel(png, 20, 400), DemoSceneColours::BACKGROUND, "background");
    SDL_FreeSurface(png);
    if (!std::getenv("RINGFORT_DEMO_DIR")) std::filesystem::remove(path);
}

// The windowed path with whatever video driver SDL has (ctest runs it with the offscreen one).
TEST(ApplicationTest, WindowedRunDrawsEveryFrameAndWritesTheLastOne) {
    Engine engine(1);
    engine.Scenes().RegisterScene("Demo", testing::BuildDemoScene);
    engine.Scenes().LoadScene("Demo");
    engine.Scenes().ApplyPendingLoad();
    auto path = TempPng("ringfort_demo_window.png");
    ApplicationOptions options;
    options.Frames = 4;
    options.Width = 360;
    options.Height = 640;
    options.Vsync = false;
    options.ScreenshotPath = path.string();
    // SDL's dummy display: a real window loop with a software framebuffer on any machine (the
    // GL stacks of headless machines leak on unload, which sanitised builds report).
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Application app(engine, options);
    if (!app.Start()) GTEST_SKIP() << "no video driver here";
    // Frame() returns false once the four frames of the options are done, which ends the loop.
    while (app.Frame()) {
    }
    EXPECT_EQ(app.Finish(), 0);
    EXPECT_EQ(app.Stats().DrawnFrames(), 4u);
    ASSERT_NE(app.GetRenderer(), nullptr);
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    // Compared with the renderer's width, not with the 360 asked for, so the check does not depend
    // on the window getting exactly that size.
    EXPECT_EQ(png->w, app.GetRenderer()->Width());
    ExpectColour(PngPixel(png, png->w / 2, 4), DemoSceneColours::TOP_BAR, "top bar");
    SDL_FreeSurface(png);
    // The hint belongs to the process: left in place, it would still pick the dummy driver in
    // later tests, including the one that wants no display.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!std::getenv("RINGFORT_DEMO_DIR")) std::filesystem::remove(path);
}

// Remembers the longest tick it was given and the focus it was told of.
class TickWatcher : public Component {
public:
    void Update() override {
        ++Ticks;
        Longest = std::max(Longest, Time::DeltaTime());
    }
    void OnApplicationFocus(bool focused) override { Focused = focused; }
    int Ticks = 0;
    float Longest = 0.0f;
    // Starts true, so a false value can only come from a focus call.
    bool Focused = true;
};

TEST(ApplicationTest, AnUnfocusedWindowRunsFewFramesButFeedsTheEngineShortTicks) {
    Engine engine(1);
    // Set by the scene builder while the scene is being built, so it is valid only after the load
    // has been applied.
    TickWatcher* watcher = nullptr;
    engine.Scenes().RegisterScene(
        "Watch", [&watcher](Scene& scene) { watcher = scene.CreateNode("Watcher")->AddComponent<TickWatcher>(); });
    engine.Scenes().LoadScene("Watch");
    engine.Scenes().ApplyPendingLoad();
    ApplicationOptions options;
    options.Width = 180;
    options.Height = 320;
    options.Vsync = false;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Application app(engine, options);
    if (!app.Start()) GTEST_SKIP() << "no video driver here";
    ASSERT_TRUE(app.Frame());
    // The event waits in SDL's queue until a later Frame() reads it. The counts are taken before
    // that, so the difference covers just the three frames of the loop.
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    const int ticksBefore = watcher->Ticks;
    const int framesBefore = app.FrameCount();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.Frame());
    EXPECT_FALSE(watcher->Focused);
    // Each of these frames lasts a fifth of a second: the engine sees it as several short ticks.
    EXPECT_GT(watcher->Ticks - ticksBefore, app.FrameCount() - framesBefore);
    // The small factor leaves room for float rounding at the limit itself.
    EXPECT_LE(watcher->Longest, FramePacing::MAX_TICK_SECONDS * 1.0001f);
    app.Finish();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    // Copies the old value into a string before unsetting, since the pointer from getenv may not
    // survive the change. A variable that was not set is stored as nullopt, which the destructor
    // tells apart from one set to an empty text.
    void Unset(const char* name) {
        const char* old = std::getenv(name);
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (auto& [name, value] : _saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    // Restored front to back, so a name belongs in here once.
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(ApplicationTest, WindowedStartWithNoDisplaySaysSoAndFails) {
    // Declared first, so it is destroyed last and the variables come back after the application
    // and engine are gone.
    ScopedEnvironment environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) environment.Unset(name);
    Engine engine(1);
    ApplicationOptions options;
    options.Frames = 1;
    Application app(engine, options);
    ::testing::internal::CaptureStderr();
    int exitCode = app.Run();
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(exitCode, 0);
    EXPECT_EQ(app.FrameCount(), 0);
    EXPECT_NE(printed.find("No display found"), std::string::npos) << printed;
    EXPECT_NE(printed.find("--headless"), std::string::npos) << printed;
}

TEST(ApplicationTest, HeadlessClockAdvancesExactlyOneSixtiethPerFrame) {
    Engine engine(1);
    ApplicationOptions options;
    options.Headless = true;
    options.Frames = 120;
    Application app(engine, options);
    EXPECT_EQ(app.Run(), 0);
    // 120 frames of 1/60 s make 2 s; the tolerance covers the rounding of the summed steps.
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-4);
    // No screenshot path is set, so no frame needs drawing.
    EXPECT_EQ(app.Stats().DrawnFrames(), 0u);
    EXPECT_EQ(AppSettings::ScreenWidth, 540);
}

TEST(ApplicationTest, HeadlessClockDoesNotOutrunAnOutsideCallInFlight) {
    // A call answering after a twentieth of a second must beat a two-second time-out on the
    // game clock; unpaced, the headless clock would pass two seconds long before the answer.
    bool answered = false, timedOut = false;  // outlive the engine, whose workers may still write
    Engine engine(1);
    ApplicationOptions options;
    options.Headless = true;
    // Ten seconds of game time, well past the two-second timer, so a lost answer ends the run
    // instead of hanging it.
    options.Frames = 600;
    Application app(engine, options);
    MainThread& mainThread = engine.GetMainThread();
    // The worker sleeps in real time and then posts the write to the main thread, so the flag is
    // set there and not on the worker.
    engine.GetWorkers().Submit([&mainThread, &answered] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        mainThread.Post([&answered] { answered = true; });
    });
    // Records whether the answer was still missing when game time reached two seconds.
    engine.GetScheduler().After(2.0, [&] { timedOut = !answered; });
    auto subscription = app.FrameStarted.Subscribe([&] {
        if (answered) engine.RequestQuit();
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(timedOut);
}

TEST(ApplicationTest, QuitRequestStopsAfterThatFrame) {
    Engine engine(1);
    ApplicationOptions options;
    options.Headless = true;
    Application app(engine, options);
    auto subscription = app.FrameStarted.Subscribe([&] {
        // The count is 9 at the start of the tenth frame. That frame still completes after the
        // request, so the run ends with 10.
        if (app.FrameCount() == 9) engine.RequestQuit();
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FrameCount(), 10);
}

}  // namespace
}  // namespace ringfort
