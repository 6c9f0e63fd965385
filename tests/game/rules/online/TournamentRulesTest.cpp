/*
 * Checks the tournament calendar, the league and prize tables, and the standings list built from a
 * backend answer. Times are Unix seconds in UTC, counted from a known Wednesday midnight. The
 * standings tests build an answer, usually with Players, and pass it with a description of the
 * local player to TournamentStandings::Lines. That call sorts by points, marks the player's row
 * and, where the league promotes, puts in a divider row, which shifts the indexes of the rows
 * after it.
 */
#include "game/screens/online/TournamentPrizeElementUI.h"
#include "game/rules/online/TournamentRules.h"
#include "game/rules/online/TournamentStandings.h"
#include "game/rules/profile/User.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

constexpr int WEDNESDAY_MIDNIGHT = 1798588800;  // 2026-12-30 00:00 UTC
constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;
constexpr int SATURDAY_MIDNIGHT = WEDNESDAY_MIDNIGHT + 3 * DAY;

TEST(TournamentRules, JoinableOnWednesdayAndSaturdayUntilHalfPastEleven) {
    struct Case {
        int Now;
        bool Joinable;
    };
    // The closing time is inclusive: 23:30:00 still joins and 23:30:01 does not. The day opens at
    // midnight exactly, so the second before it still belongs to Tuesday.
    for (Case c : {Case{WEDNESDAY_MIDNIGHT, true}, Case{WEDNESDAY_MIDNIGHT + 10 * HOUR, true},
                   Case{WEDNESDAY_MIDNIGHT + 23 * HOUR + 30 * 60, true},
                   Case{WEDNESDAY_MIDNIGHT + 23 * HOUR + 30 * 60 + 1, false}, Case{WEDNESDAY_MIDNIGHT - 1, false},
                   Case{WEDNESDAY_MIDNIGHT + DAY, false}, Case{SATURDAY_MIDNIGHT + 23 * HOUR + 29 * 60, true},
                   Case{SATURDAY_MIDNIGHT + 23 * HOUR + 31 * 60, false}, Case{SATURDAY_MIDNIGHT + DAY, false}}) {
        EXPECT_EQ(TournamentRules::IsTournamentJoinable(c.Now), c.Joinable) << c.Now;
    }
}

TEST(TournamentRules, NextInCountsToTheNextTournamentDay) {
    struct Case {
        int Now;
        const char* Text;
    };
    // Hours are rounded down and a part that is zero is left out: 13 h 30 min gives 13h, and
    // exactly two days gives 2d with no hours. Sunday 01:00 is 71 hours before Wednesday, so 2d
    // 23h. On a tournament day no time is shown, even once joining has closed.
    for (Case c : {Case{WEDNESDAY_MIDNIGHT - 2 * HOUR, "Next In\n2h "},             // Tuesday 22:00
                   Case{SATURDAY_MIDNIGHT - 13 * HOUR - 30 * 60, "Next In\n13h "},  // Friday 10:30
                   Case{WEDNESDAY_MIDNIGHT + 10 * HOUR, "Next In\n"},               // on the day
                   Case{SATURDAY_MIDNIGHT + 23 * HOUR + 31 * 60, "Next In\n"},      // still Saturday
                   Case{SATURDAY_MIDNIGHT + DAY + HOUR, "Next In\n2d 23h "},        // Sunday 01:00
                   Case{WEDNESDAY_MIDNIGHT + DAY, "Next In\n2d "}}) {               // Thursday 00:00
        EXPECT_EQ(TournamentRules::NextInText(c.Now), c.Text) << c.Now;
    }
}

TEST(TournamentRules, StatusOfAJoinedTournament) {
    const int server = WEDNESDAY_MIDNIGHT;
    // The status depends on the finish time minus the server time: 14 days or more is stale, from
    // one second up to just under 14 days is running, and zero or less has ended.
    EXPECT_EQ(TournamentRules::GetTournamentStatus(server + 14 * DAY, server), TournamentRules::Stale);
    EXPECT_EQ(TournamentRules::GetTournamentStatus(server + 14 * DAY - 1, server), TournamentRules::Running);
    EXPECT_EQ(TournamentRules::GetTournamentStatus(server, server), TournamentRules::Ended);
    EXPECT_EQ(TournamentRules::GetTournamentStatus(server - 5, server), TournamentRules::Ended);
    // A finish time of -1 is what a reset leaves behind, and it is not active even at server time
    // 0.
    EXPECT_FALSE(TournamentRules::IsTournamentActive(-1, 0));
    EXPECT_TRUE(TournamentRules::IsTournamentActive(server + 1, server));
    EXPECT_FALSE(TournamentRules::IsTournamentActive(server, server));
}

