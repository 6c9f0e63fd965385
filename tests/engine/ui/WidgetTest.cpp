/*
 * Checks widgets and the helpers that find, tap and animate them. The query tests change activity,
 * alpha, position and clipping and ask whether a node counts as shown and which part of it is
 * visible. Others measure text fitting and inspect the draw commands of a partly filled image. The
 * tween test runs frames and compares properties at known times, then destroys the node in
 * mid-animation.
 */
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    testing::UiFixture ui;
};

TEST_F(WidgetTest, IsShownNeedsActiveCanvasAlphaAndWindow) {
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* box = ui.MakeBox(canvas, "Box", {500, 500}, {100, 100});
    EXPECT_TRUE(UiQuery::IsShown(*box));
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->Alpha = 0.0f;
    EXPECT_FALSE(UiQuery::IsShown(*box));
    // Faint still counts as shown; only an alpha of zero hides the box.
    group->Alpha = 0.2f;
    EXPECT_TRUE(UiQuery::IsShown(*box));
    box->GetComponent<RectTransform>()->AnchoredPosition = {-500, 500};  // off the left edge
    EXPECT_FALSE(UiQuery::IsShown(*box));
    box->GetComponent<RectTransform>()->AnchoredPosition = {500, 500};
    canvas->SetActive(false);
    EXPECT_FALSE(UiQuery::IsShown(*box));
    // Active, but with no canvas above it there is nothing to show it on.
    Node* loose = ui.World().CreateNode("Loose");  // not on a canvas
    loose->AddComponent<RectTransform>();
    EXPECT_FALSE(UiQuery::IsShown(*loose));
}

TEST_F(WidgetTest, ScrollViewsHideWhatTheyClipAndTapsAimAtTheVisiblePart) {
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* viewNode = ui.MakeBox(canvas, "View", {500, 500}, {400, 400});  // x 300..700, y 300..700
    viewNode->AddComponent<ScrollView>();
    Node* item = ui.MakeBox(viewNode, "Item", {200, 430}, {200, 100});  // y 680..780: mostly clipped
    auto* button = item->AddComponent<Button>();
    int clicks = 0;
    auto subscription = button->OnClick.Subscribe([&] { ++clicks; });
    EXPECT_TRUE(UiQuery::IsShown(*item));
    Rect visible = UiQuery::VisibleRect(*item);  // window pixels, y down: canvas y 680..700
    EXPECT_FLOAT_EQ(visible.height, 20.0f);
    EXPECT_FLOAT_EQ(visible.y, 1920.0f - 700.0f);
    // Aims at the middle of the visible strip, canvas y 690; a tap at the item's centre would land
    // outside the view and miss the button.
    UiQuery::Tap(*item);
    ui.Frame();
    EXPECT_EQ(clicks, 1);  // the item's own centre (y 730) lies outside the view
    item->GetComponent<RectTransform>()->AnchoredPosition.y = 500;  // y 750..850: all clipped
    EXPECT_FALSE(UiQuery::IsShown(*item));
}

TEST_F(WidgetTest, FindShownSkipsHiddenNamesakes) {
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* hidden = ui.MakeBox(canvas, "Twin", {500, 500}, {100, 100});
    hidden->SetActive(false);
    Node* shown = ui.MakeBox(canvas, "Twin", {300, 300}, {100, 100});
    // The plain search returns the first match even when it is inactive, which is why the second
    // search exists.
    EXPECT_EQ(UiQuery::Find(ui.engine.Scenes(), "Twin"), hidden);
    EXPECT_EQ(UiQuery::FindShown(ui.engine.Scenes(), "Twin"), shown);
    EXPECT_EQ(UiQuery::FindShown(ui.engine.Scenes(), "Nobody"), nullptr);
}

