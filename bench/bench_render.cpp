// Frame cost of drawing: about 500 alpha-blended world shapes and 50 texts at 1080x1920, into
// a window with SDL's default renderer (set SDL_RENDER_DRIVER=software to compare) and into the
// offscreen software target that headless screenshots use. Run under a display (Xvfb) for the
// window case; it is skipped when no window can be opened.

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace ringfort {
namespace {

// The same size goes to the app settings, the draw list and the render targets, so layout and
// output agree.
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int SHAPES = 500;
constexpr int TEXTS = 50;

// Everything is derived from the loop index, with no randomness, so each benchmark and each run
// draws the same scene.
void BuildScene(Engine& engine) {
    Scene& scene = engine.Scenes().PersistentScene();
    scene.CreateNode("Camera")->AddComponent<Camera>()->OrthographicSize = 10.0f;
    for (int i = 0; i < SHAPES; ++i) {
        Node* node = scene.CreateNode("Shape");
        // Turns 0.7 radians per shape while the radius cycles through 50 values from 1.0 to 9.33,
        // spreading the shapes over the view with plenty of overlap.
        float a = i * 0.7f, r = 1.0f + (i % 50) * 0.17f;
        node->SetPosition({std::cos(a) * r, std::sin(a) * r});
        node->SetLocalRotation(i * 13.0f);
        auto* shape = node->AddComponent<ShapeRenderer>();
        // Remainders 0, 1 and 2 select kinds 0, 2 and 3; kind 1 is not drawn. The cast depends on
        // the enum's numbering, so reordering ShapeKind changes the scene.
        shape->Shape = static_cast<ShapeKind>(i % 3 == 2 ? 3 : i % 3 == 1 ? 2 : 0);
        // Radius, size, corner radius and points are set on each shape whatever its kind, so no
        // branch is needed.
        shape->Radius = 0.3f + (i % 7) * 0.05f;
        shape->Size = {0.6f, 0.6f};
        shape->CornerRadius = 0.12f;
        shape->Points = {{0.4f, 0.0f}, {-0.3f, 0.3f}, {-0.3f, -0.3f}};
        // An alpha of 0.6 forces blending. The last shape's colour is 0x3A8C06, so the sum never
        // runs past 24 bits.
        shape->Colour = Color::FromHex(0x2ECC71 + i * 1543, 0.6f);
        // Kinds repeat every 3 shapes and sort orders every 4, so all 12 combinations occur and
        // neighbours in draw order vary.
        shape->SortOrder = i % 4;
    }
    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < TEXTS; ++i) {
        Node* node = canvas->CreateChild("Label");
        auto* rt = node->AddComponent<RectTransform>();
        // Two columns at x 260 and 800, with i / 2 as the row: labels 0 and 1 share y 100, and
        // label 49 sits at (800, 1780).
        rt->SetAnchor({0, 0}, {480, 60}, {260.0f + (i % 2) * 540.0f, 100.0f + (i / 2) * 70.0f});
        auto* back = node->AddComponent<Image>();
        back->Colour = Color(0, 0, 0, 0.4f);
        back->CornerRadius = 20;
        auto* text = node->AddComponent<Text>();
        text->FontSize = 34;
        // The colour tag splits each label into two colours, and the numbers make each string
        // different: i = 3 gives "Wave 4" and "411K".
        text->SetText("Wave " + std::to_string(i + 1) + " <color=#FFD23F>" + std::to_string(i * 137) + "K</color>");
    }
}

// The members, engine included, are constructed before this body runs, so the screen size is in
// place for the scene and its first tick but not for the engine's own construction. That tick
// keeps first-frame work out of the timed loops.
struct Setup {
    Setup() {
        AppSettings::ScreenWidth = WIDTH;
        AppSettings::ScreenHeight = HEIGHT;
        BuildScene(engine);
        engine.Tick(1.0f / 60.0f);
    }
    Engine engine{1};
    SceneRenderer scenes;
    DrawList list;
};

// Each frame collects the scene into the reused list, renders it and, for a window, presents it.
// The engine is not ticked, so frames are identical and the last one's counters stand for all.
void DrawFrames(benchmark::State& state, Setup& setup, Renderer& renderer, bool present) {
    for (auto _ : state) {
        setup.scenes.Collect(setup.engine.Scenes(), setup.list, WIDTH, HEIGHT);
        renderer.Render(setup.list);
        if (present) renderer.Present();
    }
    state.counters["draw_calls"] = renderer.LastDrawCalls();
    state.counters["triangles"] = renderer.LastTriangles();
    state.SetLabel(renderer.DriverName());
}

// Times collection alone; taking it from a full frame's time leaves roughly the cost of rendering.
void BM_CollectOnly(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        setup.scenes.Collect(setup.engine.Scenes(), setup.list, WIDTH, HEIGHT);
        benchmark::DoNotOptimize(setup.list.CommandCount());
    }
    state.counters["commands"] = static_cast<double>(setup.list.CommandCount());
}
BENCHMARK(BM_CollectOnly)->Unit(benchmark::kMillisecond);