TEST(TournamentRules, PromotionByLeague) {
    struct Case {
        int League;
        int Rank;
        bool Promoted;
    };
    // The last promoted rank is 8 in league 0, 7 in league 1 and 6 in leagues 2 and 3. League 4 is
    // the top one and promotes nobody.
    for (Case c : {Case{0, 8, true}, Case{0, 9, false}, Case{1, 7, true}, Case{1, 8, false}, Case{2, 6, true},
                   Case{3, 6, true}, Case{3, 7, false}, Case{4, 1, false}, Case{5, 1, false}, Case{-1, 1, false}}) {
        std::optional<int> order = TournamentRules::GetPromotionOrder(c.League);
        // An empty order means no promotion, so the top league and league numbers out of range
        // take the same path.
        EXPECT_EQ(order && c.Rank <= *order, c.Promoted) << c.League << " " << c.Rank;
    }
    EXPECT_EQ(TournamentRules::GetLeagueName(3), "Champion League");
    EXPECT_EQ(TournamentRules::GetLeagueName(5), "");
}

TEST(TournamentRules, PrizeByRank) {
    struct Case {
        int League;
        int Rank;
        int Gems;
        int Potions;
    };
    // The cases sit on row edges: in league 1, rank 4 still earns 100 gems but rank 5 earns 75,
    // and in league 3, ranks 16 and 22 share one row.
    for (Case c : {Case{2, 13, 40, 6400}, Case{4, 23, 75, 8000}, Case{0, 1, 100, 16000}, Case{0, 2, 75, 13600},
                   Case{1, 4, 100, 14000}, Case{1, 5, 75, 11600}, Case{3, 12, 75, 10000}, Case{3, 10, 100, 11600},
                   Case{3, 16, 40, 6800}, Case{3, 22, 40, 6800}, Case{0, 100, 5, 0}}) {
        // Ranks count from 1 but the lookup takes an index from 0. Rank 13 is passed as 12 and
        // belongs to the row labelled 13-15, which is row 7.
        int row = TournamentRules::GetPrizeElementIndexForRankIndex(c.Rank - 1);
        EXPECT_EQ((*TournamentRules::GetGemPrizesForLeague(c.League))[row], c.Gems) << c.League << " " << c.Rank;
        EXPECT_EQ((*TournamentRules::GetPotionPrizesForLeague(c.League))[row], c.Potions) << c.League << " " << c.Rank;
    }
    // Leagues run from 0 to 4, and a number outside that gives no prize table, so check the result
    // before using it.
    EXPECT_FALSE(TournamentRules::GetGemPrizesForLeague(5));
    EXPECT_FALSE(TournamentRules::GetPotionPrizesForLeague(-1));
}

TEST(TournamentRules, PlaceTexts) {
    EXPECT_EQ(TournamentRules::PlaceText(1), "1ST PLACE");
    EXPECT_EQ(TournamentRules::PlaceText(2), "2ND PLACE");
    EXPECT_EQ(TournamentRules::PlaceText(3), "3RD PLACE");
    EXPECT_EQ(TournamentRules::PlaceText(21), "21TH PLACE");
}

TEST(TournamentRules, ResetDropsTheJoinedTournament) {
    User user;
    // Each field starts at something other than its reset value, so one that the reset skipped
    // would fail. The wave restarts at 1, but the highest wave at 0.
    user.TournamentId = "t1";
    user.TournamentFreeJoin = false;
    user.HighestTournamentWave = 40;
    user.TournamentWave = 12;
    user.TournamentFinishTime = 5;
    TournamentRules::ResetTournament(user);
    EXPECT_EQ(user.TournamentId, "");
    EXPECT_TRUE(user.TournamentFreeJoin);
    EXPECT_EQ(user.HighestTournamentWave, 0);
    EXPECT_EQ(user.TournamentWave, 1);
    EXPECT_EQ(user.TournamentFinishTime, -1);
}

