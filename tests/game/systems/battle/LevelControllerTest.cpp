/*
 * Checks the clock that drives enemy waves: how many enemies a wave has, when it ends, how long
 * the rest lasts and when the number goes up. Most tests open a battle and run it for real seconds
 * to just before and just after an expected moment. Others change speed, pause, end the game or
 * feed a key to see how the clock reacts.
 */
#include "BattleClockFixture.h"

#include "engine/core/Input.h"

#include <vector>

using namespace ringfort;

// The count is 14 for wave 1 and for the values tried below it. Wave 50 rises to 47 between
// neighbours of 36, while wave 300 equals its neighbours, and the count is 100 at both 433 and
// 1000.
TEST(LevelControllerCount, EnemyCountPerWave) {
    Engine engine{1};
    LevelController* level = engine.Scenes().PersistentScene().CreateNode("L")->AddComponent<LevelController>();
    struct Case {
        int Wave, Count;
    } cases[] = {{-5, 14},  {0, 14},   {1, 14},   {10, 25},  {49, 36},  {50, 47},  {51, 36},   {100, 55},
                 {250, 68}, {299, 55}, {300, 55}, {301, 55}, {400, 88}, {432, 99}, {433, 100}, {1000, 100}};
    for (const auto& c : cases) EXPECT_EQ(level->GetEnemyCount(c.Wave), c.Count) << "wave " << c.Wave;
}

class LevelControllerTest : public BattleClockFixture {};

TEST_F(LevelControllerTest, WaveSpawnsCountMinusOneThenRestsAndTheNextWaveStarts) {
    int started = 0, completed = 0;
    auto a = LevelController::WaveStarted.Subscribe([&] { ++started; });
    auto b = LevelController::WaveCompleted.Subscribe([&] { ++completed; });
    OpenBattle();
    EXPECT_EQ(Level->CurrentWave(), 1);
    EXPECT_TRUE(Level->IsWaveActive());
    EXPECT_EQ(started, 1);
    // The two runs bracket the wave's end at about 26 s, between 25.9 and 26.1.
    RunFor(25.9);
    EXPECT_TRUE(Level->IsWaveActive());
    RunFor(0.2);
    EXPECT_FALSE(Level->IsWaveActive());
    EXPECT_TRUE(Level->IsCooldownActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Level->EnemiesReleasedInWave(), Level->GetEnemyCount(1) - 1);
    EXPECT_EQ(Level->CurrentWave(), 1);  // the number changes only after the rest
    // The rest is bracketed in the same way: it lasts about 9 s, so wave 2 starts between 34.9 and
    // 35.2 s.
    RunFor(8.8);
    EXPECT_EQ(Level->CurrentWave(), 1);
    RunFor(0.3);
    EXPECT_EQ(Level->CurrentWave(), 2);
    EXPECT_TRUE(Level->IsWaveActive());
    EXPECT_EQ(started, 2);
}

TEST_F(LevelControllerTest, BossComesOnTheFirstSpawningFrameOfEveryTenthWaveOnly) {
    // These settings must be in place before OpenBattle, which starts the first wave.
    Creative().IsEnabled = true;
    Creative().StartWaveEnabled = true;
    Creative().StartWave = 10;
    OpenBattle();
    ASSERT_EQ(Level->CurrentWave(), 10);
    // The wave starts and spawns in the same first frame of the battle.
    EXPECT_TRUE(Level->HasBossSpawned());
    EXPECT_NEAR(Level->CurrentWaveTime(), FRAME, 1e-4);
    RunFor(26.0);
    EXPECT_EQ(Level->EnemiesReleasedInWave(), Level->GetEnemyCount(10) - 1);  // regulars too
    RunFor(9.1);
    ASSERT_EQ(Level->CurrentWave(), 11);
    RunFor(5.0);
    // Five seconds into wave 11 the flag is down again, so it does not carry over from the boss
    // wave.
    EXPECT_FALSE(Level->HasBossSpawned());
}

TEST_F(LevelControllerTest, PauseFreezesTheWaveAndResumeContinuesIt) {
    OpenBattle();
    RunFor(10.0);
    float atPause = Level->CurrentWaveTime();
    int releasedAtPause = Level->EnemiesReleasedInWave();
    Game->PauseGame(true);
    // The pause outlasts a whole wave, so a clock that leaked time could not go unnoticed.
    RunFor(30.0);
    EXPECT_FLOAT_EQ(Level->CurrentWaveTime(), atPause);
    EXPECT_EQ(Level->EnemiesReleasedInWave(), releasedAtPause);
    Game->PauseGame(false);
    EXPECT_FLOAT_EQ(Level->CurrentWaveTime(), atPause);  // not restarted
    RunFor(1.0);
    EXPECT_NEAR(Level->CurrentWaveTime(), atPause + 1.0f, 0.02f);
}

TEST_F(LevelControllerTest, GameSpeedTwoRunsTheWaveInHalfTheRealTime) {
    OpenBattle();
    Economy->SetGameSpeed(2.0f);
    // A wave of 26 s takes 13 real seconds at speed 2, and the checks fall at 12.9 and 13.1.
    RunFor(12.9);
    EXPECT_TRUE(Level->IsWaveActive());
    RunFor(0.2);
    EXPECT_TRUE(Level->IsCooldownActive());
    EXPECT_EQ(Level->EnemiesReleasedInWave(), Level->GetEnemyCount(1) - 1);
}

TEST_F(LevelControllerTest, DeveloperKeyWAddsTwentyWavesOnlyInAGameStartedForDevelopment) {
    OpenBattle();
    const auto pressW = [this] {
        Input::FeedKey(Key::W, true);
        _engine.Tick(FRAME);
        // The key is released for a frame so that the next call counts as a new press.
        Input::FeedKey(Key::W, false);
        _engine.Tick(FRAME);
    };
    pressW();
    EXPECT_EQ(Level->CurrentWave(), 1) << "a player's keyboard skips no waves";
    Input::SetDeveloperKeys(true);
    pressW();
    // The switch is static and would otherwise stay on for later tests.
    Input::SetDeveloperKeys(false);
    EXPECT_EQ(Level->CurrentWave(), 21);
}

TEST_F(LevelControllerTest, EndGameStopsTheClockForGood) {
    OpenBattle();
    RunFor(3.0);
    Game->ChangeState(GameState::EndGame);
    float frozen = Level->CurrentWaveTime();
    RunFor(5.0);
    EXPECT_FLOAT_EQ(Level->CurrentWaveTime(), frozen);
}
