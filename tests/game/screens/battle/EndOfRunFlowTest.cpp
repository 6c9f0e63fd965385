/*
 * Plays a run to its end in the full game. SetUp drives the start-up into a live battle; one test
 * then kills the base, the other ends the run from the settings dialog. Both watch the game state
 * and the active popup while engine time moves on. RunUntil takes an absolute time on the realtime
 * clock, so waits are built as the current or a remembered time plus a span.
 */
#include "tests/game/shell/StartupFixture.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/screens/battle/EndGamePopup.h"
#include "game/rules/profile/User.h"
#include "game/screens/widgets/PWPopupController.h"

namespace ringfort {
namespace {

/// The real game from its first scene: a first-time player is sent into a battle.
class EndOfRunFlowTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        _engine.AddSystem(_events);
        // Set before Deliver, so the delivered values already carry it.
        Remote.Values["IsTutorialEnabled"] = "1";
        RunUntil(0.5);
        ASSERT_TRUE(Remote.Deliver());
        ASSERT_TRUE(RunUntil(
            [&] {
                // Instance is compared with null before it is dereferenced, since the condition is
                // also asked on frames before the battle is up.
                return ActiveSceneName() == "GameplayScene" && GameController::Instance &&
                       GameController::Instance->IsPlaying();
            },
            3.0))
            << ActiveSceneName();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the engine lets go of _events before the base fixture tears
        // down.
        _engine.RemoveSystem(_events);
        StartupFixture::TearDown();
    }
    // Null means either that no popup is active or that the active one is of another kind.
    EndGamePopup* OpenEndGamePopup() { return dynamic_cast<EndGamePopup*>(Registry().PopupController->ActivePopup()); }
    Node* Shown(const std::string& name) { return UiQuery::FindShown(_engine.Scenes(), name); }

    EventSystem _events;
};

TEST_F(EndOfRunFlowTest, BaseFallsThenTheEndOfRunPopupComesAfterTwoAndAHalfSecondsAndHomeLeadsToTheMenu) {
    RunUntil(Time::RealtimeSinceStartup() + 1.0);
    BaseCharacter* base = GameController::Instance->SpawnController->BaseCharacter();
    ASSERT_NE(base, nullptr);
    // Twice the current health, so the blow kills with room to spare.
    base->TakeDamage(nullptr, base, base->Health * 2.0, false, 0.0f);
    double fellAt = Time::RealtimeSinceStartup();
    _engine.Tick(FRAME);
    EXPECT_EQ(GameController::Instance->CurrentState(), GameState::EndGame);

    // 2.4 and 2.6 seconds bracket the two and a half second delay, counted from the blow itself.
    RunUntil(fellAt + 2.4);
    EXPECT_EQ(OpenEndGamePopup(), nullptr);
    RunUntil(fellAt + 2.6);
    ASSERT_NE(OpenEndGamePopup(), nullptr);
    User& user = *Registry().UserController->GetUser();
    EXPECT_FALSE(user.IsInGame);
    ASSERT_FALSE(user.HighestWaves.empty());
    Node* wave = Shown("EndWaveText");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetComponent<Text>()->GetText(), "Wave: " + std::to_string(user.HighestWaves[0]));

    RunUntil(Time::RealtimeSinceStartup() + 0.3);
    Node* home = Shown("HomeButton");
    ASSERT_NE(home, nullptr);
    UiQuery::Tap(*home);
    EXPECT_TRUE(RunUntil([&] { return ActiveSceneName() == "MenuScene"; }, 3.0)) << ActiveSceneName();
    EXPECT_FALSE(Registry().PopupController->IsPopupActive());
}

TEST_F(EndOfRunFlowTest, EndingTheRunFromTheSettingsOpensTheEndOfRunPopupAtOnce) {
    RunUntil(Time::RealtimeSinceStartup() + 0.5);
    Node* settings = Shown("SettingsButton");
    ASSERT_NE(settings, nullptr);
    UiQuery::Tap(*settings);
    RunUntil(Time::RealtimeSinceStartup() + 0.4);
    EXPECT_EQ(GameController::Instance->CurrentState(), GameState::Paused);
    Node* endRun = Shown("EndRoundButton");
    ASSERT_NE(endRun, nullptr);
    UiQuery::Tap(*endRun);
    RunUntil(Time::RealtimeSinceStartup() + 0.2);
    EXPECT_EQ(GameController::Instance->CurrentState(), GameState::Paused) << "the first press only asks";
    // The dialog stays open between the two presses, so the same node can be tapped again.
    UiQuery::Tap(*endRun);
    RunUntil(Time::RealtimeSinceStartup() + 0.5);
    EXPECT_EQ(GameController::Instance->CurrentState(), GameState::EndGame)
        << "the settings' resume action must not bring the ended run back";
    EXPECT_NE(OpenEndGamePopup(), nullptr);
    EXPECT_EQ(Shown("EndRoundButton"), nullptr) << "the settings dialog has gone";
}

}  // namespace
}  // namespace ringfort
