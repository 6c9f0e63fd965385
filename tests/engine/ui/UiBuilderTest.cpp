/*
 * Checks the builder's placements and a complete scrolling list made with it. Placements are
 * turned into canvas rectangles on a 1080x1920 canvas. The list test then runs layout, pointer
 * events and scrolling together: a tap clicks an item, a drag scrolls without clicking, and a
 * second tap in the same place reaches a later item.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

TEST(UiBuilderTest, PlacementsMatchTheirNames) {
    testing::UiFixture ui;
    Node* canvas = ui.MakeCanvas("Canvas");
    auto rect = [&](const UiPlacement& p) {
        return UiBuilder::Element(*canvas, "E", p)->GetComponent<RectTransform>()->CanvasRect();
    };
    // The order is left, bottom, right, top: 1080 - 10 - 30 = 1040 wide and 1920 - 20 - 40 = 1860
    // high.
    EXPECT_EQ(rect(UiPlacement::Stretch(10, 20, 30, 40)), (Rect{10, 20, 1040, 1860}));
    EXPECT_EQ(rect(UiPlacement::TopBand(100, 5)), (Rect{0, 1815, 1080, 100}));
    EXPECT_EQ(rect(UiPlacement::BottomBand(100, 5)), (Rect{0, 5, 1080, 100}));
    // The corner anchor also serves as the pivot, so the box stays inside the canvas instead of
    // being centred on its corner.
    EXPECT_EQ(rect(UiPlacement::At({1, 1}, {200, 100})), (Rect{880, 1820, 200, 100}));
    EXPECT_EQ(rect(UiPlacement::At({0.5f, 0.5f}, {200, 100}, {0, 50})), (Rect{440, 960, 200, 100}));
}

TEST(UiBuilderTest, ListOfButtonsScrollsAndClicks) {
    testing::UiFixture ui;
    Node* canvas = ui.MakeCanvas("Canvas");
    ScrollView* list = UiBuilder::VerticalList(*canvas, "List", UiPlacement::At({0.5f, 0.5f}, {600, 800}), 20);
    Node& content = list->Content->GetNode();
    int clicked = -1;
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 20; ++i) {
        // The width is given as 0 because the list's layout stretches each item to the view's 600.
        Button* button =
            UiBuilder::LabelledButton(content, "Item" + std::to_string(i), UiPlacement::At({0, 1}, {0, 120}),
                                      "Item " + std::to_string(i), Color::FromHex(0x2ECC71));
        subscriptions.push_back(button->OnClick.Subscribe([&clicked, i] { clicked = i; }));
    }
    ui.Frame();  // the layout places the items
    EXPECT_FLOAT_EQ(list->Content->Size().y, 20 * 120 + 19 * 20);
    EXPECT_FLOAT_EQ(content.FindChild("Item0")->GetComponent<RectTransform>()->CanvasRect().width, 600);
    ui.Tap({540, 1360 - 60});  // the first item sits at the view's top (y 1360)
    EXPECT_EQ(clicked, 0);
    ui.Press({540, 700});
    for (int y = 760; y <= 1300; y += 60) ui.MoveTo({540, static_cast<float>(y)});
    ui.Release({540, 1300});
    ui.Frames(300);
    EXPECT_EQ(clicked, 0);  // the drag clicked nothing
    EXPECT_GT(list->Content->AnchoredPosition.y, 500.0f);
    ui.Tap({540, 1360 - 60});
    // Items start every 140 units. Scrolled by more than 500, a point 60 below the view's top is
    // more than 560 into the content, past the start of item 4.
    EXPECT_GT(clicked, 3);  // a later item has come up to the top
    EXPECT_EQ(content.FindChild("Item3")->FindChild("Label")->GetComponent<Text>()->GetText(), "Item 3");
}

}  // namespace
}  // namespace ringfort
