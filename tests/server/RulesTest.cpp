/*
 * Exercises the rules that need neither a server nor a database: input checks, score hashes, the
 * tournament calendar, ranking and prizes, UTC dates and the standings cache. Times are passed in
 * as numbers, so the results do not depend on when the tests run. Most tests walk a table whose
 * rows sit on either side of a limit. The settlement tests build a tournament record by hand, rank
 * it through Standings and then compare what Settle pays and whom it moves.
 */
#include <gtest/gtest.h>

#include "server/auth/EmailRules.h"
#include "server/core/UtcDateTime.h"
#include "server/functions/NicknameRules.h"
#include "server/functions/ScoreHash.h"
#include "server/functions/TournamentCache.h"
#include "server/functions/TournamentRules.h"
#include "server/functions/TournamentSchedule.h"

using namespace backend;

TEST(EmailRules, MatchesTheGamesSignUpRule) {
    struct Case {
        const char* Email;
        bool Valid;
    };
    const Case cases[] = {
        {"a@b.co", true},          {"first.last+tag@my-host.example.org", true},
        {"x_y%z@domain.io", true}, {"a@b.c", false},
        {"a@b.c1", false},         {"@b.co", false},
        {"a@.co", false},          {"a@b", false},
        {"a b@c.de", false},       {"a@b@c.de", false},
        {"a@b_c.de", false},       {"", false},
        {"ä@b.de", false},
    };
    for (const auto& c : cases) EXPECT_EQ(EmailRules::IsValid(c.Email), c.Valid) << c.Email;
    // Well formed apart from its length of 255 characters.
    EXPECT_FALSE(EmailRules::IsValid(std::string(250, 'a') + "@b.de"));
    EXPECT_EQ(EmailRules::Normalize("MiXeD@Example.COM"), "mixed@example.com");
}

TEST(NicknameRules, LettersAndDigitsThreeToSixteen) {
    struct Case {
        const char* Name;
        bool Valid;
    };
    // The two alphabet rows are 16 and 17 characters long, the last accepted length and the first
    // refused one. Zoë has three letters, but ë is not an ASCII letter.
    const Case cases[] = {{"Player", true},
                          {"abc", true},
                          {"A1b2C3", true},
                          {"ab", false},
                          {"", false},
                          {"a_b", false},
                          {"with space", false},
                          {"Zoë", false},
                          {"abcdefghijklmnop", true},
                          {"abcdefghijklmnopq", false},
                          {"1; DROP", false}};
    for (const auto& c : cases) EXPECT_EQ(NicknameRules::IsValid(c.Name), c.Valid) << c.Name;
}

TEST(ScoreHash, PrefixThenSaltThenUserThenPoint) {
    ScoreHash hash("Prefix7");
    // SHA-256 of "Prefix7" "42" "user" "17", computed independently.
    EXPECT_EQ(hash.Compute("42", "user", 17), "b81aa0517e337ac9964faf8265e9dcca96009d6d95b695797fb6103e56110a5d");
    EXPECT_TRUE(hash.Matches(hash.Compute("42", "user", 17), "42", "user", 17));
    EXPECT_FALSE(hash.Matches(hash.Compute("42", "user", 17), "42", "user", 18));
    EXPECT_FALSE(hash.Matches(hash.Compute("42", "user", 17), "43", "user", 17));
    // Compute hashes whatever salt it is given, so here and in the next two checks the hash itself
    // is right. Matches refuses because of the salt's form: too long, signed or empty.
    EXPECT_FALSE(hash.Matches(hash.Compute("12345678901", "user", 1), "12345678901", "user", 1));  // 11-digit salt
    EXPECT_FALSE(hash.Matches(hash.Compute("-1", "user", 1), "-1", "user", 1));
    EXPECT_FALSE(hash.Matches(hash.Compute("", "user", 1), "", "user", 1));
}

