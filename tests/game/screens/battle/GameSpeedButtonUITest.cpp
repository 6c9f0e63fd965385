/*
 * Checks the button that cycles the economy's game speed: in the ordinary cycle, in creative mode
 * and with a stored boost. Started builds the control on the fixture's canvas, hands it its
 * sources and runs one frame, so a test sets the profile or the creative switch before calling it.
 * Results are read from the economy, the control's texts and images, and the profile.
 */
#include "game/systems/battle/GameController.h"
#include "game/screens/battle/GameSpeedButtonUI.h"
#include "tests/game/screens/battle/GameSpeedFixture.h"

#include <vector>

namespace ringfort {
namespace {

using State = GameSpeedButtonUI::Speed3State;

class GameSpeedButtonUITest : public GameSpeedFixture {
protected:
    GameSpeedButtonUI& Started() {
        GameSpeedButtonUI& ui = GameSpeedButtonUI::Build(Canvas(), {0.5f, 0.5f}, {}, nullptr, nullptr);
        ui.SetSources(&_economy, &_user, _creative);
        Frames(1);
        return ui;
    }
};

TEST_F(GameSpeedButtonUITest, ARunStartsFastestAndPressesCycleThroughTheThreeSpeeds) {
    GameSpeedButtonUI& ui = Started();
    EXPECT_EQ(ui.State(), State::Faster);
    EXPECT_FLOAT_EQ(_economy.GameSpeed, 3.0f);
    EXPECT_EQ(ui.SpeedText->GetText(), "x3.0");

    // From x3.0 the presses give 1.0, 1.5 and 3.0, so the third one closes the cycle.
    std::vector<float> speeds;
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        ui.SpeedButton->Click();
        speeds.push_back(_economy.GameSpeed);
        labels.push_back(ui.SpeedText->GetText());
    }
    EXPECT_EQ(speeds, (std::vector<float>{1.0f, 1.5f, 3.0f}));
    EXPECT_EQ(labels, (std::vector<std::string>{"x1.0", "x1.5", "x3.0"}));
}

TEST_F(GameSpeedButtonUITest, FastImageShowsExceptAtNormalSpeedWhenTheSlowedImageShows) {
    GameSpeedButtonUI& ui = Started();
    EXPECT_TRUE(ui.FastImage->GetNode().ActiveSelf());
    EXPECT_FALSE(ui.SlowedImage->GetNode().ActiveSelf());
    ui.OnPauseButtonClicked();  // to 1.0x
    EXPECT_FALSE(ui.FastImage->GetNode().ActiveSelf());
    EXPECT_TRUE(ui.SlowedImage->GetNode().ActiveSelf());
}

TEST_F(GameSpeedButtonUITest, InCreativeModeAPressOnlyTogglesSlowedDown) {
    _creative->IsEnabled = true;
    GameSpeedButtonUI& ui = Started();
    EXPECT_EQ(ui.Mode(), GameSpeedButtonUI::ButtonMode::Disabled);
    ui.OnPauseButtonClicked();
    EXPECT_TRUE(ui.IsSlowedDown());
    // Slowed down the economy runs at 1.0 and otherwise at 1.5, while the label stays at x3.0
    // throughout.
    EXPECT_FLOAT_EQ(_economy.GameSpeed, 1.0f);
    ui.OnPauseButtonClicked();
    EXPECT_FALSE(ui.IsSlowedDown());
    EXPECT_FLOAT_EQ(_economy.GameSpeed, 1.5f);
    EXPECT_EQ(ui.State(), State::Faster) << "the shown state does not move in creative mode";
    EXPECT_EQ(ui.SpeedText->GetText(), "x3.0");
}

TEST_F(GameSpeedButtonUITest, AStoredBoostRunsDownOnlyWhilePlayedThenDropsToNormalSpeed) {
    // Two seconds left in the profile make the control start at 1.5 instead of the usual 3.0.
    _user.GameSpeedRemainingTime = 2;
    GameSpeedButtonUI& ui = Started();
    EXPECT_FLOAT_EQ(_economy.GameSpeed, 1.5f);
    EXPECT_EQ(ui.ActiveText->GetText(), "<color=white>x1.5</color>\r\n<size=34>0m:02s</size>");

    // The state is announced by raising the static event; this test creates no GameController.
    GameController::StateChanged.Raise(GameState::Playing);
    Frames(60);  // one second played
    EXPECT_NEAR(ui.RemainingBoostTime(), 1.0f, 2 * FRAME);
    EXPECT_EQ(_user.GameSpeedRemainingTime, 1) << "the profile holds the whole seconds left";

    GameController::StateChanged.Raise(GameState::Paused);
    float paused = ui.RemainingBoostTime();
    Frames(120);
    EXPECT_FLOAT_EQ(ui.RemainingBoostTime(), paused);

    GameController::StateChanged.Raise(GameState::Playing);
    // 70 frames are about 1.17 seconds, more than the one second left, so the boost ends and must
    // stop at exactly zero.
    Frames(70);
    EXPECT_FLOAT_EQ(ui.RemainingBoostTime(), 0.0f);
    EXPECT_EQ(_user.GameSpeedRemainingTime, 0);
    EXPECT_FLOAT_EQ(_economy.GameSpeed, 1.0f);
}

}  // namespace
}  // namespace ringfort