TEST_F(WidgetTest, AutoSizeShrinksUntilTheTextFits) {
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* box = ui.MakeBox(canvas, "Label", {500, 500}, {300, 60});
    auto* text = box->AddComponent<Text>();
    text->FontSize = 80;
    text->Wrap = false;
    text->SetText("A rather long label");
    EXPECT_FLOAT_EQ(text->ShownFontSize(), 80.0f);  // no auto size
    text->AutoSize = true;
    float fitted = text->ShownFontSize();
    EXPECT_LT(fitted, 40.0f);
    EXPECT_GE(fitted, text->MinFontSize);
    // A separate text without auto size measures the same string at a chosen font size,
    // independently of the fitting under test.
    Text probe;
    probe.FontSize = fitted;
    probe.Wrap = false;
    probe.SetText(text->GetText());
    EXPECT_LE(probe.PreferredSize().x, 300.5f);
    // Two points more must overflow, so the fitted size is less than 2 below the largest that
    // fits.
    probe.FontSize = fitted + 2;
    EXPECT_GT(probe.PreferredSize().x, 300.0f);  // and not needlessly small
    text->SetText("Hi");                         // refits for a new text...
    EXPECT_GT(text->ShownFontSize(), fitted);
    box->GetComponent<RectTransform>()->SizeDelta = {300, 200};  // ...and for a new box
    // FontSize is the upper limit: with ample room the text returns to 80 and grows no further.
    EXPECT_FLOAT_EQ(text->ShownFontSize(), 80.0f);
}

TEST_F(WidgetTest, ImageFillDrawsAPartOfItsRectangle) {
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* bar = ui.MakeBox(canvas, "Bar", {500, 500}, {400, 40});
    auto* image = bar->AddComponent<Image>();
    image->FillAmount = 0.25f;
    DrawList list;
    list.BeginScreen(1.0f, 1920.0f);
    image->OnDraw(list);
    ASSERT_EQ(list.ScreenCommands().size(), 1u);
    // A quarter of 400 is 100, measured from the bar's left edge at 500 - 200 = 300.
    EXPECT_FLOAT_EQ(list.ScreenCommands()[0].B.x, 100.0f);
    EXPECT_FLOAT_EQ(list.ScreenCommands()[0].A.x, 300.0f);
    image->FillAmount = 0.0f;
    list.Clear();
    list.BeginScreen(1.0f, 1920.0f);
    image->OnDraw(list);
    // An empty fill must add no command at all, not one of zero width.
    EXPECT_TRUE(list.ScreenCommands().empty());
}

TEST_F(WidgetTest, TweensAnimateUiPropertiesAndDieWithTheirNode) {
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* box = ui.MakeBox(canvas, "Box", {500, 500}, {100, 100});
    auto* group = box->AddComponent<CanvasGroup>();
    auto* rt = box->GetComponent<RectTransform>();
    auto fade = UiTweens::Fade(*group, 0.0f, 0.5f);
    fade->SetEase(Ease::Linear);
    auto move = UiTweens::AnchorPosition(*rt, {900, 500}, 1.0f);
    move->SetEase(Ease::Linear);
    ui.Frames(16);  // starts on the next frame: 15 frames of play = 0.25 s
    // Halfway through its 0.5 s the fade is at 0.5, and the move, a quarter done, is at 500 + 400
    // / 4 = 600. Both tolerances are wider than one frame's change, about 0.033 and 6.7.
    EXPECT_NEAR(group->Alpha, 0.5f, 0.05f);
    EXPECT_NEAR(rt->AnchoredPosition.x, 600.0f, 15.0f);
    // Brings the play time to about 1.25 s, past the end of both tweens, so the end values must be
    // met exactly.
    ui.Frames(60);
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition.x, 900.0f);
    auto grow = UiTweens::SizeDelta(*rt, {300, 300}, 1.0f);
    ui.Frames(5);
    // The tween has played for under a tenth of its second here. It must stop with the node, or it
    // would go on writing to a rectangle that no longer exists.
    box->Destroy();
    ui.Frames(2);
    EXPECT_FALSE(grow->IsActive());
}

}  // namespace
}  // namespace ringfort
