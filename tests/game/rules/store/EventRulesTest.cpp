/*
 * Exercises the event rules on a bare User: starting an occurrence, recording runs, paying reward
 * rows and unlocking. An occurrence id resets the state of one event, and RecordRun then compares
 * the wave reached with the stored progress, pays the rows in between and stores the new progress.
 * Boss and dungeon keep separate fields in the same User, so the tests also check that one does
 * not disturb the other.
 */
#include "game/rules/profile/User.h"
#include "game/rules/store/EventRules.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

TEST(EventRules, ANewOccurrenceResetsTheEventOnceAndLeavesTheOtherEventAlone) {
    User user;
    user.HasEventBossFreeJoin = false;
    user.HighestEventBossTier = 3;
    user.HighestEventBossLevels = {4, 7, 9};
    user.HighestEventDungeonLevels = {5};
    EXPECT_TRUE(EventRules::UpdateOccurrence(user, EventTypeEnum::Boss, "2027-01-02_EventBoss"));
    EXPECT_TRUE(user.HasEventBossFreeJoin);
    EXPECT_EQ(user.HighestEventBossTier, 1);
    EXPECT_EQ(user.HighestEventBossLevels, std::vector<int>{0});
    EXPECT_EQ(user.EventBossLevel, 0);
    EXPECT_EQ(user.HighestEventDungeonLevels, std::vector<int>{5});
    // Cleared by hand so that a second reset under the same id would show: the free join must not
    // come back.
    user.HasEventBossFreeJoin = false;
    EXPECT_FALSE(EventRules::UpdateOccurrence(user, EventTypeEnum::Boss, "2027-01-02_EventBoss"));
    EXPECT_FALSE(user.HasEventBossFreeJoin);
    EXPECT_FALSE(EventRules::UpdateOccurrence(user, EventTypeEnum::Boss, ""));
}

// Pays the rows between the old progress and the wave reached, capped by the last argument. With
// progress 3 and wave 25 of 10 rows, rows 4 to 10 are paid: 7 rows, 49 gems and 490 crowns.
TEST(EventRules, EachRewardRowIsPaidOnceWhenReached) {
    User user;
    EventRules::UpdateOccurrence(user, EventTypeEnum::Dungeon, "2027-01-04_EventDungeon");
    // Wave 3: rows 1..3 of tier 1 pay 10+20+30 crowns and 1+2+3 gems.
    EventPayout first = EventRules::RecordRun(user, EventTypeEnum::Dungeon, 3, 10);
    EXPECT_EQ(first.Rows, 3);
    EXPECT_EQ(first.Crowns, 60);
    EXPECT_EQ(first.Gems, 6);
    EXPECT_EQ(EventRules::Progress(user, EventTypeEnum::Dungeon), 3);
    // A worse run pays nothing and keeps the progress; a better one pays only the new rows.
    EventPayout worse = EventRules::RecordRun(user, EventTypeEnum::Dungeon, 2, 10);
    EXPECT_EQ(worse.Rows, 0);
    EXPECT_EQ(EventRules::Progress(user, EventTypeEnum::Dungeon), 3);
    EventPayout better = EventRules::RecordRun(user, EventTypeEnum::Dungeon, 25, 10);
    EXPECT_EQ(better.Rows, 7);
    EXPECT_EQ(better.Gems, 4 + 5 + 6 + 7 + 8 + 9 + 10);
    EXPECT_EQ(better.Crowns, 10 * (4 + 5 + 6 + 7 + 8 + 9 + 10));
    EXPECT_EQ(EventRules::Progress(user, EventTypeEnum::Dungeon), 10);
    EXPECT_EQ(EventRules::RecordRun(user, EventTypeEnum::Dungeon, 30, 10).Rows, 0);
}

// Entry t - 1 of the levels belongs to tier t, so {6} holds nothing for tier 2 and its progress
// reads 0. A row pays 10 crowns times tier times row: tier 2 row 4 gives 80, row 1 gives 20.
TEST(EventRules, RowsOfAHigherTierPayMoreAndAMissingEntryCountsAsZero) {
    User user;
    user.HighestEventBossTier = 2;
    user.HighestEventBossLevels = {6};
    EXPECT_EQ(EventRules::Progress(user, EventTypeEnum::Boss), 0);
    EXPECT_EQ(EventRules::RowCrowns(2, 4), 80);
    EXPECT_EQ(EventRules::RowGems(4), 4);
    EventPayout payout = EventRules::RecordRun(user, EventTypeEnum::Boss, 1, 10);
    EXPECT_EQ(payout.Crowns, 20);
    EXPECT_EQ(user.HighestEventBossLevels, (std::vector<int>{6, 1}));
}

TEST(EventRules, BothEventsUnlockAtTheUnlockWave) {
    User user;
    user.HighestWaves = {EventRules::UNLOCK_WAVE - 1};
    EXPECT_FALSE(EventRules::UpdateUnlocks(user));
    EXPECT_FALSE(user.IsBossEventUnlocked);
    user.HighestWaves = {EventRules::UNLOCK_WAVE};
    EXPECT_TRUE(EventRules::UpdateUnlocks(user));
    EXPECT_TRUE(user.IsBossEventUnlocked && user.IsDungeonEventUnlocked);
    // The result tells whether something changed, so a repeat at the same wave returns false.
    EXPECT_FALSE(EventRules::UpdateUnlocks(user));
}

}  // namespace
