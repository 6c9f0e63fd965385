/*
 * Checks how anchors, pivot, position and size turn into a rectangle, first in canvas units and
 * then in window pixels. A table of cases sets the fields on a child of a 1000x500 parent and
 * reads the result at once, with no frame in between. The other tests cover scaling about the
 * pivot, the canvas size for different window shapes, and the conversion between canvas points,
 * with y up, and window points, with y down.
 */
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

struct RectCase {
    const char* Name;
    // The size is the parent's span between the anchors plus SizeDelta, and Position moves the
    // pivot from its place within that span. For the stretch with insets the width is 1000 - 40 =
    // 960, the pivot lies at 500 + 10 = 510, and the left edge is at 510 - 480 = 30. A pivot may
    // lie outside the box: at x 2 with width 10 the left edge is 500 - 20 = 480.
    Vec2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
    Rect Expected;  // in a 1000x500 parent at (0, 0)
};

class RectTransformMaths : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTransformMaths, ComputesTheRectangleInItsParent) {
    testing::UiFixture ui;
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* parent = ui.MakeBox(canvas, "Parent", {500, 250}, {1000, 500});
    // With a centred pivot the parent covers exactly (0, 0) to (1000, 500), which the expected
    // values rely on.
    parent->GetComponent<RectTransform>()->Pivot = {0.5f, 0.5f};
    Node* child = parent->CreateChild("Child");
    auto* rt = child->AddComponent<RectTransform>();
    const RectCase& c = GetParam();
    rt->AnchorMin = c.AnchorMin;
    rt->AnchorMax = c.AnchorMax;
    rt->Pivot = c.Pivot;
    rt->AnchoredPosition = c.Position;
    rt->SizeDelta = c.SizeDelta;
    Rect r = rt->CanvasRect();
    EXPECT_FLOAT_EQ(r.x, c.Expected.x) << c.Name;
    EXPECT_FLOAT_EQ(r.y, c.Expected.y) << c.Name;
    EXPECT_FLOAT_EQ(r.width, c.Expected.width) << c.Name;
    EXPECT_FLOAT_EQ(r.height, c.Expected.height) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformMaths,
    ::testing::Values(
        RectCase{
            "centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        RectCase{
            "offset from centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {480, 205, 100, 50}},
        RectCase{"top-left anchor, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 100}, {10, 390, 200, 100}},
        RectCase{"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 100}, {800, 0, 200, 100}},
        RectCase{"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1000, 500}},
        RectCase{"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 5}, {-40, -30}, {30, 20, 960, 470}},
        RectCase{"horizontal band at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 420, 1000, 80}},
        RectCase{"half-width anchors", {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {250, 0, 500, 500}},
        RectCase{"pivot outside the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 0}, {0, 0}, {10, 10}, {480, 250, 10, 10}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RectTransformTest, ScaleShrinksAboutThePivotAndCarriesToChildren) {
    testing::UiFixture ui;
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* box = ui.MakeBox(canvas, "Box", {500, 500}, {200, 100});
    Node* child = box->CreateChild("Child");
    child->AddComponent<RectTransform>()->SetStretch();
    // Half of 200x100 about the centre (500, 500) gives 100x50 starting at (450, 475). The
    // stretched child has no scale of its own and must still match.
    box->SetLocalScale({0.5f, 0.5f});
    Rect r = box->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_FLOAT_EQ(r.x, 450);
    EXPECT_FLOAT_EQ(r.y, 475);
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 50);
    EXPECT_EQ(child->GetComponent<RectTransform>()->CanvasRect(), r);
    EXPECT_FLOAT_EQ(box->GetComponent<RectTransform>()->Size().x, 200);  // layout size ignores scale
}

TEST(RectTransformTest, CanvasGrowsAlongTheLongerWindowAxis) {
    testing::UiFixture ui;
    // Set after the fixture is built, because its constructor writes 1080x1920 into these static
    // fields; the next fixture resets them the same way.
    AppSettings::ScreenWidth = 540;
    AppSettings::ScreenHeight = 960;
    EXPECT_FLOAT_EQ(Canvas::Scale(), 0.5f);
    EXPECT_EQ(Canvas::Size(), (Vec2{1080, 1920}));
    AppSettings::ScreenWidth = 1920;
    AppSettings::ScreenHeight = 1080;  // landscape: full height, a wider canvas
    // The smaller of 1920 / 1080 and 1080 / 1920 wins, so a 1080x1920 area always fits. At 0.5625
    // the canvas is 1920 high and about 3413 wide.
    EXPECT_FLOAT_EQ(Canvas::Scale(), 1080.0f / 1920.0f);
    EXPECT_FLOAT_EQ(Canvas::Size().y, 1920.0f);
    EXPECT_FLOAT_EQ(Canvas::Size().x, 1920.0f * 1920.0f / 1080.0f);

    Node* canvas = ui.MakeCanvas("Canvas");
    Node* centred = canvas->CreateChild("Centred");
    auto* rt = centred->AddComponent<RectTransform>();
    rt->SizeDelta = {1080, 1920};
    Rect px = rt->ScreenRect();
    EXPECT_NEAR(px.x + px.width * 0.5f, 960.0f, 0.01f);  // stays in the middle of the window
    EXPECT_NEAR(px.height, 1080.0f, 0.01f);
}

TEST(RectTransformTest, ScreenRectIsInWindowPixelsFromTheTop) {
    testing::UiFixture ui;
    AppSettings::ScreenWidth = 540;
    AppSettings::ScreenHeight = 960;
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* box = canvas->CreateChild("TopLeft");
    auto* rt = box->AddComponent<RectTransform>();
    // At a scale of 0.5 the 200x100 units become 100x50 pixels, and the canvas top, y 1920,
    // becomes window y 0.
    rt->SetAnchor({0, 1}, {200, 100});
    rt->Pivot = {0, 1};
    Rect px = rt->ScreenRect();
    EXPECT_EQ(px, (Rect{0, 0, 100, 50}));
    EXPECT_EQ(Canvas::ScreenToCanvas({0, 0}), (Vec2{0, 1920}));
    EXPECT_EQ(Canvas::CanvasToScreen({1080, 0}), (Vec2{540, 960}));
}

}  // namespace
}  // namespace ringfort
