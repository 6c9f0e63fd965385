/*
 * Drives press buttons and tabs through simulated touches and checks what the player would see and
 * feel: the face moving, holds repeating, a scroll view standing still. A test builds its widget
 * on the fixture's canvas, settles the layout, presses, runs a number of frames and only then
 * reads the result, since the effects are checked after frames have run. Hold events reach the
 * tests through a counter subscribed when the button is built. The timed cases turn seconds into
 * frames at 60 a second.
 */
#include "engine/ui/ScrollView.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/TabButtonUI.h"
#include "tests/game/screens/widgets/ButtonSceneFixture.h"

namespace ringfort {
namespace {

class PressButtonUITest : public ButtonSceneFixture {
protected:
    // Sets the hold switch, starts counting its hold events in Holds and settles the layout, so
    // the caller can press the button at once.
    PressButtonUI& MakeButton(bool holdEnabled) {
        PressButtonUI& press = PressButtonUI::Build(Canvas(), "BuyButton", "BUY", {0.5f, 0.5f}, {400.0f, 160.0f}, {},
                                                    UiPalette::Accent, UiPalette::ButtonText);
        press.IsHoldEnabled = holdEnabled;
        // The subscription is kept in a member because it has to outlive this call; a second call
        // in the same test would replace it.
        _holds = press.ButtonHoldDown.Subscribe([this] { ++Holds; });
        Settle();
        return press;
    }
    // The part that moves is taken to be the button's first child, so the button must have a
    // child, and one put in front of it would be measured instead.
    static RectTransform& Content(PressButtonUI& press) {
        return *press.GetNode().Children().front()->GetComponent<RectTransform>();
    }
    // Takes any component on the button's node, as the Button that holds Interactable sits beside
    // it on the same node.
    static Button& ButtonOf(Component& part) { return *part.GetNode().GetComponent<Button>(); }

