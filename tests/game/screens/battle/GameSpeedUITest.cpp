/*
 * Checks the stepper that moves the game speed by 0.5 between 1.0 and a maximum set by research.
 * Started returns a control that has already applied the stored speed, so research and profile
 * must be prepared before it is called. Steps are then followed through the economy, the profile,
 * the label and the buttons.
 */
#include "game/systems/battle/GameController.h"
#include "game/screens/battle/GameSpeedUI.h"
#include "game/systems/registry/GameContext.h"
#include "tests/game/screens/battle/GameSpeedFixture.h"

#include <vector>

namespace ringfort {
namespace {

class GameSpeedUITest : public GameSpeedFixture {
protected:
    // Builds the stepper and initialises it as the battle screen does when a run is set up.
    GameSpeedUI& Started() {
        GameSpeedUI& ui = GameSpeedUI::Build(Canvas(), {0.5f, 0.5f}, {}, GameContext{});
        ui.SetSources(nullptr, &_user, &_resources);
        Frames(1);
        // The first source above is null; the economy reaches the control through _game, so it is
        // set before Init.
        _game.EconomyController = &_economy;
        ui.Init(_game);
        return ui;
    }
    GameController _game;
};

TEST_F(GameSpeedUITest, WithoutResearchOnlyOneAndAHalfIsOffered) {
    GameSpeedUI& ui = Started();
    EXPECT_FLOAT_EQ(ui.MaximumSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(_economy.GameSpeed, 1.0f);
    EXPECT_EQ(ui.SpeedText->GetText(), "1.0x");
    EXPECT_TRUE(ui.IncreaseButton->Interactable);
    EXPECT_FALSE(ui.DecreaseButton->Interactable);

    // The second step would reach 2.0 and is held at 1.5.
    ui.IncreaseSpeed();
    ui.IncreaseSpeed();
    EXPECT_FLOAT_EQ(_economy.GameSpeed, 1.5f);
    EXPECT_EQ(ui.SpeedText->GetText(), "1.5x");
    EXPECT_FALSE(ui.IncreaseButton->Interactable);
    EXPECT_TRUE(ui.DecreaseButton->Interactable);
    EXPECT_EQ(ui.IncreaseButton->GetNode().GetComponent<Image>()->Colour,
              UiPalette::Gem * _resources.DisabledButtonColor);
    EXPECT_EQ(ui.DecreaseButton->GetNode().GetComponent<Image>()->Colour,
              UiPalette::Gem * _resources.DefaultButtonColor);
}

TEST_F(GameSpeedUITest, StepsClampToAnOddResearchedMaximumBothWays) {
    ResearchMaximum(2.3f);
    GameSpeedUI& ui = Started();
    std::vector<float> up{_economy.GameSpeed};
    for (int i = 0; i < 4; ++i) {
        ui.IncreaseSpeed();
        up.push_back(_economy.GameSpeed);
    }
    std::vector<float> down;
    for (int i = 0; i < 4; ++i) {
        ui.DecreaseSpeed();
        down.push_back(_economy.GameSpeed);
    }
    // Upwards 2.0 + 0.5 is cut to 2.3. Downwards the steps start from 2.3, giving 1.8 and 1.3, and
    // 0.8 is raised to 1.0. The subtractions are not exact in floats, hence the tolerance below.
    EXPECT_EQ(up, (std::vector<float>{1.0f, 1.5f, 2.0f, 2.3f, 2.3f}));
    ASSERT_EQ(down.size(), 4u);
    EXPECT_NEAR(down[0], 1.8f, 1e-5f);
    EXPECT_NEAR(down[1], 1.3f, 1e-5f);
    EXPECT_FLOAT_EQ(down[2], 1.0f);
    EXPECT_FLOAT_EQ(down[3], 1.0f);
    EXPECT_FLOAT_EQ(_user.GameSpeed, 1.0f);
}

TEST_F(GameSpeedUITest, StoredSpeedIsTakenWithinItsBounds) {
    struct Case {
        float stored;
        float maximum;
        float expected;
    };
    for (Case c : {Case{4.0f, 2.0f, 2.0f}, Case{0.0f, 2.0f, 1.0f}, Case{-3.0f, 2.0f, 1.0f}, Case{1.5f, 2.0f, 1.5f}}) {
        SCOPED_TRACE(c.stored);
        // ResearchMaximum appends, so the previous case's entry is dropped first.
        _resources.ResearchDatas.clear();
        ResearchMaximum(c.maximum);
        _user.GameSpeed = c.stored;
        GameSpeedUI& ui = Started();
        EXPECT_FLOAT_EQ(ui.CurrentSpeed(), c.expected);
        EXPECT_FLOAT_EQ(_economy.GameSpeed, c.expected);
        EXPECT_FLOAT_EQ(_user.GameSpeed, c.expected) << "the profile keeps the speed actually applied";
        // Removes this case's control, with a frame to let it go, before the next is built on the
        // same canvas.
        ui.GetNode().Destroy();
        Frames(1);
    }
}

TEST_F(GameSpeedUITest, ButtonsStepTheSpeedAndTheEconomyAnnouncesIt) {
    GameSpeedUI& ui = Started();
    // Forgets speeds announced during set-up, leaving those of the two clicks.
    _announced.clear();
    ui.IncreaseButton->Click();
    ui.DecreaseButton->Click();
    EXPECT_EQ(_announced, (std::vector<float>{1.5f, 1.0f}));
}

}  // namespace
}  // namespace ringfort
