#include "tests/game/screens/widgets/PopupSceneFixture.h"

namespace ringfort {
namespace {

// At the default 540x960 window a canvas unit is half a pixel: 24 units make 12 pixels.
constexpr float SMALLEST_READABLE = 24.0f;
constexpr float CLOSE_SIDE = 110.0f;
constexpr float LEAST_GAP = 20.0f;

struct TitleCase {
    const char* Title;
    Vec2 Size;
};

class PopupTitleTest : public PopupSceneFixture, public ::testing::WithParamInterface<TitleCase> {};

// The popup panel with its close button where the game's popups put it.
void BuildTitled(Node& root, const TitleCase& c) {
    root.AddComponent<ProbePopup>();
    Image& panel = UiFactory::PopupPanel(root, "TitledPanel", c.Size, c.Title);
    UiFactory::IconButton(panel.GetNode(), "TitledClose", IconId::Close, {1.0f, 1.0f}, CLOSE_SIDE, {-85.0f, -85.0f},
                          UiPalette::PanelLight, UiPalette::Text);
}

TEST_P(PopupTitleTest, TitleIsReadableAndKeepsClearOfTheCloseButton) {
    const TitleCase c = GetParam();
    Popups->SetTemplate("Titled", [c](Node& root) { BuildTitled(root, c); });
    Popups->ShowPopup("Titled");
    Seconds(1.0f);
    Node* titleNode = UiQuery::FindShown(_engine.Scenes(), "TitledPanelTitle");
    Node* closeNode = UiQuery::FindShown(_engine.Scenes(), "TitledClose");
    ASSERT_NE(titleNode, nullptr);
    ASSERT_NE(closeNode, nullptr);
    Text& title = *titleNode->GetComponent<Text>();
    const float shown = title.ShownFontSize();
    EXPECT_GE(shown, SMALLEST_READABLE);

    // The laid-out line, centred in the title's box, ends well before the close button begins.
    const float set = title.FontSize;
    title.FontSize = shown;
    const float lineWidth = title.PreferredSize().x;
    title.FontSize = set;
    const Rect box = titleNode->GetComponent<RectTransform>()->CanvasRect();
    const Rect close = closeNode->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_LE(lineWidth, box.width + 1.0f);
    const float lineRight = box.x + (box.width + lineWidth) * 0.5f;
    EXPECT_GE(close.x - lineRight, LEAST_GAP) << "the title runs into the close button";
}

INSTANTIATE_TEST_SUITE_P(GameTitles, PopupTitleTest,
                         ::testing::Values(TitleCase{"Account Needed", {860.0f, 640.0f}},
                                           TitleCase{"Cloud Save Found", {860.0f, 700.0f}},
                                           TitleCase{"Tournament Ended", {900.0f, 1100.0f}},
                                           TitleCase{"No Connection", {860.0f, 600.0f}}));

}  // namespace
}  // namespace ringfort
