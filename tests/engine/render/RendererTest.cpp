#include "engine/render/DrawList.h"
#include "engine/render/Icons.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace ringfort {
namespace {

struct Rgb {
    int R, G, B;
};

Rgb PixelAt(const std::vector<std::uint32_t>& pixels, int width, int x, int y) {
    std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

void ExpectNear(Rgb actual, Rgb expected, int tolerance = 3) {
    EXPECT_NEAR(actual.R, expected.R, tolerance);
    EXPECT_NEAR(actual.G, expected.G, tolerance);
    EXPECT_NEAR(actual.B, expected.B, tolerance);
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        _renderer = Renderer::Offscreen(200, 100);
        ASSERT_NE(_renderer, nullptr);
        _list.SetBackground(Color::Black());
        // Pixel-sized canvas units: one unit per pixel, y up from the bottom edge.
        _list.BeginScreen(1.0f, 100.0f);
    }

    std::vector<std::uint32_t> Draw() {
        _renderer->Render(_list);
        return _renderer->ReadPixels();
    }

    std::unique_ptr<Renderer> _renderer;
    DrawList _list;
};

TEST_F(RendererTest, ShapesFillTheirAreaAndLeaveTheRestClear) {
    _list.RoundedRect({10, 10, 60, 40}, 8, Color(1, 0, 0));
    _list.Circle({150, 50}, 30, Color(0, 1, 0));
    auto pixels = Draw();
    ExpectNear(PixelAt(pixels, 200, 40, 70), {255, 0, 0});   // rect centre (y flipped)
    ExpectNear(PixelAt(pixels, 200, 150, 50), {0, 255, 0});  // circle centre
    ExpectNear(PixelAt(pixels, 200, 11, 89), {0, 0, 0});     // rounded-off corner
    ExpectNear(PixelAt(pixels, 200, 100, 50), {0, 0, 0});    // between the shapes
}

TEST_F(RendererTest, EdgesAreFeatheredNotStepped) {
    _list.Circle({100, 50}, 40, Color::White());
    auto pixels = Draw();
    // Along the row through the centre, the edge pixel is partly covered.
    int partial = 0;
    for (int x = 55; x < 65; ++x) {
        int v = PixelAt(pixels, 200, x, 50).R;
        if (v > 20 && v < 235) ++partial;
    }
    EXPECT_GE(partial, 1);
}

TEST_F(RendererTest, AlphaBlendsOverWhatIsBelow) {
    _list.RoundedRect({0, 0, 200, 100}, 0, Color(0, 0, 1));
    _list.RoundedRect({50, 25, 100, 50}, 0, Color(1, 1, 1, 0.5f));
    auto pixels = Draw();
    ExpectNear(PixelAt(pixels, 200, 100, 50), {128, 128, 255}, 4);
    ExpectNear(PixelAt(pixels, 200, 10, 10), {0, 0, 255});
}

TEST_F(RendererTest, ConcavePolygonLeavesItsNotchEmpty) {
    // An L: the upper-right quarter of the 80x80 square is cut away. Both windings, starting
    // where a fan from the first point would spill into the notch.
    std::vector<Vec2> l{{90, 50}, {50, 50}, {50, 90}, {10, 90}, {10, 10}, {90, 10}};
    _list.Polygon(l, Color(1, 0, 1));
    std::vector<Vec2> reversed(l.rbegin(), l.rend());
    for (Vec2& p : reversed) p.x += 100;
    _list.Polygon(reversed, Color(0, 1, 1));
    auto pixels = Draw();
    for (int offset : {0, 100}) {
        ExpectNear(PixelAt(pixels, 200, offset + 30, 70), offset ? Rgb{0, 255, 255} : Rgb{255, 0, 255});  // lower arm
        ExpectNear(PixelAt(pixels, 200, offset + 30, 30), offset ? Rgb{0, 255, 255} : Rgb{255, 0, 255});  // upper arm
        ExpectNear(PixelAt(pixels, 200, offset + 70, 70), offset ? Rgb{0, 255, 255} : Rgb{255, 0, 255});  // right arm
        ExpectNear(PixelAt(pixels, 200, offset + 70, 30), {0, 0, 0});                                     // the notch
        ExpectNear(PixelAt(pixels, 200, offset + 58, 42), {0, 0, 0});
    }
}

TEST_F(RendererTest, RingIsHollowAndLineHasItsThickness) {
    _list.Ring({50, 50}, 30, 6, Color::White());
    _list.Line({120, 20}, {180, 20}, 10, Color(1, 0, 0));
    auto pixels = Draw();
    ExpectNear(PixelAt(pixels, 200, 50, 50), {0, 0, 0});        // centre
    ExpectNear(PixelAt(pixels, 200, 80, 50), {255, 255, 255});  // on the stroke
    ExpectNear(PixelAt(pixels, 200, 88, 50), {0, 0, 0});        // outside
    ExpectNear(PixelAt(pixels, 200, 150, 80), {255, 0, 0});     // line at y 20 up = row 80
    ExpectNear(PixelAt(pixels, 200, 150, 83), {255, 0, 0});     // 10 thick: rows 75..85
    ExpectNear(PixelAt(pixels, 200, 150, 88), {0, 0, 0});
}

TEST_F(RendererTest, ClipRectangleCutsDrawing) {
    _list.PushClip({0, 0, 100, 100});
    _list.RoundedRect({0, 0, 200, 100}, 0, Color(1, 1, 0));
    _list.PopClip();
    auto pixels = Draw();
    ExpectNear(PixelAt(pixels, 200, 50, 50), {255, 255, 0});
    ExpectNear(PixelAt(pixels, 200, 150, 50), {0, 0, 0});
}

TEST_F(RendererTest, WorldCommandsDrawBySortKeyThenScreenOnTop) {
    _list.BeginWorld({0, 0}, 50.0f, 200, 100);  // 1 unit = 1 pixel, origin at the centre
    _list.SetSortKey(5);
    _list.Circle({0, 0}, 20, Color(1, 0, 0));  // added first but sorted over the blue one
    _list.SetSortKey(1);
    _list.Circle({0, 0}, 20, Color(0, 0, 1));
    _list.BeginScreen(1.0f, 100.0f);
    _list.RoundedRect({0, 0, 20, 100}, 0, Color(0, 1, 0));
    _list.BeginWorld({0, 0}, 50.0f, 200, 100);
    _list.SetSortKey(-100);
    _list.RoundedRect({-100, -50, 10, 100}, 0, Color(1, 1, 1));  // world: still under the screen pass
    auto pixels = Draw();
    ExpectNear(PixelAt(pixels, 200, 100, 50), {255, 0, 0});
    ExpectNear(PixelAt(pixels, 200, 5, 50), {0, 255, 0});
}

TEST_F(RendererTest, ArcCoversOnlyItsSweep) {
    // A quarter pie from 0 to 90 degrees: the upper-right quadrant.
    _list.Arc({100, 50}, 40, 0, 0, 90, Color::White());
    auto pixels = Draw();
    ExpectNear(PixelAt(pixels, 200, 115, 35), {255, 255, 255});
    ExpectNear(PixelAt(pixels, 200, 85, 35), {0, 0, 0});
    ExpectNear(PixelAt(pixels, 200, 115, 65), {0, 0, 0});
}

TEST_F(RendererTest, TextDrawsGlyphPixelsInItsColour) {
    TextStyle style;
    style.Size = 60;
    style.Colour = Color(1, 0.5f, 0);
    style.AlignH = TextAlignH::Center;
    style.AlignV = TextAlignV::Middle;
    _list.Text("IIII", {0, 0, 200, 100}, style);
    auto pixels = Draw();
    int lit = 0;
    for (int x = 0; x < 200; ++x) {
        Rgb p = PixelAt(pixels, 200, x, 50);
        if (p.R > 200) {
            ++lit;
            EXPECT_NEAR(p.G, p.R / 2, 6);  // orange at any coverage
        }
    }
    EXPECT_GE(lit, 12);  // four vertical strokes of several pixels each
    ExpectNear(PixelAt(pixels, 200, 100, 5), {0, 0, 0});
}

TEST_F(RendererTest, FullyTransparentCommandsAddNoTriangles) {
    TextStyle style;
    style.Size = 30;
    style.Colour = Color(1, 1, 1, 0.001f);  // rounds to a zero alpha byte
    _list.RoundedRect({0, 0, 200, 100}, 10, Color(1, 0, 0, 0.0f));
    _list.Circle({50, 50}, 20, Color(0, 1, 0, 0.001f));
    _list.Text("Hidden", {0, 0, 200, 100}, style);
    _list.PushAlpha(0.0f);
    _list.RoundedRect({0, 0, 200, 100}, 0, Color::White());  // opaque, but under a faded group
    _list.PopAlpha();
    Draw();
    EXPECT_EQ(_renderer->LastTriangles(), 0);
    EXPECT_EQ(_renderer->LastDrawCalls(), 0);

    // The faintest alpha that still shows a byte is drawn.
    _list.Clear();
    _list.BeginScreen(1.0f, 100.0f);
    _list.RoundedRect({0, 0, 200, 100}, 0, Color(1, 1, 1, 0.003f));
    Draw();
    EXPECT_GT(_renderer->LastTriangles(), 0);
}

TEST_F(RendererTest, ShapesAndTextInterleavedKeepTheirOrder) {
    TextStyle style;
    style.Size = 80;
    style.Colour = Color(1, 1, 1);
    style.AlignH = TextAlignH::Center;
    style.AlignV = TextAlignV::Middle;
    _list.RoundedRect({0, 0, 200, 100}, 0, Color(0, 0, 1));
    _list.Text("IIIIIIII", {0, 0, 200, 100}, style);
    _list.RoundedRect({0, 0, 100, 100}, 0, Color(1, 0, 0));  // covers the left half of the text
    auto pixels = Draw();
    int white = 0;
    for (int x = 0; x < 99; ++x) ExpectNear(PixelAt(pixels, 200, x, 50), {255, 0, 0}, 0);  // 99 is the soft edge
    for (int x = 100; x < 200; ++x) white += PixelAt(pixels, 200, x, 50).G > 200;
    EXPECT_GE(white, 8);
    EXPECT_EQ(_renderer->LastDrawCalls(), 3);  // shapes, glyphs, shapes
}

TEST_F(RendererTest, SavesPng) {
    _list.Circle({100, 50}, 30, Color(0, 1, 0));
    Draw();
    auto path = std::filesystem::temp_directory_path() / ("ringfort_renderer_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(_renderer->SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}

// Every icon draws inside its own square and covers a fair part of it. Set RINGFORT_ICON_SHEET
// to a PNG path to look at the sheet.
TEST(IconsTest, EveryIconDrawsInsideItsSquare) {
    const int cell = 96, count = static_cast<int>(IconId::Count);
    auto renderer = Renderer::Offscreen(cell * count, cell);  // one row: a cell per icon
    ASSERT_NE(renderer, nullptr);
    DrawList list;
    list.SetBackground(Color::Black());
    list.BeginScreen(1.0f, static_cast<float>(cell));
    for (int i = 0; i < count; ++i)
        list.Icon(static_cast<IconId>(i), {cell * (i + 0.5f), cell * 0.5f}, cell * 0.8f, Color::White());
    renderer->Render(list);
    auto pixels = renderer->ReadPixels();
    if (const char* sheet = std::getenv("RINGFORT_ICON_SHEET")) renderer->SavePng(sheet);
    for (int i = 0; i < count; ++i) {
        int lit = 0, outside = 0;
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                bool on = PixelAt(pixels, cell * count, i * cell + x, y).R > 128;
                bool inSquare = x >= 8 && x < cell - 8 && y >= 8 && y < cell - 8;
                lit += on;
                outside += on && !inSquare;
            }
        }
        EXPECT_GT(lit, cell * cell / 20) << Icons::Name(static_cast<IconId>(i));
        EXPECT_EQ(outside, 0) << Icons::Name(static_cast<IconId>(i));
    }
}

}  // namespace
}  // namespace ringfort
