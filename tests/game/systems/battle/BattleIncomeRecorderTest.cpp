/*
 * Checks how battle time and income reach the profile's offline earnings record. Each Record call
 * passes elapsed seconds and the run's crown total; the recorder adds the rise since the previous
 * call and keeps only recent minutes.
 */
#include "game/systems/battle/BattleIncomeRecorder.h"

#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/profile/UserController.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

class BattleIncomeRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _resources.OfflineEarnings.RecentBattleMinutes = 2;
        // The first source is null because the tests pass seconds and totals to Record themselves.
        _recorder.SetSources(nullptr, &_users, &_resources);
    }
    const OfflineEarningsRecord& Record() { return _users.GetUser()->OfflineEarnings; }

    GameResources _resources;
    UserController _users;
    BattleIncomeRecorder _recorder;
};

TEST_F(BattleIncomeRecorderTest, EachFrameAddsItsBattleSecondsAndTheCrownsEarnedInIt) {
    // A resumed run arrives with 500 crowns earned before: they are not this battle's income.
    _recorder.Record(0.5, BigNumber(500));
    EXPECT_EQ(Record().RecentCrowns(), BigNumber(0));
    EXPECT_DOUBLE_EQ(Record().RecentSeconds(), 0.5);
    // The rises are 0, 12 and 8, which makes 20. The first call's 0.5 s still counts, giving 4 s
    // in all.
    _recorder.Record(0.5, BigNumber(500));
    _recorder.Record(1.0, BigNumber(512));
    _recorder.Record(2.0, BigNumber(520));
    EXPECT_EQ(Record().RecentCrowns(), BigNumber(20));
    EXPECT_DOUBLE_EQ(Record().RecentSeconds(), 4.0);
}

// The rises are 40 and 6. The drop from 40 to 0 adds nothing and becomes the new starting point,
// hence 46.
TEST_F(BattleIncomeRecorderTest, ANewRunStartingFromZeroCountsNoLoss) {
    _recorder.Record(1.0, BigNumber(0));
    _recorder.Record(1.0, BigNumber(40));
    _recorder.Record(1.0, BigNumber(0));
    _recorder.Record(1.0, BigNumber(6));
    EXPECT_EQ(Record().RecentCrowns(), BigNumber(46));
}

TEST_F(BattleIncomeRecorderTest, OnlyTheRulesWindowOfRecentMinutesIsKept) {
    // Sets the starting total without using up any time, so the first full minute counts its 10
    // crowns.
    _recorder.Record(0.0, BigNumber(0));
    for (int minute = 1; minute <= 4; ++minute) _recorder.Record(60.0, BigNumber(10.0 * minute));
    // The window is two minutes: the last two minutes earned 10 each.
    EXPECT_EQ(Record().Minutes.size(), 2u);
    EXPECT_EQ(Record().RecentCrowns(), BigNumber(20));
    EXPECT_DOUBLE_EQ(Record().RecentSeconds(), 120.0);
}

}  // namespace
}  // namespace ringfort
