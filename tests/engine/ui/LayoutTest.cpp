/*
 * Checks where column and row layouts put their children, and when a layout runs again. Children
 * are made on one spot, a layout moves them, either in a frame or through a direct ApplyLayout,
 * and the tests compare canvas rectangles, whose y grows upwards. A parameterised test applies one
 * change at a time to a settled column and expects NeedsLayout to turn true at once and false
 * after a frame. The last tests cover a moved panel, which needs no new layout, and frames that
 * aren't shown, which put the work off.
 */
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ringfort {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    // A 600x800 panel whose lower-left corner is at (100, 100).
    Node* Panel() {
        Node* canvas = ui.MakeCanvas("Canvas");
        return ui.MakeBox(canvas, "Panel", {400, 500}, {600, 800});
    }
    // Every child starts centred on the panel's lower-left corner, so a layout that does nothing
    // fails the position checks.
    Node* Child(Node* parent, Vec2 size) { return ui.MakeBox(parent, "Child", {0, 0}, size); }
    static Rect R(Node* n) { return n->GetComponent<RectTransform>()->CanvasRect(); }

    testing::UiFixture ui;
};

TEST_F(LayoutTest, ColumnStacksFromTheTopWithPaddingAndSpacing) {
    Node* panel = Panel();
    auto* layout = panel->AddComponent<VerticalLayout>();
    layout->Spacing = 10;
    // The first value moves the children's left edge from x 100 to 120, and the third lowers the
    // top of the first child from 900 to 870.
    layout->Padding = {20, 20, 30, 0};
    layout->AlignCross = LayoutAlign::Start;
    Node* a = Child(panel, {200, 100});
    Node* b = Child(panel, {300, 50});
    Node* hidden = Child(panel, {300, 500});
    hidden->SetActive(false);
    Node* c = Child(panel, {100, 80});
    ui.Frame();
    EXPECT_EQ(R(a), (Rect{120, 900 - 30 - 100, 200, 100}));
    EXPECT_EQ(R(b), (Rect{120, 900 - 30 - 100 - 10 - 50, 300, 50}));
    EXPECT_EQ(R(c), (Rect{120, 900 - 30 - 100 - 10 - 50 - 10 - 80, 100, 80}));  // hidden ones take no room
}

TEST_F(LayoutTest, RowAlignsAcrossAndAlongTheAxis) {
    Node* panel = Panel();
    auto* layout = panel->AddComponent<HorizontalLayout>();
    layout->Spacing = 20;
    layout->AlignMain = LayoutAlign::Center;
    layout->AlignCross = LayoutAlign::End;
    Node* a = Child(panel, {100, 100});
    Node* b = Child(panel, {200, 50});
    // Lays out on the spot, so the rectangles can be read without running a frame.
    layout->ApplyLayout();
    // 320 wide in 600: starts 140 in; bottom-aligned in 800 tall.
    EXPECT_EQ(R(a), (Rect{240, 100, 100, 100}));
    EXPECT_EQ(R(b), (Rect{360, 100, 200, 50}));
}

TEST_F(LayoutTest, ControlChildSizeStretchesAndFitContentGrows) {
    Node* panel = Panel();
    // With the pivot on the top edge, that edge stays put while FitContent changes the height; a
    // centred pivot would move it.
    panel->GetComponent<RectTransform>()->Pivot = {0.5f, 1.0f};  // grows downwards from its top
    auto* layout = panel->AddComponent<VerticalLayout>();
    layout->ControlChildSize = true;
    layout->FitContent = true;
    layout->Padding = {10, 10, 10, 10};
    layout->Spacing = 5;
    for (int i = 0; i < 10; ++i) Child(panel, {50, 100});
    layout->ApplyLayout();
    auto* rt = panel->GetComponent<RectTransform>();
    // Ten children of 100, nine gaps of 5 and 10 of padding at each end make 1065, more than the
    // 800 the panel began with.
    EXPECT_FLOAT_EQ(rt->Size().y, 10 * 100 + 9 * 5 + 20);
    // Only the width is stretched, from 50 to the panel's 600 less 10 on each side; the height of
    // 100 stays, as the sum above needs.
    EXPECT_FLOAT_EQ(R(panel->Children().front().get()).width, 580);
    EXPECT_FLOAT_EQ(R(panel).y + R(panel).height, R(panel->Children().front().get()).y + 100 + 10);
}

// Layouts run only when something they read changed; each case changes one such thing after a
// first layout. The frame must move the children exactly where a forced layout puts them.
struct LayoutChange {
    const char* Name;
    // A plain function pointer, which the lambdas in the case list convert to because they capture
    // nothing.
    void (*Apply)(Node* panel, VerticalLayout& layout);
    // Decides the last check of the test: true for changes the layout overwrites, so the
    // rectangles must equal those from before the change, false for changes that must move
    // something.
    bool Undone = false;  // the layout puts things back where they were
};

class LayoutChanges : public ::testing::TestWithParam<LayoutChange> {};

