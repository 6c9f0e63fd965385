/*
 * Checks the states a battle passes through, when the end-of-run popup is requested, and how
 * physics time follows speed and pause. The tests raise the spawner's events or call the
 * controller, then advance the clock by real time and compare what changed.
 */
#include "BattleClockFixture.h"

#include "game/systems/battle/SpawnController.h"

#include <vector>

using namespace ringfort;

class GameControllerTest : public BattleClockFixture {};

TEST_F(GameControllerTest, OpeningStatesPassInOneFrameInOrder) {
    std::vector<GameState> states;
    auto sub = GameController::StateChanged.Subscribe([&](GameState s) { states.push_back(s); });
    _engine.Scenes().LoadScene("Battle");
    _engine.Tick(FRAME);
    // The first tick after the load request raises no state change, and the second raises all
    // four.
    EXPECT_TRUE(states.empty());
    _engine.Tick(FRAME);
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Loading, GameState::Loaded, GameState::LevelDataLoaded,
                                              GameState::Playing}));
    EXPECT_TRUE(Game->IsPlaying());
    EXPECT_EQ(GameController::Instance, Game);
}

TEST_F(GameControllerTest, EndOfRunPopupComesTwoAndAHalfRealSecondsAfterTheBaseDiesAtAnySpeed) {
    for (float speed : {1.0f, 3.0f}) {
        OpenBattle();
        Economy->SetGameSpeed(speed);
        Popups();
        // Requests are counted from here because the loop opens a second battle, and those of the
        // first may still be listed.
        std::size_t before = Popups().Requests().size();
        SpawnController::RunCompleted.Raise();
        EXPECT_EQ(Game->CurrentState(), GameState::EndGame);
        // At speed 3 this is already 7.35 s of game time, so a delay measured in game time would
        // fail the next check.
        RunFor(2.45);
        EXPECT_EQ(Popups().Requests().size(), before) << "speed " << speed;
        RunFor(0.1);
        ASSERT_EQ(Popups().Requests().size(), before + 1) << "speed " << speed;
        EXPECT_EQ(Popups().Requests().back(), "EndGamePopup");
    }
}

TEST_F(GameControllerTest, EndRoundWhilePausedEndsTheRunWithThePopupAtOnce) {
    OpenBattle();
    Game->PauseGame(true);
    std::size_t before = Popups().Requests().size();
    SpawnController::OnEndRoundButtonClicked.Raise();
    // No tick runs after the event, so both the state and the popup must come from within Raise.
    EXPECT_EQ(Game->CurrentState(), GameState::EndGame);
    EXPECT_EQ(Popups().Requests().size(), before + 1);
}

TEST_F(GameControllerTest, PhysicsStepsAtTheGameSpeedAndKeepsOwedTimeWhilePaused) {
    OpenBattle();
    Economy->SetGameSpeed(2.0f);
    long long steps = Physics->StepCount();
    RunFor(1.0);
    EXPECT_NEAR(static_cast<double>(Physics->StepCount() - steps), 100.0, 2.0);  // 2 s of 0.02 s steps
    Game->PauseGame(true);
    // The part of a step not yet simulated must survive the pause unchanged, neither spent nor
    // growing.
    float owed = Physics->OwedTime();
    steps = Physics->StepCount();
    RunFor(1.0);
    EXPECT_EQ(Physics->StepCount(), steps);
    EXPECT_FLOAT_EQ(Physics->OwedTime(), owed);
    EXPECT_FLOAT_EQ(Physics->GameSpeed(), 2.0f);
}