TEST(TournamentSchedule, FinishIsTheNextTournamentDaysMidnight) {
    constexpr int64_t WEDNESDAY = 1798588800;  // 2026-12-30 00:00 UTC
    constexpr int64_t DAY = 86400;
    struct Case {
        int64_t Now;
        int64_t Finish;
        int Day;
    };
    // Tournament days are Wednesday (3) and Saturday (6). A moment exactly at a tournament day's
    // midnight belongs to the next tournament: Saturday 00:00 finishes on the following Wednesday,
    // four days on, while one second before Wednesday still finishes that Wednesday.
    const Case cases[] = {
        {WEDNESDAY, WEDNESDAY + 3 * DAY, 3},
        {WEDNESDAY + DAY - 1, WEDNESDAY + 3 * DAY, 3},
        {WEDNESDAY + 3 * DAY, WEDNESDAY + 7 * DAY, 6},
        {WEDNESDAY + 3 * DAY + 80000, WEDNESDAY + 7 * DAY, 6},
        {WEDNESDAY - 1, WEDNESDAY, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentSchedule::FinishTimeFor(c.Now), c.Finish) << c.Now;
        EXPECT_EQ(TournamentSchedule::DayOfWeek(c.Now), c.Day) << c.Now;
    }
}

TEST(TournamentRules, PromotionOrdersAndStandings) {
    EXPECT_EQ(TournamentRules::PromotionOrder(0), 8);
    EXPECT_EQ(TournamentRules::PromotionOrder(1), 7);
    EXPECT_EQ(TournamentRules::PromotionOrder(2), 6);
    EXPECT_EQ(TournamentRules::PromotionOrder(3), 6);
    EXPECT_FALSE(TournamentRules::PromotionOrder(4).has_value());
    // League 4 is the top one. The fields are user, nickname, point, badge and join order; b and c
    // tie on 9 points, so b goes first for having joined second rather than third.
    TournamentRecord t{"t", 4, 0, {{"a", "", 3, -1, 1}, {"b", "", 9, -1, 2}, {"c", "", 9, -1, 3}, {"d", "", 0, -1, 4}}};
    auto standings = TournamentRules::Standings(t);
    EXPECT_EQ(standings[0].UserId, "b");
    EXPECT_EQ(standings[1].UserId, "c");
    EXPECT_EQ(standings[2].UserId, "a");
    // The top league promotes nobody; its idle member drops to league 3.
    auto settlement = TournamentRules::Settle(t);
    // Members who stay in their league are left out of NewLeagues, so d is the single entry.
    ASSERT_EQ(settlement.NewLeagues.size(), 1u);
    EXPECT_EQ(settlement.NewLeagues[0], (std::pair<std::string, int>{"d", 3}));
}

TEST(TournamentRules, EqualPointsRankTheEarlierScoreFirstThenTheEarlierJoin) {
    // Fields: user, nickname, point, badge, join order, scored at.
    TournamentRecord t{"t",
                       0,
                       0,
                       {{"a", "", 41, -1, 1, 500},
                        {"b", "", 41, -1, 2, 300},
                        {"c", "", 0, -1, 3, 0},
                        {"d", "", 0, -1, 4, 0},
                        {"e", "", 41, -1, 5, 300}}};
    std::vector<std::string> order;
    for (const auto& member : TournamentRules::Standings(t)) order.push_back(member.UserId);
    // Among the three with 41 points, b and e scored at 300 and a at 500, so a comes last although
    // it joined first. Join order then puts b (2) before e (5), and likewise c before d, who have
    // no points.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    auto settlement = TournamentRules::Settle(t);
    ASSERT_EQ(settlement.Results.size(), 5u);
    std::vector<int> ranks;
    for (const auto& result : settlement.Results) ranks.push_back(result.Rank);
    // Ties are always broken, so no rank is shared or skipped.
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(settlement.Results[0].UserId, "b");
    EXPECT_EQ(settlement.Results[0].PrizeGem, 100);
    EXPECT_EQ(settlement.Results[1].PrizeGem, 75);
    EXPECT_EQ(settlement.Results[3].PrizeGem, 0);  // never reported a score: no prize
}