TEST_P(LayoutChanges, AFrameLaysOutAgainAfterTheChange) {
    testing::UiFixture ui;
    Node* canvas = ui.MakeCanvas("Canvas");
    // Stretched over a parent, so its size comes from above.
    Node* outer = ui.MakeBox(canvas, "Outer", {400, 500}, {600, 800});
    Node* panel = outer->CreateChild("Panel");
    // The insets leave the panel 580x780 inside its 600x800 parent, with no fixed size of its own.
    panel->AddComponent<RectTransform>()->SetStretch(10, 10, 10, 10);
    auto* layout = panel->AddComponent<VerticalLayout>();
    layout->AlignCross = LayoutAlign::Center;
    // Widths of 100, 150 and 200 give each child its own x when centred, so a mistake across the
    // axis shows up.
    for (int i = 0; i < 3; ++i) ui.MakeBox(panel, "Child" + std::to_string(i), {0, 0}, {100.0f + 50 * i, 80});
    ui.Frame();
    EXPECT_FALSE(layout->NeedsLayout());

    auto rects = [&] {
        std::vector<Rect> out;
        for (const auto& child : panel->Children()) out.push_back(child->GetComponent<RectTransform>()->CanvasRect());
        return out;
    };
    const std::vector<Rect> before = rects();
    GetParam().Apply(panel, *layout);
    // Checked before any frame runs: the change to a plain field must be noticed by itself,
    // without a call that announces it.
    EXPECT_TRUE(layout->NeedsLayout()) << GetParam().Name;
    ui.Frame();
    EXPECT_FALSE(layout->NeedsLayout()) << GetParam().Name;
    const std::vector<Rect> framed = rects();
    // A forced layout straight after the frame must change nothing; if it did, the frame would
    // have skipped work or used old values.
    layout->ApplyLayout();
    EXPECT_EQ(framed, rects()) << GetParam().Name;
    if (GetParam().Undone)
        EXPECT_EQ(framed, before) << GetParam().Name;
    else
        EXPECT_NE(framed, before) << GetParam().Name;
}

RectTransform* ChildRect(Node* panel, int i) { return panel->Children()[i]->GetComponent<RectTransform>(); }

// The cases' names contain spaces, which gtest doesn't accept in test names, so the tests are
// numbered and the failure messages print the name instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutChanges,
    ::testing::Values(
        LayoutChange{"child resized", [](Node* p, VerticalLayout&) { ChildRect(p, 0)->SizeDelta.y = 200; }},
        LayoutChange{"child hidden", [](Node* p, VerticalLayout&) { p->Children()[0]->SetActive(false); }},
        LayoutChange{"child added",
                     [](Node* p, VerticalLayout&) {
                         // The new child has the hidden one's size, 100x80, and ends up first. The
                         // number of shown children and their total height stay the same, so
                         // comparing only those would miss the change.
                         p->Children()[0]->SetActive(false);  // then a new one takes its room
                         p->CreateChild("New")->AddComponent<RectTransform>()->SizeDelta = {100, 80};
                         p->Children().back()->SetAsFirstSibling();
                     }},
        LayoutChange{"child moved from outside",
                     [](Node* p, VerticalLayout&) { ChildRect(p, 1)->AnchoredPosition.x += 37; }, true},
        LayoutChange{"child re-anchored",
                     [](Node* p, VerticalLayout&) {
                         ChildRect(p, 2)->AnchorMin = {0.5f, 0.5f};
                     },
                     true},
        LayoutChange{"spacing", [](Node*, VerticalLayout& l) { l.Spacing = 25; }},
        LayoutChange{"padding", [](Node*, VerticalLayout& l) { l.Padding.Top = 40; }},
        LayoutChange{"alignment", [](Node*, VerticalLayout& l) { l.AlignMain = LayoutAlign::End; }},
        LayoutChange{"child size control", [](Node*, VerticalLayout& l) { l.ControlChildSize = true; }},
        LayoutChange{"fit content", [](Node*, VerticalLayout& l) { l.FitContent = true; }},
        LayoutChange{"own inset",
                     [](Node* p, VerticalLayout&) { p->GetComponent<RectTransform>()->SetStretch(10, 10, 10, 60); }},
        LayoutChange{"parent resized",
                     [](Node* p, VerticalLayout&) {
                         // Nothing on the panel itself is touched; its size changes only through
                         // its stretched anchors, from 580x780 to 380x580.
                         p->Parent()->GetComponent<RectTransform>()->SizeDelta = {400, 600};
                     }}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(LayoutTest, MovingThePanelNeedsNoNewLayout) {
    // Children are placed relative to the panel, so moving or scaling it moves them along.
    Node* panel = Panel();
    auto* layout = panel->AddComponent<VerticalLayout>();
    Node* a = Child(panel, {200, 100});
    ui.Frame();
    Rect before = R(a);
    panel->GetComponent<RectTransform>()->AnchoredPosition += Vec2{50, 20};
    EXPECT_FALSE(layout->NeedsLayout());
    ui.Frame();
    EXPECT_EQ(R(a), (Rect{before.x + 50, before.y + 20, before.width, before.height}));
}

TEST_F(LayoutTest, UnseenPresentationIsNotLaidOutUntilItIsShownAgain) {
    // The simulator shows nothing, so its frames leave the UI where it is; a frame that is seen
    // again lays out what changed meanwhile.
    Node* panel = Panel();
    auto* layout = panel->AddComponent<VerticalLayout>();
    Node* a = Child(panel, {200, 100});
    ui.Frame();
    const Rect placed = R(a);
    ui.engine.SetPresentationShown(false);
    // With a single child the spacing moves nothing, so the drop of 60 expected at the end comes
    // from the top padding alone.
    layout->Spacing = 0;
    layout->Padding.Top = 60;
    ui.Frames(2);
    EXPECT_EQ(R(a), placed);
    // The unseen frames must leave the change pending; if they cleared it, the next shown frame
    // would have nothing to do.
    EXPECT_TRUE(layout->NeedsLayout());
    ui.engine.SetPresentationShown(true);
    ui.Frame();
    EXPECT_FALSE(layout->NeedsLayout());
    EXPECT_EQ(R(a), (Rect{placed.x, placed.y - 60, placed.width, placed.height}));
}

}  // namespace
}  // namespace ringfort
