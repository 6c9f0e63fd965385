/*
 * Checks the pay for time spent away: a share of the recent crowns per battle minute, times the
 * minutes away, up to a limit. Settle takes the rule, the saved record, the present time and the
 * limit as plain values, so clock changes can be tried without a real clock. CrownsPerBattleMinute
 * supplies the rate, and CapSeconds raises the limit by the research level. The three are tested
 * apart, so a wrong sum can be traced to its part.
 */
#include "game/rules/profile/OfflineEarnings.h"

#include "game/rules/profile/OfflineEarningsRecord.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/records/OfflineEarningsData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace ringfort {
namespace {

// Large enough to be a realistic time, yet 347,483,647 seconds below INT_MAX, so adding the 72
// hours used below cannot overflow an int.
constexpr int SEEN = 1'800'000'000;
constexpr int HOUR = 3600;

// The limit is 2 hours, plus 1 hour for each unit of research, and at most 24 hours. Less than 60
// seconds away pays nothing.
OfflineEarningsData Rule() {
    OfflineEarningsData rule;
    rule.Share = 0.1f;
    rule.BaseCapSeconds = 2 * HOUR;
    rule.CapResearchSeconds = HOUR;
    rule.MostCapSeconds = 24 * HOUR;
    rule.RecentBattleMinutes = 30;
    rule.MinimumBattleSeconds = 60;
    rule.MinimumAwaySeconds = 60;
    return rule;
}

OfflineEarningsRecord Record(int lastSeen, std::vector<OfflineEarningsRecord::Minute> minutes) {
    OfflineEarningsRecord record;
    record.LastSeenTime = lastSeen;
    record.Minutes = std::move(minutes);
    return record;
}

// The cases fill these fields by position, so their order must match. Away is the time since last
// seen, never below 0, and Paid is the part of it that earns.
struct SettleCase {
    const char* Name;
    OfflineEarningsRecord Record;
    int Now;
    int Cap;
    int Away;
    int Paid;
    double Crowns;
};

TEST(OfflineEarningsTest, SettlingPaysAShareOfTheRecentRateForTheTimeAwayUpToTheLimit) {
    // 30 crowns a battle minute: each minute away pays 0.1 of that, 3 crowns.
    const std::vector<OfflineEarningsRecord::Minute> steady = {{BigNumber(30), 60.0f}, {BigNumber(30), 60.0f}};
    // An hour away pays 60 minutes at 3 crowns, so 180. Seven crowns a minute give 0.7 for one
    // minute, which is rounded down to 0, and 2.1 for three, which pays 2. At 59 seconds the time
    // away is still reported, though none of it is paid.
    const SettleCase cases[] = {
        {"an hour away", Record(SEEN, steady), SEEN + HOUR, 2 * HOUR, HOUR, HOUR, 180},
        {"no battle yet pays nothing", Record(SEEN, {}), SEEN + HOUR, 2 * HOUR, HOUR, HOUR, 0},
        {"three days away stops at the limit", Record(SEEN, steady), SEEN + 72 * HOUR, 2 * HOUR, 72 * HOUR, 2 * HOUR,
         360},
        {"a raised limit pays on", Record(SEEN, steady), SEEN + 72 * HOUR, 4 * HOUR, 72 * HOUR, 4 * HOUR, 720},
        {"a clock far forward is held to the limit", Record(SEEN, steady), INT_MAX, 2 * HOUR, INT_MAX - SEEN, 2 * HOUR,
         360},
        {"a clock set back pays nothing", Record(SEEN, steady), SEEN - 5 * HOUR, 2 * HOUR, 0, 0, 0},
        {"the same moment pays nothing", Record(SEEN, steady), SEEN, 2 * HOUR, 0, 0, 0},
        {"a profile never seen pays nothing", Record(-1, steady), SEEN, 2 * HOUR, 0, 0, 0},
        {"a short absence pays nothing", Record(SEEN, steady), SEEN + 59, 2 * HOUR, 59, 0, 0},
        {"the shortest absence that pays", Record(SEEN, steady), SEEN + 60, 2 * HOUR, 60, 60, 3},
        // 10 crowns in the first 10 s count as 10 a minute, not 60: the rate needs a minute of battle.
        {"a lucky first frames' rate is spread", Record(SEEN, {{BigNumber(10), 10.0f}}), SEEN + 600, 2 * HOUR, 600, 600,
         10},
        {"part crowns are kept back", Record(SEEN, {{BigNumber(7), 60.0f}}), SEEN + 60, 2 * HOUR, 60, 60, 0},
        {"three minutes of 7 pay 2", Record(SEEN, {{BigNumber(7), 60.0f}}), SEEN + 180, 2 * HOUR, 180, 180, 2},
    };
    for (const SettleCase& c : cases) {
        OfflineEarningsResult result = OfflineEarnings::Settle(Rule(), c.Record, c.Now, c.Cap);
        EXPECT_EQ(result.AwaySeconds, c.Away) << c.Name;
        EXPECT_EQ(result.PaidSeconds, c.Paid) << c.Name;
        EXPECT_EQ(result.CapSeconds, c.Cap) << c.Name;
        EXPECT_EQ(result.Crowns, BigNumber(c.Crowns)) << c.Name << ": " << result.Crowns;
        EXPECT_FALSE(result.Crowns.IsNegative()) << c.Name;
        // Time away exactly equal to the limit does not count as capped, because nothing was lost
        // to it.
        EXPECT_EQ(result.IsCapped(), c.Away > c.Cap) << c.Name;
    }
}

TEST(OfflineEarningsTest, TheRateIsTheRecentCrownsPerBattleMinute) {
    struct Case {
        std::vector<OfflineEarningsRecord::Minute> Minutes;
        double PerMinute;
    };
    // The sums are divided, not the single rates averaged: 30 crowns in 60 seconds and 15 in 30
    // make 45 in 90, or 30 a minute. Less than the minimum battle time is divided as if it were
    // the full minimum.
    const Case cases[] = {
        {{}, 0},
        {{{BigNumber(30), 60.0f}}, 30},
        {{{BigNumber(30), 60.0f}, {BigNumber(90), 60.0f}}, 60},
        {{{BigNumber(30), 60.0f}, {BigNumber(15), 30.0f}}, 30},
        {{{BigNumber(12), 30.0f}}, 12},  // half a minute is spread over the rule's minute
        {{{BigNumber(0), 60.0f}}, 0},
    };
    for (const Case& c : cases) {
        BigNumber rate = OfflineEarnings::CrownsPerBattleMinute(Rule(), Record(SEEN, c.Minutes));
        EXPECT_NEAR(rate.ToDouble(), c.PerMinute, 1e-9) << c.Minutes.size() << " minutes";
    }
    // Large incomes stay exact in the game's big numbers.
    BigNumber huge = BigNumber::FromParts(3.0, 400);
    // 3E400 is beyond the range of a double, so any step through one would turn it into infinity.
    BigNumber rate = OfflineEarnings::CrownsPerBattleMinute(Rule(), Record(SEEN, {{huge, 60.0f}}));
    EXPECT_EQ(rate, huge);
}

TEST(OfflineEarningsTest, ResearchRaisesTheLimitInItsStepsUpToTheMost) {
    struct Case {
        float Research;
        int Cap;
    };
    // 2.5 units add two and a half hours to the base of two, and 22 reach the 24-hour limit
    // exactly. Infinity gives the base limit like NaN and negative values, not the highest one.
    const Case cases[] = {
        {0.0f, 2 * HOUR},  {1.0f, 3 * HOUR}, {2.5f, 4 * HOUR + HOUR / 2}, {22.0f, 24 * HOUR}, {100.0f, 24 * HOUR},
        {-3.0f, 2 * HOUR}, {NAN, 2 * HOUR},  {INFINITY, 2 * HOUR},
    };
    for (const Case& c : cases) EXPECT_EQ(OfflineEarnings::CapSeconds(Rule(), c.Research), c.Cap) << c.Research;
}

TEST(OfflineEarningsTest, TheLimitReadsTheResearchLevelTheProfileHolds) {
    GameResources resources;
    ResearchData research;
    research.ResearchType = ResearchType::OfflineEarningsCap;
    // Base 0 with growth and exponent 1 makes the research's value equal its level, so level 3
    // adds 3 hours to the base of 2.
    research.ValuePolynomialData.Base = 0.0f;
    research.ValuePolynomialData.GrowthRate = 1.0f;
    research.ValuePolynomialData.Exponent = 1.0f;
    resources.ResearchDatas.push_back(research);
    std::string error;
    // The tables must be built after the research has been added, or looking it up by type would
    // not find it.
    ASSERT_TRUE(resources.BuildLookupTables(error)) << error;

    User user;
    EXPECT_EQ(OfflineEarnings::CapSeconds(Rule(), user, resources), 2 * HOUR);
    user.ResearchLevels["OfflineEarningsCap"] = 3;
    EXPECT_EQ(OfflineEarnings::CapSeconds(Rule(), user, resources), 5 * HOUR);
    // Another research's level raises nothing.
    user.ResearchLevels = {{"Damage", 9}};
    EXPECT_EQ(OfflineEarnings::CapSeconds(Rule(), user, resources), 2 * HOUR);
}

}  // namespace
}  // namespace ringfort
