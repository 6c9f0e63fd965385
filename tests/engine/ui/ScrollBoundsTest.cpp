/*
 * Checks that a scroll view keeps its content within bounds. The first table compares
 * BoundsOffset, the move that would bring the content back, with hand-worked values and runs no
 * frame. A fling test then drags the content through pointer input and lets it coast to a stop.
 * The second table lets a view come to rest, disturbs it in one way and expects the next frame to
 * correct it; the final test expects that correction to wait while frames aren't shown.
 */
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

struct BoundsCase {
    const char* Name;
    bool Horizontal;
    Vec2 ContentSize;
    Vec2 ContentPosition;  // anchored position; content anchored at the view's top-left corner
    // Vertical content may sit from 0 to its height less the view's 400: for 1000 that is 0 to
    // 600, so 700 needs -100. Horizontal content runs the other way, from -600 to 0, so -700 needs
    // 100. Content smaller than the view has 0 as its only valid position.
    Vec2 Expected;         // the move that brings it back inside
};

class ScrollBounds : public ::testing::TestWithParam<BoundsCase> {};

// A 400x400 view; content pinned by its top-left corner to the view's top-left corner.
TEST_P(ScrollBounds, OffsetBringsContentBackInside) {
    const BoundsCase& c = GetParam();
    testing::UiFixture ui;
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* viewNode = ui.MakeBox(canvas, "View", {500, 500}, {400, 400});
    auto* view = viewNode->AddComponent<ScrollView>();
    view->Horizontal = c.Horizontal;
    // Exactly one axis scrolls in each case.
    view->Vertical = !c.Horizontal;
    auto* content = viewNode->CreateChild("Content")->AddComponent<RectTransform>();
    content->SetAnchor({0, 1}, c.ContentSize, c.ContentPosition);
    content->Pivot = {0, 1};
    view->Content = content;
    Vec2 offset = view->BoundsOffset();
    EXPECT_NEAR(offset.x, c.Expected.x, 1e-3f) << c.Name;
    EXPECT_NEAR(offset.y, c.Expected.y, 1e-3f) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBounds,
    ::testing::Values(BoundsCase{"vertical at rest", false, {400, 1000}, {0, 0}, {0, 0}},
                      BoundsCase{"vertical scrolled inside", false, {400, 1000}, {0, 300}, {0, 0}},
                      BoundsCase{"vertical past the top", false, {400, 1000}, {0, -50}, {0, 50}},
                      BoundsCase{"vertical past the end", false, {400, 1000}, {0, 700}, {0, -100}},
                      BoundsCase{"short content sticks to the top", false, {400, 100}, {0, 80}, {0, -80}},
                      BoundsCase{"horizontal at rest", true, {1000, 400}, {0, 0}, {0, 0}},
                      BoundsCase{"horizontal past the start", true, {1000, 400}, {40, 0}, {-40, 0}},
                      BoundsCase{"horizontal past the end", true, {1000, 400}, {-700, 0}, {100, 0}},
                      BoundsCase{"narrow content sticks to the left", true, {100, 400}, {-30, 0}, {30, 0}},
                      BoundsCase{"the other axis is ignored", false, {1000, 1000}, {-300, 0}, {0, 0}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ScrollViewTest, HorizontalFlingRestsInsideAndScrollToStartResets) {
    testing::UiFixture ui;
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* viewNode = ui.MakeBox(canvas, "View", {500, 500}, {400, 400});
    auto* view = viewNode->AddComponent<ScrollView>();
    view->Horizontal = true;
    view->Vertical = false;
    auto* content = viewNode->CreateChild("Content")->AddComponent<RectTransform>();
    content->SetAnchor({0, 1}, {2000, 400});
    content->Pivot = {0, 1};
    view->Content = content;
    ui.Press({650, 500});
    // Each step runs a frame, so the content is dragged 50 units per 1/60 s and the release finds
    // it still moving.
    for (int x = 600; x >= 350; x -= 50) ui.MoveTo({static_cast<float>(x), 500});
    ui.Release({350, 500});
    EXPECT_LT(view->Velocity.x, 0.0f);
    // Ten seconds of frames, enough for the fling to die out; the velocity must then be exactly
    // zero, not merely small.
    ui.Frames(600);
    EXPECT_EQ(view->Velocity, Vec2{});
    EXPECT_LT(content->AnchoredPosition.x, -300.0f);  // coasted past where the finger left it
    // The furthest valid position is 400 - 2000 = -1600, with half a unit of tolerance.
    EXPECT_GE(content->AnchoredPosition.x, -1600.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 0.0f);
    view->ScrollToStart();
    EXPECT_FLOAT_EQ(content->AnchoredPosition.x, 0.0f);
}

// A view at rest skips measuring its content until something places the content differently;
// each case disturbs a resting view, which must then bring the content back inside.
struct RestCase {
    const char* Name;
    void (*Disturb)(Node* view, RectTransform& content);
};

class ScrollRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(ScrollRest, RestingContentComesBackAfterAChange) {
    testing::UiFixture ui;
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* viewNode = ui.MakeBox(canvas, "View", {500, 500}, {400, 400});
    auto* view = viewNode->AddComponent<ScrollView>();
    // Clamped movement must correct the content within the single frame the test runs after the
    // disturbance.
    view->Movement = ScrollMovement::Clamped;
    // A node between view and content lets one case move the content through its parent, leaving
    // the content's own fields alone.
    Node* viewport = viewNode->CreateChild("Viewport");
    viewport->AddComponent<RectTransform>()->SetStretch();
    auto* content = viewport->CreateChild("Content")->AddComponent<RectTransform>();
    content->SetAnchor({0, 1}, {400, 1000}, {0, 300});
    content->Pivot = {0, 1};
    view->Content = content;
    // Lets the view come to rest first. Otherwise it might still be measuring every frame, and the
    // test wouldn't show that a change wakes it.
    ui.Frames(3);
    ASSERT_EQ(view->BoundsOffset(), Vec2{});

    GetParam().Disturb(viewNode, *content);
    // Guards the final check: a disturbance that left the content inside would let it pass without
    // proving anything.
    ASSERT_NE(view->BoundsOffset(), Vec2{}) << GetParam().Name;
    ui.Frame();
    EXPECT_EQ(view->BoundsOffset(), Vec2{}) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollRest,
    ::testing::Values(RestCase{"content moved past the end",
                               [](Node*, RectTransform& c) { c.AnchoredPosition.y = 900; }},
                      RestCase{"content shrunk", [](Node*, RectTransform& c) { c.SizeDelta.y = 500; }},
                      RestCase{"content re-pivoted",
                               [](Node*, RectTransform& c) {
                                   // The position of 300 now belongs to the bottom edge, so the
                                   // whole content lies above the view's top.
                                   c.Pivot = {0, 0};
                               }},
                      RestCase{"viewport moved",
                               [](Node* v, RectTransform&) {
                                   // The content's top goes from 300 above the view's top to 100
                                   // below it, though its position in the viewport is unchanged.
                                   v->FindChild("Viewport")->GetComponent<RectTransform>()->AnchoredPosition.y = -400;
                               }},
                      RestCase{"view grown",
                               [](Node* v, RectTransform&) {
                                   // A view 900 high leaves only 100 to scroll, so the resting
                                   // position of 300 is now 200 too far.
                                   v->GetComponent<RectTransform>()->SizeDelta = {400, 900};
                               }},
                      RestCase{"content moved by scale",
                               [](Node*, RectTransform& c) {
                                   // The scaled content is 500 high while SizeDelta still says
                                   // 1000, so comparing sizes alone would miss this.
                                   c.GetNode().SetLocalScale({1.0f, 0.5f});
                               }}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ScrollViewTest, UnseenViewsKeepTheirContentWhereItIsUntilShownAgain) {
    testing::UiFixture ui;
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* viewNode = ui.MakeBox(canvas, "View", {500, 500}, {400, 400});
    auto* view = viewNode->AddComponent<ScrollView>();
    view->Movement = ScrollMovement::Clamped;
    auto* content = viewNode->CreateChild("Content")->AddComponent<RectTransform>();
    content->SetAnchor({0, 1}, {400, 1000}, {0, 300});
    content->Pivot = {0, 1};
    view->Content = content;
    ui.Frames(3);
    ui.engine.SetPresentationShown(false);
    // The end is at 600, so the content is 300 too far and would be pulled back by the next frame
    // if that frame were shown.
    content->AnchoredPosition.y = 900;  // past the end
    ui.Frames(3);
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 900.0f);
    ui.engine.SetPresentationShown(true);
    ui.Frame();
    EXPECT_EQ(view->BoundsOffset(), Vec2{});
}

}  // namespace
}  // namespace ringfort
