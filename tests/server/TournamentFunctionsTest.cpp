/*
 * Exercises the tournament functions end to end: joining, grouping, scoring, reading, league
 * changes and prize claims. A typical test signs up players, seats them with Join, reports scores
 * with UpdateArgs and moves the manual clock past the round's end to see ranks, leagues and prizes
 * settle. Join and score requests carry a hash over salt, user and point, which the argument
 * helpers compute, so refusal tests change one part of a good request. ID tokens last an hour, so
 * tests that keep a session across a long jump use JumpTo, which renews the sessions passed to it.
 */
#include <gtest/gtest.h>

#include "tests/server/TestBackend.h"

using nlohmann::json;

class TournamentJoin : public BackendSuite {};
class TournamentGrouping : public BackendSuite {};
class TournamentScores : public BackendSuite {};
class TournamentGet : public BackendSuite {};
class TournamentLeagues : public BackendSuite {};
class TournamentClaims : public BackendSuite {};

namespace {

constexpr int64_t DAY = 86400;
// 2026-12-30 is a Wednesday; the round joined then ends Saturday 2027-01-02 00:00 UTC.
constexpr int64_t WEDNESDAY = 1798588800;
// The Wednesday round ends at this moment and, as it is a Saturday, joining for the next round
// opens.
constexpr int64_t SATURDAY = WEDNESDAY + 3 * DAY;

// A join has no score yet, so its hash is computed for the fixed point 1.
json JoinArgs(const std::string& userId, const std::string& salt = "12345") {
    return {{"userId", userId}, {"league", 1}, {"salt", salt}, {"hash", TestBackend::Hash(salt, userId, 1)}};
}

// The point goes into both the body and the hash. A test that wants them to disagree replaces the
// hash afterwards.
json UpdateArgs(const std::string& userId, const std::string& tournamentId, int point,
                const std::string& salt = "777") {
    return {{"userId", userId},
            {"tournamentId", tournamentId},
            {"point", point},
            {"salt", salt},
            {"hash", TestBackend::Hash(salt, userId, point)}};
}

// Returns the tournament ID that the score, read and claim calls need. A refused join is recorded
// as a failure that shows the answer and the error status.
std::string Join(const TestBackend& backend, const TestSession& s) {
    FunctionAnswer answer = backend.Call("joinTournament", JoinArgs(s.UserId), s.IdToken);
    EXPECT_TRUE(answer.Succeeded()) << answer.Result.dump() << answer.ErrorStatus;
    return answer.Result["Tournament"].value("tournamentId", "");
}

// Accounts are created one after another, and tests join them by index, so the index also serves
// as the join order. The tag keeps names apart: count 3 with tag "c" gives c0, c1 and c2.
std::vector<TestSession> Players(const TestBackend& backend, int count, const std::string& tag) {
    std::vector<TestSession> players;
    for (int i = 0; i < count; ++i) players.push_back(backend.SignUp(tag + std::to_string(i) + "@example.com"));
    return players;
}

}  // namespace

TEST_P(TournamentJoin, OpenOnlyOnWednesdayAndSaturdayUntil2330) {
    struct Case {
        int64_t Time;
        bool Open;
    };
    // Times are offsets from Wednesday 00:00. 23:30:59 is still open and 23:31:00 is closed, so
    // the whole minute 23:30 belongs to the joining time.
    const Case cases[] = {
        {WEDNESDAY, true},
        {WEDNESDAY + 23 * 3600 + 30 * 60 + 59, true},
        {WEDNESDAY + 23 * 3600 + 31 * 60, false},
        {WEDNESDAY - 1, false},                // Tuesday 23:59:59
        {WEDNESDAY + DAY, false},              // Thursday
        {WEDNESDAY + 2 * DAY + 43200, false},  // Friday noon
        {SATURDAY + 3600, true},
        {SATURDAY + DAY + 3600, false},  // Sunday
    };
    TestBackend backend;
    for (const auto& c : cases) {
        backend.Clock().SetSeconds(c.Time);
        // Each row uses a new account, signed up after the clock is set, so its token is valid at
        // the tested time even where the rows step backwards. The time in the name keeps the
        // accounts distinct.
        TestSession s = backend.SignUp("join" + std::to_string(c.Time) + "@example.com");
        FunctionAnswer answer = backend.Call("joinTournament", JoinArgs(s.UserId), s.IdToken);
        // A closed day is an ordinary answer with HTTP 200 and success false, not an error status.
        ASSERT_EQ(answer.HttpStatus, 200) << c.Time;
        EXPECT_EQ(answer.Result["success"], c.Open) << c.Time;
        if (!c.Open) {
            EXPECT_EQ(answer.Result["message"], "JOIN_CLOSED");
        }
    }
}

