/*
 * Checks that profiles built for a given power level spend that power as the plan says, and that
 * the shipped wave ceilings still fit new players. Power is measured by the server's own
 * PowerLevel on the profile's JSON, so the builder is held against the code that judges real
 * profiles. Each test loads the shipped game data afresh; the last one also plays whole simulated
 * runs against the ceilings file in the same folder.
 */
#include "app/ringfort/GameProgram.h"
#include "app/ringfort/SimOptions.h"
#include "app/ringfort/SimPowerTable.h"
#include "app/ringfort/Simulator.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "server/plausibility/PowerLevel.h"
#include "server/plausibility/WaveCeilings.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ringfort;

namespace {

// Goes through JSON text and back because PowerLevel::Of takes parsed JSON, not a User.
int Power(const User& user) { return backend::PowerLevel::Of(nlohmann::json::parse(user.ToJson().dump())); }

class SimPowerTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameDataLoader::Load(GameProgram::GameDataFolder(), _resources, error)) << error;
    }
    GameResources _resources;
};

TEST_F(SimPowerTableTest, ProfilesSpendTheirPowerWithinAGroupOfTheLevelAndNeverPastIt) {
    for (SimSpendPlan plan : {SimSpendPlan::Everything, SimSpendPlan::Combat}) {
        // Kept per plan: power may stay equal from one level to the next but must not fall.
        int previous = -1;
        for (int level : {40, 45, 60, 133, 420}) {
            User profile = SimPowerTable::ProfileAt(_resources, plan, level);
            int power = Power(profile);
            EXPECT_LE(power, level) << level;
            // Strict, so the unspent rest is smaller than one group's worth of points.
            EXPECT_GT(power, level - backend::PowerLevel::GROUP_POINTS) << level;
            EXPECT_GE(power, previous) << level;
            previous = power;
        }
    }
}

TEST_F(SimPowerTableTest, ANewProfilesGroupsComeFirstAndNoLevelPassesItsCap) {
    User fresh = SimPowerTable::ProfileAt(_resources, SimSpendPlan::Everything, 40);
    EXPECT_EQ(Power(fresh), 40);
    EXPECT_EQ(fresh.UnlockedWorkshopUpgradeGroups.size(), 4u);
    for (const auto& [name, level] : fresh.WorkshopUpgradeDataLevels) EXPECT_EQ(level, 0) << name;

    User strong = SimPowerTable::ProfileAt(_resources, SimSpendPlan::Combat, 100000);
    for (const auto& upgrade : _resources.WorkshopUpgradeDatas) {
        auto level = strong.WorkshopUpgradeDataLevels.find(std::string(EnumName(upgrade.WorkshopUpgrade)));
        // An upgrade the profile has no entry for is skipped; only entries that exist are held to
        // MaxLevel.
        if (level != strong.WorkshopUpgradeDataLevels.end()) EXPECT_LE(level->second, upgrade.MaxLevel);
    }
    for (const auto& group : _resources.WorkshopUpgradeGroups) {
        // Only utility groups whose Name does not begin with "000" are checked; rfind at position
        // 0 is a prefix test.
        if (group.WorkshopCategory != WorkshopCategory::Utility || group.Name.rfind("000", 0) == 0) continue;
        EXPECT_EQ(std::count(strong.UnlockedWorkshopUpgradeGroups.begin(), strong.UnlockedWorkshopUpgradeGroups.end(),
                             group.Title),
                  0)
            << "the combat plan unlocked " << group.Title;
    }
}

TEST_F(SimPowerTableTest, TheLevelsOptionTakesRisingWholeNumbersOnly) {
    struct Case {
        const char* Levels;
        bool Accepted;
    };
    // Zero is a valid level, but equal neighbours, a falling list, a trailing comma, a minus sign
    // and words are refused.
    const Case cases[] = {{"40", true},   {"0,40,100", true}, {"40,40", false}, {"100,40", false},
                          {"40,", false}, {"-5,40", false},   {"forty", false}, {"", false}};
    for (const Case& c : cases) {
        std::string error;
        auto options = SimOptions::Parse({"--power-table", "t.json", "--power-levels", c.Levels}, error);
        EXPECT_EQ(options.has_value(), c.Accepted) << c.Levels << ": " << error;
    }
}

TEST_F(SimPowerTableTest, NewProfilesOfTodaysBalanceStayWithinTheShippedTable) {
    // A balance change that lets new players go further needs a new table, or honest players
    // would be refused: new profiles are the most common and the quickest to check.
    std::string error;
    auto table = backend::WaveCeilings::Load((GameProgram::GameDataFolder() / "wave_ceilings.json").string(), error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->Levels().front().PowerLevel, 40);
    // Without a ceiling for level 40 this becomes 0, so a run that reaches wave 1 fails the test
    // instead of passing unchecked.
    int mostPlausible = table->MostPlausible(40).value_or(0);
    SimOptions options;
    options.Runs = 3;
    options.Jobs = 3;
    for (const SimRunResult& run : Simulator(options, _resources).PlayAll()) {
        // A run that ended for another reason would not show how far the profile can get.
        EXPECT_TRUE(run.BaseDied) << run.Seed;
        EXPECT_LE(run.WaveReached, mostPlausible) << run.Seed;
    }
}

}  // namespace