TEST(TournamentRules, PrizesAndPromotionByLeagueAndRank) {
    struct Case {
        int League, Rank, Point, Gem, Potion;
        bool Promoted;
    };
    // Rows are league, rank, points, gems, potion and promotion. Ranks 8 and 9 in league 0 and
    // ranks 6 and 7 in league 3 straddle the promotion limit. Zero points earn nothing even at
    // rank 1, and league 5 does not exist, so it gives no prize and no promotion.
    const Case cases[] = {
        {0, 1, 10, 100, 16000, true},  {0, 8, 10, 40, 7200, true},  {0, 9, 10, 30, 5600, false},
        {2, 13, 3, 40, 6400, false},   {3, 6, 3, 200, 15600, true}, {3, 7, 3, 150, 13200, false},
        {4, 1, 99, 600, 24000, false}, {4, 23, 1, 75, 8000, false}, {4, 40, 1, 75, 8000, false},
        {1, 22, 1, 20, 2800, false},   {0, 1, 0, 0, 0, false},      {5, 1, 10, 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentRules::GemPrize(c.League, c.Rank, c.Point), c.Gem) << c.League << " " << c.Rank;
        EXPECT_EQ(TournamentRules::PotionPrize(c.League, c.Rank, c.Point), c.Potion) << c.League << " " << c.Rank;
        EXPECT_EQ(TournamentRules::IsPromoted(c.League, c.Rank, c.Point), c.Promoted) << c.League << " " << c.Rank;
    }
}

TEST(UtcDateTime, CalendarFields) {
    struct Case {
        int64_t Millis;
        int Year, Month, Day, Hour, Minute, Second, Milli, Weekday;
    };
    // Weekdays count from Sunday as 0, so the epoch, a Thursday, is 4. The third row adds 1 h 2
    // min 3.456 s to 10:00. The row with -1 needs rounding down rather than towards zero,
    // otherwise it would land in 1970 instead of the last millisecond of 1969.
    const Case cases[] = {
        {0, 1970, 1, 1, 0, 0, 0, 0, 4},
        {951782400000 + 123, 2000, 2, 29, 0, 0, 0, 123, 2},
        {1798624800000 + 3723456, 2026, 12, 30, 11, 2, 3, 456, 3},
        {4102444799999, 2099, 12, 31, 23, 59, 59, 999, 4},
        {-1, 1969, 12, 31, 23, 59, 59, 999, 3},
    };
    for (const auto& c : cases) {
        UtcDateTime t = UtcDateTime::FromMillis(c.Millis);
        EXPECT_EQ(t.Year, c.Year) << c.Millis;
        EXPECT_EQ(t.Month, c.Month) << c.Millis;
        EXPECT_EQ(t.Day, c.Day) << c.Millis;
        EXPECT_EQ(t.Hour, c.Hour) << c.Millis;
        EXPECT_EQ(t.Minute, c.Minute) << c.Millis;
        EXPECT_EQ(t.Second, c.Second) << c.Millis;
        EXPECT_EQ(t.Millisecond, c.Milli) << c.Millis;
        EXPECT_EQ(t.DayOfWeek, c.Weekday) << c.Millis;
    }
}

TEST(TournamentCache, FreshEntriesOnlyAndInvalidation) {
    TournamentCache cache(1000);
    auto record = std::make_shared<const TournamentRecord>(TournamentRecord{"t1", 0, 0, {}});
    // The entry is dated 5000 and may live 1000 ms, so 5999 is its last fresh millisecond.
    cache.Store("t1", {record, std::make_shared<const std::string>("{}"), 5000}, cache.Stamp("t1"));
    TournamentCache::Entry entry;
    EXPECT_TRUE(cache.Find("t1", 5999, entry));
    EXPECT_EQ(entry.Record->TournamentId, "t1");
    EXPECT_FALSE(cache.Find("t1", 6000, entry));  // expired
    EXPECT_FALSE(cache.Find("t1", 4999, entry));  // clock went back: do not trust it
    EXPECT_FALSE(cache.Find("t2", 5500, entry));
    cache.Invalidate("t1");
    EXPECT_FALSE(cache.Find("t1", 5500, entry));
    // A read that began before an invalidation must not be cached.
    uint64_t before = cache.Stamp("t1");
    cache.Invalidate("t1");
    cache.Store("t1", {record, nullptr, 5000}, before);
    EXPECT_FALSE(cache.Find("t1", 5500, entry));
    // An age of zero turns caching off: even a lookup at the very millisecond of the store finds
    // nothing.
    TournamentCache off(0);
    off.Store("t1", {record, nullptr, 5000}, off.Stamp("t1"));
    EXPECT_FALSE(off.Find("t1", 5000, entry));
}