TEST_P(TournamentJoin, AnswerCarriesTheTournamentAndTheRoundsFinishTime) {
    TestBackend backend;
    TestSession s = backend.SignUp("ann@example.com");
    backend.Call("userSetNickname", {{"nickname", "Annie"}}, s.IdToken);
    FunctionAnswer answer = backend.Call("joinTournament", JoinArgs(s.UserId), s.IdToken);
    json tournament = answer.Result["Tournament"];
    // The player joined at Wednesday 10:00, yet the round ends at Saturday midnight: the finish
    // belongs to the round and is not counted from the join.
    EXPECT_EQ(tournament["finishTime"], SATURDAY);
    // JoinArgs sends league 1, but a new account is seated in league 0, so the request does not
    // decide the league.
    EXPECT_EQ(tournament["league"], 0);
    ASSERT_EQ(tournament["users"].size(), 1u);
    // A new seat has point 0 and badge -1, and a lone player has rank 1. The parentheses around
    // the expected value keep its commas from splitting the macro's arguments.
    EXPECT_EQ(tournament["users"][0],
              (json{{"userId", s.UserId}, {"nickname", "Annie"}, {"point", 0}, {"badge", -1}, {"rank", 1}}));
    // Joining again while the round runs gives the same tournament, not a second seat.
    EXPECT_EQ(Join(backend, s), tournament["tournamentId"]);
    backend.JumpTo(SATURDAY + 60, {&s});
    FunctionAnswer saturday = backend.Call("joinTournament", JoinArgs(s.UserId), s.IdToken);
    // The Saturday round lasts four days, until Wednesday 2027-01-06 00:00 UTC, while the
    // Wednesday round lasts three.
    EXPECT_EQ(saturday.Result["Tournament"]["finishTime"], SATURDAY + 4 * DAY);
    EXPECT_NE(saturday.Result["Tournament"]["tournamentId"], tournament["tournamentId"]);
}

