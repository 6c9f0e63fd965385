#include "app/ringfort/GameProgram.h"
#include "app/ringfort/SimCareer.h"
#include "app/ringfort/Simulator.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ringfort;

namespace {

SimRunResult PlayFirstWave(const GameResources& resources, unsigned seed, SimPolicy policy) {
    SimOptions options;
    options.MaxWaves = 1;
    options.Policy = policy;
    return Simulator(options, resources).PlayOne(seed);
}

}  // namespace

class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameDataLoader::Load(GameProgram::GameDataFolder(), _resources, error)) << error;
    }
    GameResources _resources;
};

TEST_F(SimulatorTest, SameSeedPlaysTheSameRun) {
    SimRunResult a = PlayFirstWave(_resources, 7, SimPolicy::Cheapest);
    SimRunResult b = PlayFirstWave(_resources, 7, SimPolicy::Cheapest);
    EXPECT_EQ(a.Frames, b.Frames);
    EXPECT_EQ(a.KillsByUnitId, b.KillsByUnitId);
    EXPECT_EQ(a.CashPerWave, b.CashPerWave);
    EXPECT_EQ(a.CrownsPerWave, b.CrownsPerWave);
    EXPECT_EQ(a.PeakEnemies, b.PeakEnemies);
}

TEST_F(SimulatorTest, FirstWaveIsPlayedThroughAndReported) {
    SimRunResult r = PlayFirstWave(_resources, 3, SimPolicy::None);
    EXPECT_EQ(r.WaveReached, 2);  // stopped once wave 1 was over
    EXPECT_FALSE(r.BaseDied);
    ASSERT_EQ(r.CashPerWave.size(), 1u);
    EXPECT_GT(r.CashPerWave[0], 0.0);
    int kills = 0;
    for (const auto& [unitId, count] : r.KillsByUnitId) kills += count;
    EXPECT_GT(kills, 0);
    EXPECT_GT(r.PeakEnemies, 0);
    EXPECT_GT(r.FrameMeanMicros, 0.0);
    EXPECT_LE(r.FrameP50Micros, r.FrameP99Micros);
    EXPECT_LE(r.FrameP99Micros, r.FrameMaxMicros);
    // 26 s of spawning and 9 s of rest at 60 frames a second
    EXPECT_NEAR(static_cast<double>(r.Frames), 35.0 * 60.0, 3.0);
}

namespace {

// Everything a run reports about the battle (not its timings).
void ExpectSameBattle(const SimRunResult& a, const SimRunResult& b) {
    EXPECT_EQ(a.Seed, b.Seed);
    EXPECT_EQ(a.WaveReached, b.WaveReached);
    EXPECT_EQ(a.GameTime, b.GameTime);
    EXPECT_EQ(a.Frames, b.Frames);
    EXPECT_EQ(a.BaseDied, b.BaseDied);
    EXPECT_EQ(a.KillsByUnitId, b.KillsByUnitId);
    EXPECT_EQ(a.RunLevels, b.RunLevels);
    EXPECT_EQ(a.CashPerWave, b.CashPerWave);
    EXPECT_EQ(a.CrownsPerWave, b.CrownsPerWave);
    EXPECT_EQ(a.BaseHealthPerWave, b.BaseHealthPerWave);
    EXPECT_EQ(a.PeakEnemies, b.PeakEnemies);
    EXPECT_EQ(a.PeakUnits, b.PeakUnits);
    EXPECT_EQ(a.PeakProjectiles, b.PeakProjectiles);
}

}  // namespace

TEST_F(SimulatorTest, RunsOnFourThreadsMatchTheSerialRunsSeedBySeed) {
    // More runs than threads, so threads play a run after another one, and seeds that differ,
    // so results handed back out of order would show.
    SimOptions options;
    options.Runs = 6;
    options.Seed = 11;
    options.MaxWaves = 2;
    options.Policy = SimPolicy::Cheapest;
    options.Jobs = 1;
    std::vector<SimRunResult> serial = Simulator(options, _resources).PlayAll();
    options.Jobs = 4;
    std::vector<SimRunResult> parallel = Simulator(options, _resources).PlayAll();
    ASSERT_EQ(serial.size(), 6u);
    ASSERT_EQ(parallel.size(), 6u);
    for (std::size_t i = 0; i < serial.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(serial[i].Seed, options.Seed + i);
        ExpectSameBattle(serial[i], parallel[i]);
    }
    EXPECT_NE(serial[0].CashPerWave, serial[1].CashPerWave);  // the seeds do play different runs
}

namespace {

// Two runs of two waves each as one career; the gems each run brought.
std::vector<int> CareerGems(const GameResources& resources, const char* policy) {
    SimOptions options;
    options.MaxWaves = 2;
    options.Career = 2;
    std::vector<int> gems;
    for (const SimCareerRun& run : SimCareer(*SimCareerPolicy::FromName(policy), 1, options, resources).Play().Runs)
        gems.push_back(run.Battle.GemsEarned);
    return gems;
}

}  // namespace

TEST_F(SimulatorTest, ACareerThatWatchesVideosTakesTheGiftItsVideosAndTheBattleOffers) {
    // The first visit takes the gift (5) and both gem videos (15 each); every run of more than a
    // minute takes the battle offer (5). The day's window is still open for the second run.
    EXPECT_EQ(CareerGems(_resources, "workshop-videos"), (std::vector<int>{5 + 2 * 15 + 5, 5}));
    EXPECT_EQ(CareerGems(_resources, "balanced-videos"), (std::vector<int>{5 + 2 * 15 + 5, 5}));
    EXPECT_EQ(CareerGems(_resources, "workshop"), (std::vector<int>{0, 0}));
}

TEST_F(SimulatorTest, UnseenPresentationPlaysTheSameBattle) {
    // The simulator skips laying out and animating the UI nobody sees; the battle must not notice.
    for (SimPolicy policy : {SimPolicy::Cheapest, SimPolicy::Balanced}) {
        SimOptions options;
        options.MaxWaves = 3;
        options.Policy = policy;
        SimRunResult unseen = Simulator(options, _resources).PlayOne(5);
        options.ShowPresentation = true;
        SimRunResult shown = Simulator(options, _resources).PlayOne(5);
        SCOPED_TRACE(SimOptions::PolicyName(policy));
        ExpectSameBattle(unseen, shown);
        EXPECT_EQ(unseen.CrownsEarned, shown.CrownsEarned);
        EXPECT_EQ(unseen.GemsEarned, shown.GemsEarned);
    }
}
