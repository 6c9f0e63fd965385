#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    // A 600x800 panel whose lower-left corner is at (100, 100).
    Node* Panel() {
        Node* canvas = ui.MakeCanvas("Canvas");
        return ui.MakeBox(canvas, "Panel", {400, 500}, {600, 800});
    }
    Node* Child(Node* parent, Vec2 size) { return ui.MakeBox(parent, "Child", {0, 0}, size); }
    static Rect R(Node* n) { return n->GetComponent<RectTransform>()->CanvasRect(); }

    testing::UiFixture ui;
};

TEST_F(LayoutTest, ColumnStacksFromTheTopWithPaddingAndSpacing) {
    Node* panel = Panel();
    auto* layout = panel->AddComponent<VerticalLayout>();
    layout->Spacing = 10;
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
    layout->ApplyLayout();
    // 320 wide in 600: starts 140 in; bottom-aligned in 800 tall.
    EXPECT_EQ(R(a), (Rect{240, 100, 100, 100}));
    EXPECT_EQ(R(b), (Rect{360, 100, 200, 50}));
}

TEST_F(LayoutTest, ControlChildSizeStretchesAndFitContentGrows) {
    Node* panel = Panel();
    panel->GetComponent<RectTransform>()->Pivot = {0.5f, 1.0f};  // grows downwards from its top
    auto* layout = panel->AddComponent<VerticalLayout>();
    layout->ControlChildSize = true;
    layout->FitContent = true;
    layout->Padding = {10, 10, 10, 10};
    layout->Spacing = 5;
    for (int i = 0; i < 10; ++i) Child(panel, {50, 100});
    layout->ApplyLayout();
    auto* rt = panel->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rt->Size().y, 10 * 100 + 9 * 5 + 20);
    EXPECT_FLOAT_EQ(R(panel->Children().front().get()).width, 580);
    EXPECT_FLOAT_EQ(R(panel).y + R(panel).height, R(panel->Children().front().get()).y + 100 + 10);
}

}  // namespace
}  // namespace ringfort