TEST_P(TournamentJoin, HashMustMatchThePointOneAndTheUser) {
    TestBackend backend;
    TestSession s = backend.SignUp("bea@example.com");
    TestSession other = backend.SignUp("cal@example.com");
    // The rows cover a hash for point 2, a hash for another user, a salt that differs from the
    // hashed one, a salt containing a letter and an empty hash. The fourth hash does match its
    // salt, so a matching hash alone is not enough.
    const json cases[] = {
        {{"salt", "12345"}, {"hash", TestBackend::Hash("12345", s.UserId, 2)}},
        {{"salt", "12345"}, {"hash", TestBackend::Hash("12345", other.UserId, 1)}},
        {{"salt", "54321"}, {"hash", TestBackend::Hash("12345", s.UserId, 1)}},
        {{"salt", "12a45"}, {"hash", TestBackend::Hash("12a45", s.UserId, 1)}},
        {{"salt", "12345"}, {"hash", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(backend.Call("joinTournament", c, s.IdToken).ErrorStatus, "PERMISSION_DENIED") << c.dump();
    }
    json upper = JoinArgs(s.UserId);
    std::string hash = upper["hash"];
    // The same hash in capitals must be accepted, so letter case does not count. The cast to
    // unsigned char keeps the argument in the range toupper allows.
    for (char& ch : hash) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    upper["hash"] = hash;
    EXPECT_TRUE(backend.Call("joinTournament", upper, s.IdToken).Succeeded());
}

TEST_P(TournamentGrouping, ThirtyPerTournamentFilledInJoinOrder) {
    TestBackend backend;
    auto players = Players(backend, 31, "g");
    std::vector<std::string> ids;
    for (const auto& p : players) ids.push_back(Join(backend, p));
    // Indexes 0 to 29 share the first tournament; index 30, the 31st player, finds it full and
    // gets another.
    for (int i = 1; i < 30; ++i) EXPECT_EQ(ids[i], ids[0]);
    EXPECT_NE(ids[30], ids[0]);
    FunctionAnswer full = backend.Call("getTournament", {{"tournamentId", ids[0]}}, players[0].IdToken);
    // ASSERT stops the test on a shorter list, because index 29 is read next. Nobody has scored,
    // so the list follows the join order and the 30th player comes last.
    ASSERT_EQ(full.Result["Tournament"]["users"].size(), 30u);
    EXPECT_EQ(full.Result["Tournament"]["users"][29]["userId"], players[29].UserId);
}

TEST_P(TournamentScores, BestScoreIsKeptAndNothingAfterTheFinish) {
    TestBackend backend;
    TestSession s = backend.SignUp("dan@example.com");
    std::string id = Join(backend, s);
    struct Step {
        int Point;
        std::string Message;
        int Stored;
    };
    // The steps run in order against one stored score: 12 beats the initial 0, 9 is lower, a
    // second 12 is only equal and 30 is higher.
    const Step steps[] = {
        {12, "SCORE_STORED", 12}, {9, "BEST_SCORE_KEPT", 12}, {12, "BEST_SCORE_KEPT", 12}, {30, "SCORE_STORED", 30}};
    for (const auto& step : steps) {
        FunctionAnswer answer = backend.Call("updateTournament", UpdateArgs(s.UserId, id, step.Point), s.IdToken);
        // A report that does not improve the score still succeeds; the message tells the two
        // outcomes apart.
        EXPECT_TRUE(answer.Succeeded());
        EXPECT_EQ(answer.Result["message"], step.Message);
        FunctionAnswer got = backend.Call("getTournament", {{"tournamentId", id}}, s.IdToken);
        EXPECT_EQ(got.Result["Tournament"]["users"][0]["point"], step.Stored);
    }
    // The clock stands exactly at the finish time, which already counts as finished. 99 would beat
    // the stored 30, so the refusal below comes from the time alone.
    backend.JumpTo(SATURDAY, {&s});
    FunctionAnswer late = backend.Call("updateTournament", UpdateArgs(s.UserId, id, 99), s.IdToken);
    EXPECT_EQ(late.Result["success"], false);
    EXPECT_EQ(late.Result["message"], "TOURNAMENT_FINISHED");
    EXPECT_EQ(
        backend.Call("getTournament", {{"tournamentId", id}}, s.IdToken).Result["Tournament"]["users"][0]["point"], 30);
}

TEST_P(TournamentScores, RefusedReports) {
    TestBackend backend;
    TestSession member = backend.SignUp("eve@example.com");
    TestSession outsider = backend.SignUp("fin@example.com");
    std::string id = Join(backend, member);
    json wrongHash = UpdateArgs(member.UserId, id, 50);
    // The body reports 50 but the hash covers 49, as if the score had been changed after hashing.
    wrongHash["hash"] = TestBackend::Hash("777", member.UserId, 49);
    EXPECT_EQ(backend.Call("updateTournament", wrongHash, member.IdToken).ErrorStatus, "PERMISSION_DENIED");
    // The hash is correct for this user, so the refusal comes from having no seat in the
    // tournament.
    EXPECT_EQ(backend.Call("updateTournament", UpdateArgs(outsider.UserId, id, 5), outsider.IdToken).ErrorStatus,
              "PERMISSION_DENIED");
    EXPECT_EQ(backend.Call("updateTournament", UpdateArgs(member.UserId, "no-such-id", 5), member.IdToken).ErrorStatus,
              "NOT_FOUND");
}

TEST_P(TournamentGet, PlayerOutsideTheTournamentGetsIsRemoved) {
    TestBackend backend;
    TestSession member = backend.SignUp("gil@example.com");
    TestSession outsider = backend.SignUp("hip@example.com");
    std::string id = Join(backend, member);
    FunctionAnswer own = backend.Call("getTournament", {{"tournamentId", id}}, member.IdToken);
    EXPECT_EQ(own.Result["isRemoved"], false);
    // A tournament without a seat for the caller and an ID that does not exist get the same answer
    // here, while updateTournament separates them by error status. The explicit std::string gives
    // both pairs one type, which the braced list needs.
    for (const auto& [token, tournamentId] :
         {std::pair{outsider.IdToken, id}, std::pair{member.IdToken, std::string("gone")}}) {
        FunctionAnswer answer = backend.Call("getTournament", {{"tournamentId", tournamentId}}, token);
        EXPECT_TRUE(answer.Succeeded());
        EXPECT_EQ(answer.Result["isRemoved"], true);
        EXPECT_FALSE(answer.Result.contains("Tournament"));
    }
}

TEST_P(TournamentLeagues, TopRanksArePromotedAndIdlePlayersRelegatedWhenTheRoundEnds) {
    TestBackend backend;
    auto players = Players(backend, 10, "p");
    std::string id;
    // Ten players fit into one tournament, so each join returns the same ID and keeping the last
    // one is enough.
    for (const auto& p : players) id = Join(backend, p);
    // Points 10..1 for players 0..8 (player 9 never reports): ranks follow the points.
    for (int i = 0; i < 9; ++i)
        backend.Call("updateTournament", UpdateArgs(players[i].UserId, id, 10 - i), players[i].IdToken);

    // JumpTo writes the renewed tokens through these pointers, so players must not be resized
    // while they are in use.
    std::vector<TestSession*> all;
    for (auto& p : players) all.push_back(&p);
    backend.JumpTo(SATURDAY + 3600, all);
    std::vector<int> leagues;
    // Joining the Saturday round reveals each player's new league. Players 0 to 7 hold ranks 1 to
    // 8 and move up; player 8 is ninth with 2 points and player 9 has none, so both stay.
    for (const auto& p : players) {
        FunctionAnswer answer = backend.Call("joinTournament", JoinArgs(p.UserId), p.IdToken);
        leagues.push_back(answer.Result["Tournament"]["league"]);
    }
    // League 0 promotes ranks 1..8; nobody drops below league 0.
    EXPECT_EQ(leagues, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));

    // In league 1 (promotion order 7), a player who never reports moves back down.
    backend.JumpTo(SATURDAY + 4 * DAY + 60, {&players[0]});
    // It is Wednesday 00:01, a minute after the Saturday round ended. Player 0 held a seat in
    // league 1 without reporting a score, so the next seat is in league 0 again.
    FunctionAnswer next = backend.Call("joinTournament", JoinArgs(players[0].UserId), players[0].IdToken);
    EXPECT_EQ(next.Result["Tournament"]["league"], 0);
}

TEST_P(TournamentLeagues, TiesRankByJoinOrder) {
    TestBackend backend;
    auto players = Players(backend, 9, "t");
    std::string id;
    for (const auto& p : players) id = Join(backend, p);
    // Everyone scores 5: the first eight to join are promoted, the ninth is not.
    for (const auto& p : players) backend.Call("updateTournament", UpdateArgs(p.UserId, id, 5), p.IdToken);
    // Players 7 and 8 stand on either side of the promotion limit at rank 8. Only they join again,
    // so only their tokens are renewed.
    backend.JumpTo(SATURDAY + 60, {&players[7], &players[8]});
    EXPECT_EQ(
        backend.Call("joinTournament", JoinArgs(players[7].UserId), players[7].IdToken).Result["Tournament"]["league"],
        1);
    EXPECT_EQ(
        backend.Call("joinTournament", JoinArgs(players[8].UserId), players[8].IdToken).Result["Tournament"]["league"],
        0);
}

TEST_P(TournamentClaims, TheServerRanksTiesByTheEarlierScoreAndPaysEachPrizeOnce) {
    TestBackend backend;
    auto players = Players(backend, 3, "c");
    std::string id;
    for (const auto& p : players) id = Join(backend, p);
    // Player 1 reaches wave 41 first; player 0 equals it later; player 2 never plays.
    ASSERT_TRUE(
        backend.Call("updateTournament", UpdateArgs(players[1].UserId, id, 41), players[1].IdToken).Succeeded());
    // Ten minutes separate the two equal scores. Player 0 joined first but scored later, so
    // ranking by score time and ranking by join order would give different results.
    backend.JumpTo(TestBackend::WEDNESDAY_10AM + 600, {&players[0], &players[1], &players[2]});
    ASSERT_TRUE(
        backend.Call("updateTournament", UpdateArgs(players[0].UserId, id, 41), players[0].IdToken).Succeeded());

    json running = backend.Call("getTournament", {{"tournamentId", id}}, players[0].IdToken).Result;
    // While the round runs, the answer has no Result and the player's league is unchanged.
    EXPECT_FALSE(running.contains("Result"));
    EXPECT_EQ(running["playerLeague"], 0);
    std::vector<std::string> order;
    for (const auto& user : running["Tournament"]["users"]) order.push_back(user["userId"]);
    EXPECT_EQ(order, (std::vector<std::string>{players[1].UserId, players[0].UserId, players[2].UserId}));
    FunctionAnswer early = backend.Call("claimTournament", {{"tournamentId", id}}, players[0].IdToken);
    // A claim made too early is an ordinary answer with success false, and it must not use up the
    // prize that is paid later.
    EXPECT_EQ(early.Result["success"], false);
    EXPECT_EQ(early.Result["message"], "TOURNAMENT_RUNNING");

    backend.JumpTo(SATURDAY + 60, {&players[0], &players[1], &players[2]});
    struct Expected {
        int Rank, Gem;
        bool Promoted;
        int League;
    };
    // Rows follow the player index, not the rank: player 0 is second with 75 gems, player 1 first
    // with 100 and player 2 third with none. Rank 3 lies within the eight promoted ranks, but
    // player 2 never scored and stays in league 0.
    const Expected expected[] = {{2, 75, true, 1}, {1, 100, true, 1}, {3, 0, false, 0}};
    for (size_t i = 0; i < players.size(); ++i) {
        // Nobody has joined or claimed since the round ended, so reading alone must already show
        // the final result. It must also leave claimed false.
        json ended = backend.Call("getTournament", {{"tournamentId", id}}, players[i].IdToken).Result;
        EXPECT_EQ(ended["Result"]["rank"], expected[i].Rank) << i;
        EXPECT_EQ(ended["Result"]["gem"], expected[i].Gem) << i;
        EXPECT_EQ(ended["Result"]["promoted"], expected[i].Promoted) << i;
        EXPECT_EQ(ended["Result"]["claimed"], false) << i;
        EXPECT_EQ(ended["playerLeague"], expected[i].League) << i;
    }
    // This claim names the user in its data, while the others leave userId out; the token
    // identifies the caller either way.
    FunctionAnswer paid =
        backend.Call("claimTournament", {{"userId", players[1].UserId}, {"tournamentId", id}}, players[1].IdToken);
    EXPECT_TRUE(paid.Succeeded());
    EXPECT_EQ(paid.Result["message"], "PRIZE_PAID");
    EXPECT_EQ(paid.Result["Result"]["gem"], 100);
    EXPECT_EQ(paid.Result["Result"]["rank"], 1);
    EXPECT_EQ(paid.Result["playerLeague"], 1);
    // The same claim again (a second tap, or a restored backup) pays nothing.
    FunctionAnswer again = backend.Call("claimTournament", {{"tournamentId", id}}, players[1].IdToken);
    EXPECT_EQ(again.Result["success"], false);
    EXPECT_EQ(again.Result["message"], "ALREADY_CLAIMED");
    EXPECT_EQ(backend.Call("getTournament", {{"tournamentId", id}}, players[1].IdToken).Result["Result"]["claimed"],
              true);
    // Signed up after the jump, so the token is valid at the current clock without a renewal.
    TestSession outsider = backend.SignUp("claim-outsider@example.com");
    // Claiming separates a tournament the caller has no seat in from an unknown one, as
    // updateTournament does.
    EXPECT_EQ(backend.Call("claimTournament", {{"tournamentId", id}}, outsider.IdToken).ErrorStatus,
              "PERMISSION_DENIED");
    EXPECT_EQ(backend.Call("claimTournament", {{"tournamentId", "gone"}}, outsider.IdToken).ErrorStatus, "NOT_FOUND");
}

TEST_P(TournamentClaims, AFinishedTournamentIsRankedByTheFirstClaimEvenWithoutAJoin) {
    TestBackend backend;
    TestSession s = backend.SignUp("solo@example.com");
    std::string id = Join(backend, s);
    backend.Call("updateTournament", UpdateArgs(s.UserId, id, 12), s.IdToken);
    backend.JumpTo(SATURDAY + 60, {&s});
    // This is the first tournament call after the finish, so the ranking has to happen inside the
    // claim. The only player, with 12 points, is first and receives the 100 gems.
    FunctionAnswer paid = backend.Call("claimTournament", {{"tournamentId", id}}, s.IdToken);
    EXPECT_TRUE(paid.Succeeded());
    EXPECT_EQ(paid.Result["Result"]["gem"], 100);
}

// A suite's TEST_P bodies run only through its instantiation, so a new suite needs a line of its
// own here.
INSTANTIATE_BACKEND_SUITE(TournamentJoin);
INSTANTIATE_BACKEND_SUITE(TournamentGrouping);
INSTANTIATE_BACKEND_SUITE(TournamentScores);
INSTANTIATE_BACKEND_SUITE(TournamentGet);
INSTANTIATE_BACKEND_SUITE(TournamentLeagues);
INSTANTIATE_BACKEND_SUITE(TournamentClaims);