TEST(TournamentPrizeRows, LabelsCoverThePlacesOfEachRow) {
    std::vector<std::string> labels;
    // Comparing the whole list also pins the row count to ten, so a new prize row needs a label
    // here too.
    for (int row = 0; row < TournamentRules::PRIZE_ROW_COUNT; ++row)
        labels.push_back(TournamentPrizeElementUI::RankLabel(row));
    EXPECT_EQ(labels,
              (std::vector<std::string>{"1", "2", "3-4", "5-6", "7-8", "9-10", "11-12", "13-15", "16-22", "23+"}));
}

// Builds an answer whose users stand in the order given, which matters because that order settles
// ties. The name is the id with N in front, so a test can tell a backend name from an id or a
// profile name.
TournamentDTO Players(std::vector<std::pair<std::string, int>> points) {
    TournamentDTO dto;
    for (auto& [id, point] : points) dto.users.push_back({id, "N" + id, point, -1});
    return dto;
}

TEST(TournamentStandings, TiesKeepTheBackendsOrderAndThePlayerRowCarriesTheProfileName) {
    // The backend lists b, me and c in the order they reached 20: no tied player is lifted above
    // the others, so two tied players never both see themselves first.
    TournamentDTO dto = Players({{"a", 10}, {"b", 20}, {"me", 20}, {"c", 20}, {"d", 5}});
    std::vector<TournamentStandingLine> lines =
        TournamentStandings::Lines(dto, {.UserId = "me", .Nickname = "Ann", .BadgeIndex = 2, .League = 4});
    ASSERT_EQ(lines.size(), 5u);  // top league: no divider
    EXPECT_EQ(lines[0].Nickname, "Nb");
    EXPECT_TRUE(lines[1].IsMe);
    EXPECT_EQ(lines[1].Nickname, "Ann");
    EXPECT_EQ(lines[1].Badge, 2);
    // Tied players do not share a place: me has the same 20 points as b but is second.
    EXPECT_EQ(lines[1].Order, 2);
    EXPECT_EQ(lines[2].Nickname, "Nc");
    EXPECT_EQ(lines[3].Nickname, "Na");
    EXPECT_EQ(lines[4].Order, 5);
    // The index is a position in the list passed in, so me is at 1 after sorting although it
    // stands at 2 in the answer.
    EXPECT_EQ(TournamentRules::IndexOf(TournamentRules::Sorted(dto.users), "me"), 1);
    EXPECT_EQ(TournamentRules::IndexOf(dto.users, "nobody"), -1);
}

TEST(TournamentStandings, DividerFollowsTheLastPromotedRank) {
    // League 0 promotes eight but only five play, so the divider goes after the last player
    // instead of being left out.
    TournamentDTO five = Players({{"a", 5}, {"b", 4}, {"c", 3}, {"d", 2}, {"me", 1}});
    std::vector<TournamentStandingLine> lines = TournamentStandings::Lines(five, {.UserId = "me", .League = 0});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[5].IsDivider);
    EXPECT_EQ(lines[4].Order, 5);

    TournamentDTO ten;
    // Points fall from 100 to 91, so sorting leaves the order as it is. The local player is not
    // among them, and the list is still built.
    for (int i = 0; i < 10; ++i) ten.users.push_back({"u" + std::to_string(i), "n", 100 - i, -1});
    lines = TournamentStandings::Lines(ten, {.UserId = "me", .League = 2});  // promotes 6
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_TRUE(lines[6].IsDivider);
    EXPECT_EQ(lines[5].Order, 6);
    // The divider takes an index but no place: the row after it is at index 7 and has order 7.
    EXPECT_EQ(lines[7].Order, 7);
}

TEST(TournamentStandings, LiveScoreMovesThePlayerUp) {
    TournamentDTO dto = Players({{"a", 30}, {"me", 3}, {"b", 10}});
    std::vector<TournamentStandingLine> lines =
        TournamentStandings::Lines(dto, {.UserId = "me", .League = 4, .OverridePoint = true, .Point = 31});
    EXPECT_TRUE(lines[0].IsMe);
    EXPECT_EQ(lines[0].Point, 31);
    // Equalling a stored score is not beating it: whoever reached it first stays above.
    lines = TournamentStandings::Lines(dto, {.UserId = "me", .League = 4, .OverridePoint = true, .Point = 30});
    EXPECT_EQ(lines[0].Nickname, "Na");
    EXPECT_TRUE(lines[1].IsMe);
    EXPECT_EQ(lines[1].Point, 30);
}

}  // namespace
}  // namespace ringfort
