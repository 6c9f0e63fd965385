#include "app/ringfort/GameProgram.h"
#include "app/ringfort/Simulator.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"

#include <gtest/gtest.h>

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
