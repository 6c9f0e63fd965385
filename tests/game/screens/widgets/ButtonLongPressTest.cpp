/*
 * Holds the pointer on a button for a counted number of frames and checks whether the press was
 * reported as long or short. The fixture counts both events, and Hold feeds press, frames and
 * release in the order the event system needs. A press yields exactly one of the two events,
 * unless the button is switched off during the hold.
 */
#include "game/screens/widgets/ButtonLongPress.h"
#include "tests/game/screens/widgets/ButtonSceneFixture.h"

namespace ringfort {
namespace {

class ButtonLongPressTest : public ButtonSceneFixture {
protected:
    void SetUp() override {
        ButtonSceneFixture::SetUp();
        Button& button = UiFactory::LabelButton(Canvas(), "CardButton", "CARD", {0.5f, 0.5f}, {300.0f, 300.0f}, {},
                                                UiPalette::Panel, UiPalette::Text);
        Target = &button;
        LongPress = button.GetNode().AddComponent<ButtonLongPress>();
        // The subscriptions are declared after the counters they write to, so they are destroyed
        // before them.
        _long = LongPress->ButtonLongPressed.Subscribe([this] { ++Longs; });
        _short = LongPress->ButtonShortPressed.Subscribe([this] { ++Shorts; });
        // The new component has to start before the first press.
        Settle();
    }
    /// Holds the pointer on the button for that many frames, then lifts it over the button.
    void Hold(int frames) {
        PressOn(Target->GetNode());
        Frames(frames);
        Release();
        // The release is only fed to the input here; the event system sees it in this extra frame.
        Frames(1);
    }

    Button* Target = nullptr;
    ButtonLongPress* LongPress = nullptr;
    int Longs = 0;
    int Shorts = 0;

private:
    Subscription _long;
    Subscription _short;
};

struct PressCase {
    const char* name;
    int heldFrames;  // at 60 frames a second
    int longs;
    int shorts;
};

class PressLengthTest : public ButtonLongPressTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressLengthTest, APressIsLongFromThreeTenthsOfASecondAndThenNoTapFollows) {
    const PressCase& c = GetParam();
    Hold(c.heldFrames);
    EXPECT_EQ(Longs, c.longs);
    EXPECT_EQ(Shorts, c.shorts);
}

// Three tenths of a second are 18 frames. The cases stay off that exact frame, where summed frame
// times could fall on either side: 16 frames are about 0.267 s, 19 about 0.317 s.
INSTANTIATE_TEST_SUITE_P(Lengths, PressLengthTest,
                         ::testing::Values(PressCase{"Tap", 1, 0, 1}, PressCase{"JustShort", 16, 0, 1},
                                           PressCase{"ThreeTenths", 19, 1, 0}, PressCase{"OneSecond", 60, 1, 0},
                                           PressCase{"FiveSeconds", 300, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonLongPressTest, EveryPressIsJudgedAfresh) {
    Hold(30);
    Hold(2);
    Hold(30);
    EXPECT_EQ(Longs, 2);
    EXPECT_EQ(Shorts, 1);
}

TEST_F(ButtonLongPressTest, AButtonSwitchedOffDuringTheHoldCancelsIt) {
    PressOn(Target->GetNode());
    Frames(6);
    Target->Interactable = false;
    // With the 6 frames before, this would be far beyond the limit if the time still ran on.
    Frames(40);
    EXPECT_EQ(Longs, 0);
    EXPECT_DOUBLE_EQ(LongPress->HoldTime(), 0.0);
    Release();
    Frames(1);
    Target->Interactable = true;
    // The cancelled hold must leave nothing behind: this press alone brings the count to one.
    Hold(30);
    EXPECT_EQ(Longs, 1);
}

}  // namespace
}  // namespace ringfort
