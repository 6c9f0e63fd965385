// Cost of the UI's per-frame work with no drawing (as in `ringfort sim`): ten scroll views,
// each a column of 30 rows that are rows of three boxes, on one canvas. "Still" leaves the UI
// alone; "Scrolling" moves one view's content every frame; "Resizing" changes one row's height
// every frame, so its column lays out again.

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace ringfort {
namespace {

constexpr int VIEWS = 10;
constexpr int ROWS = 30;
constexpr int CELLS = 3;

// Builds the UI shared by the three benchmarks, 300 rows and 900 cells in all, and ticks once so
// that the first layout is not timed.
struct Screen {
    Screen() {
        AppSettings::ScreenWidth = 1080;
        AppSettings::ScreenHeight = 1920;
        Node* canvas = engine.Scenes().PersistentScene().CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
        for (int v = 0; v < VIEWS; ++v) {
            Node* view = canvas->CreateChild("View" + std::to_string(v));
            // All ten views get the same anchor and size, so they lie on top of each other;
            // nothing is drawn, so only their number matters.
            view->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {1000, 1500});
            auto* scroll = view->AddComponent<ScrollView>();
            Node* content = view->CreateChild("Content");
            auto* contentRect = content->AddComponent<RectTransform>();
            // Stretches the content across the view's width and pins it by its top edge, so a
            // taller column extends downwards.
            contentRect->AnchorMin = {0, 1};
            contentRect->AnchorMax = {1, 1};
            contentRect->Pivot = {0.5f, 1};
            contentRect->SizeDelta = {0, 0};
            auto* column = content->AddComponent<VerticalLayout>();
            column->FitContent = true;
            column->ControlChildSize = true;
            // The rows add up to 30 * 120 + 29 * 10 = 3890, well over the view's 1500, which
            // leaves 2390 to scroll.
            column->Spacing = 10;
            scroll->Content = contentRect;
            scrolls.push_back(scroll);
            for (int r = 0; r < ROWS; ++r) {
                Node* row = content->CreateChild("Row");
                auto* rowRect = row->AddComponent<RectTransform>();
                rowRect->SizeDelta = {1000, 120};
                row->AddComponent<HorizontalLayout>()->Spacing = 20;
                // Rows are stored view by view, so indices 0 to 29 belong to the first view.
                rows.push_back(rowRect);
                for (int c = 0; c < CELLS; ++c)
                    row->CreateChild("Cell")->AddComponent<RectTransform>()->SizeDelta = {300, 100};
            }
        }
        engine.Tick(1.0f / 60.0f);
    }
    Engine engine{1};
    std::vector<ScrollView*> scrolls;
    std::vector<RectTransform*> rows;
};

void BM_UiStill(benchmark::State& state) {
    Screen screen;
    // The baseline: the other two benchmarks tick the same way, so their extra time is the cost of
    // the change they make.
    for (auto _ : state) screen.engine.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_UiStill)->Unit(benchmark::kMicrosecond);

void BM_UiScrolling(benchmark::State& state) {
    Screen screen;
    float y = 0.0f;
    for (auto _ : state) {
        // Moves 3 units a frame up to 2001, then jumps back to 0, staying inside the 2390 the
        // content can scroll.
        y = y > 2000.0f ? 0.0f : y + 3.0f;
        screen.scrolls[0]->Content->AnchoredPosition.y = y;
        screen.engine.Tick(1.0f / 60.0f);
    }
}
BENCHMARK(BM_UiScrolling)->Unit(benchmark::kMicrosecond);

void BM_UiResizing(benchmark::State& state) {
    Screen screen;
    int frame = 0;
    for (auto _ : state) {
        // Heights run 121 to 139, then 120, and repeat. No frame repeats the height before it, so
        // there is a real change to lay out each time.
        screen.rows[5]->SizeDelta.y = 120.0f + static_cast<float>(++frame % 20);
        screen.engine.Tick(1.0f / 60.0f);
    }
}
BENCHMARK(BM_UiResizing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ringfort

BENCHMARK_MAIN();