    int Holds = 0;

private:
    Subscription _holds;
};

// One hold and the range its repeat count must fall in. A range rather than one number leaves room
// for a frame more or less at either end of the hold.
struct HoldCase {
    const char* name;
    bool holdEnabled;
    double heldSeconds;
    int minRepeats;
    int maxRepeats;
};

class HoldRepeatTest : public PressButtonUITest, public ::testing::WithParamInterface<HoldCase> {};

// One second is 60 frames; the first 30 are the delay and the other 30 give 15 repeats, hence 14
// to 16. Two seconds leave 90 frames after the delay, so 45 repeats, hence 44 to 46.
TEST_P(HoldRepeatTest, AHeldButtonRepeatsEverySecondFrameOnceHalfASecondHasPassed) {
    const HoldCase& c = GetParam();
    PressButtonUI& press = MakeButton(c.holdEnabled);
    PressOn(press.GetNode());
    // Adding 0.5 rounds to the nearest frame: 0.45 s gives 27.5, cut to 27 frames, which is still
    // short of the 30 frame delay.
    Frames(static_cast<int>(c.heldSeconds * 60.0 + 0.5));
    Release();
    Frames(30);  // nothing more once released
    EXPECT_GE(Holds, c.minRepeats);
    EXPECT_LE(Holds, c.maxRepeats);
}

INSTANTIATE_TEST_SUITE_P(Holds, HoldRepeatTest,
                         ::testing::Values(HoldCase{"OneSecond", true, 1.0, 14, 16},
                                           HoldCase{"TwoSeconds", true, 2.0, 44, 46},
                                           HoldCase{"ShorterThanTheDelay", true, 0.45, 0, 0},
                                           HoldCase{"HoldSwitchedOff", false, 2.0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rest position is read before the press, so the check is on the distance moved and not on a
// fixed place on the canvas.
TEST_F(PressButtonUITest, TheFaceSinksByThePressDepthWhileHeldAndComesBackOnRelease) {
    PressButtonUI& press = MakeButton(false);
    float rest = Content(press).AnchoredPosition.y;
    PressOn(press.GetNode());
    Frames(1);
    EXPECT_TRUE(press.IsPressed());
    EXPECT_FLOAT_EQ(Content(press).AnchoredPosition.y, rest + press.PressYValue);
    // Without this a depth of zero would pass the check above with a face that never moved.
    EXPECT_LT(press.PressYValue, 0.0f);
    Release();
    Frames(1);
    EXPECT_FALSE(press.IsPressed());
    EXPECT_FLOAT_EQ(Content(press).AnchoredPosition.y, rest);
}

// Holding is enabled here, so only Interactable can stop the repeats: 90 frames would otherwise
// give about 30 of them.
TEST_F(PressButtonUITest, AButtonThatCannotBePressedStaysUpAndDoesNotRepeat) {
    PressButtonUI& press = MakeButton(true);
    float rest = Content(press).AnchoredPosition.y;
    ButtonOf(press).Interactable = false;
    PressOn(press.GetNode());
    Frames(90);
    EXPECT_FALSE(press.IsPressed());
    EXPECT_FLOAT_EQ(Content(press).AnchoredPosition.y, rest);
    EXPECT_EQ(Holds, 0);
    Release();
}

// The touch stays down throughout. After 45 frames the hold is 15 past its delay, so some repeats
// have been counted; 30 more frames would add about 15 if switching the button off did not end the
// hold.
TEST_F(PressButtonUITest, AButtonSwitchedOffWhileHeldRisesAndStopsRepeating) {
    PressButtonUI& press = MakeButton(true);
    float rest = Content(press).AnchoredPosition.y;
    PressOn(press.GetNode());
    Frames(45);
    int before = Holds;
    EXPECT_GT(before, 0);
    ButtonOf(press).Interactable = false;
    Frames(30);
    EXPECT_EQ(Holds, before);
    EXPECT_FLOAT_EQ(Content(press).AnchoredPosition.y, rest);
    Release();
}

// Built by hand rather than with MakeButton because the button has to sit inside the list. Both
// the flag and the pointer to the scroll view are set before the press, and release must enable
// the scroll view again.
TEST_F(PressButtonUITest, AButtonInAScrollViewHoldsTheScrollStillWhilePressed) {
    Node* area = Canvas().CreateChild("List");
    area->AddComponent<RectTransform>()->SetStretch();
    auto* scroll = area->AddComponent<ScrollView>();
    PressButtonUI& press = PressButtonUI::Build(*area, "RowButton", "GO", {0.5f, 0.5f}, {400.0f, 160.0f}, {},
                                                UiPalette::Accent, UiPalette::ButtonText);
    press.DisableScrollRectOnTouch = true;
    press.ScrollRect = scroll;
    Settle();
    PressOn(press.GetNode());
    Frames(1);
    EXPECT_FALSE(scroll->IsEnabled());
    Release();
    Frames(1);
    EXPECT_TRUE(scroll->IsEnabled());
}

// Covers the two reasons for a tab to be down, one after the other: a touch, then a button that is
// not interactable. Going back up in between shows that the second does not lean on the first.
TEST_F(PressButtonUITest, ATabStaysDownWhilePressedOrClosedAndUpOtherwise) {
    Image& face = UiFactory::Panel(Canvas(), "Tab", {0.5f, 0.5f}, {300.0f, 200.0f}, {}, UiPalette::Panel, 0.0f);
    face.RaycastTarget = true;
    Node& node = face.GetNode();
    auto* button = node.AddComponent<Button>();
    UiFactory::Panel(node, "Content", {0.5f, 0.5f}, {300.0f, 200.0f}, {}, UiPalette::Panel, 0.0f);
    auto* tab = node.AddComponent<TabButtonUI>();
    tab->PressYValue = -8.0f;
    Settle();
    // Content is the one child created above, so the front child is the part the tab moves. It is
    // centred with no offset, which is why it must end at 0.
    auto& content = *node.Children().front()->GetComponent<RectTransform>();
    EXPECT_FALSE(tab->IsContentDown());
    PressOn(node);
    Frames(2);
    EXPECT_TRUE(tab->IsContentDown());
    EXPECT_FLOAT_EQ(content.AnchoredPosition.y, -8.0f);
    Release();
    Frames(2);
    EXPECT_FALSE(tab->IsContentDown());
    button->Interactable = false;
    Frames(1);
    EXPECT_TRUE(tab->IsContentDown()) << "a tab that cannot be pressed stays down";
    button->Interactable = true;
    Frames(1);
    EXPECT_FALSE(tab->IsContentDown());
    EXPECT_FLOAT_EQ(content.AnchoredPosition.y, 0.0f);
}

}  // namespace
}  // namespace ringfort