void BM_OffscreenSoftware(benchmark::State& state) {
    Setup setup;
    auto renderer = Renderer::Offscreen(WIDTH, HEIGHT);
    if (!renderer) return state.SkipWithError("no offscreen renderer");
    DrawFrames(state, setup, *renderer, false);
}
BENCHMARK(BM_OffscreenSoftware)->Unit(benchmark::kMillisecond);

void BM_Window(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no video");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, WIDTH, HEIGHT, 0);
    if (!window) return state.SkipWithError("no window");
    {
        // The inner scope ends the renderer, then the setup, before the window they depend on is
        // destroyed.
        Setup setup;
        auto renderer = Renderer::ForWindow(window, false);
        if (!renderer) return state.SkipWithError("no renderer");
        DrawFrames(state, setup, *renderer, true);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
// CPU time covers the whole process, so work on a graphics driver's threads is counted, while wall
// time decides how many iterations run.
BENCHMARK(BM_Window)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The floors the frame is measured against, with SDL alone: a cleared and presented frame, and
// the same with 500 alpha-blended 64x64 sprites copied from one texture.
void BareFrames(benchmark::State& state, int sprites) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no video");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, WIDTH, HEIGHT, 0);
    if (!window) return state.SkipWithError("no window");
    // Index -1 takes the first driver that fits, and no flags means vsync is not requested, so
    // presenting is not deliberately held to the display's rate.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return state.SkipWithError("no renderer");
    SDL_Texture* sprite = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    // Half-transparent white, so each copy really blends. The pitch passed below is one row in
    // bytes: 64 pixels of 4.
    std::vector<Uint32> pixels(64 * 64, 0x80FFFFFFu);
    SDL_UpdateTexture(sprite, nullptr, pixels.data(), 64 * 4);
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 10, 14, 24, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < sprites; ++i) {
            // The strides scatter the sprites, and the modulo keeps each fully on screen: sprite
            // 11 lands at (51, 465).
            SDL_Rect dst{(i * 97) % (WIDTH - 64), (i * 211) % (HEIGHT - 64), 64, 64};
            SDL_RenderCopy(renderer, sprite, nullptr, &dst);
        }
        SDL_RenderPresent(renderer);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    // Released in reverse order of creation: the texture belongs to the renderer, and the renderer
    // to the window.
    SDL_DestroyTexture(sprite);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_WindowClearOnly(benchmark::State& state) { BareFrames(state, 0); }
BENCHMARK(BM_WindowClearOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_WindowBare500Sprites(benchmark::State& state) { BareFrames(state, 500); }
BENCHMARK(BM_WindowBare500Sprites)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace ringfort

BENCHMARK_MAIN();
