/*
 * Checks the JSON that the console's data routes return once signed in: players, tournaments,
 * events and traffic. Each test first fills the backend, through the public calls a game client
 * makes or straight through its Storage, then signs in with ConsoleTestClient and reads the result
 * with GetJson. Times are exact because the backend's clock moves only when a test moves it. Bad
 * parameters are tested beside good ones and must give a 400 or 404, not an empty list.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Crypto.h"
#include "server/console/ConsoleApi.h"
#include "tests/server/console/ConsoleTestClient.h"

using nlohmann::json;
using ringfort::Crypto;

// Gives these tests their own suite name. They are written with TEST_P, so they run once for each
// parameter supplied by the instantiation at the end.
class ConsoleData : public BackendSuite {};

namespace {

constexpr int64_t DAY = 86400;

// The hash is computed from the same salt, user and league that are sent, so a change to one of
// them must be made in both places.
json JoinArgs(const std::string& userId) {
    return {{"userId", userId}, {"league", 1}, {"salt", "12345"}, {"hash", TestBackend::Hash("12345", userId, 1)}};
}

// Here the hash covers the point in the place where JoinArgs has the league.
json UpdateArgs(const std::string& userId, const std::string& tournamentId, int point) {
    return {{"userId", userId},
            {"tournamentId", tournamentId},
            {"point", point},
            {"salt", "777"},
            {"hash", TestBackend::Hash("777", userId, point)}};
}

// Makes text fit for a query string: "%" becomes "%25", for example, so the server receives the
// character itself and not the start of an escape. The function is internal to httplib.
std::string Escaped(const std::string& text) { return httplib::detail::encode_query_param(text); }

}  // namespace

TEST_P(ConsoleData, PlayersComeInBoundedPagesInEmailOrderWithTheirProgress) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    // Five more than a page holds, so the list must split into a full page and a short one.
    constexpr int PLAYERS = backend::ConsoleApi::PLAYERS_PER_PAGE + 5;
    for (int i = 0; i < PLAYERS - 1; ++i) {
        std::string name = "p" + std::to_string(100 + i);
        // Written straight to storage, these accounts never sync a profile, which is why their
        // bestWave and lastSync must be null below. The last player signs up properly, and
        // "synced" sorts after each "p..." name, so it lands on the second page.
        ASSERT_EQ(backend.Server().GetStorage()->CreateAccount({"id-" + name, name + "@example.com", "h", 1}),
                  backend::StoreStatus::Ok);
    }
    TestSession synced = backend.SignUp("synced@example.com");
    // The best wave and the highest tier differ on purpose: wave 30 is the first entry, so it
    // belongs to tier 1, while the highest tier is 2. Mixing up the two fields would show.
    std::string profile = R"({"HighestWaves":[30,12],"HighestTier":2,"Crown":"5E3"})";
    FunctionAnswer sync = backend.Call("syncData",
                                       {{"userId", synced.UserId},
                                        {"syncVersion", 3},
                                        {"isOverride", false},
                                        {"userData", Crypto::Base64Encode(profile)}},
                                       synced.IdToken);
    ASSERT_EQ(sync.Result["responseCode"], 200);

    ConsoleTestClient console(backend);
    ASSERT_EQ(console.SignIn(ConsoleTestClient::TOKEN)->status, 303);
    std::vector<std::string> emails;
    // An empty cursor asks for the first page.
    std::string after;
    int pages = 0;
    // The bound of 5 stops the test if "next" never becomes null. The break skips the increment,
    // so the counter ends at the index of the last page and not at the number of pages.
    for (; pages < 5; ++pages) {
        int status = 0;
        json page = console.GetJson("/console/api/players?after=" + Escaped(after), &status);
        ASSERT_EQ(status, 200);
        ASSERT_LE(page["players"].size(), size_t{backend::ConsoleApi::PLAYERS_PER_PAGE});
        for (const auto& player : page["players"]) {
            emails.push_back(player["email"]);
            if (player["email"] == "synced@example.com") {
                EXPECT_EQ(player["bestWave"], 30);
                EXPECT_EQ(player["bestWaveTier"], 1);
                EXPECT_EQ(player["highestTier"], 2);
                EXPECT_EQ(player["lastSync"], TestBackend::WEDNESDAY_10AM);
                // The nickname of a player who signed up and never chose one.
                EXPECT_EQ(player["nickname"], "Player");
            } else {
                EXPECT_TRUE(player["bestWave"].is_null());
                EXPECT_TRUE(player["lastSync"].is_null());
            }
        }
        if (page["next"].is_null()) break;
        after = page["next"];
        // The cursor is the last email already shown, and the next page starts after it. A page
        // that included it again would fail the check for duplicates below.
        EXPECT_EQ(after, emails.back());
    }
    EXPECT_EQ(pages, 1);  // two pages: a full one, then the rest
    EXPECT_EQ(emails.size(), size_t{PLAYERS});
    EXPECT_TRUE(std::is_sorted(emails.begin(), emails.end()));
    // A set drops repeats, so equal sizes mean no player came twice. Together with the total
    // above, this also shows that none was skipped at the page boundary.
    EXPECT_EQ(std::set<std::string>(emails.begin(), emails.end()).size(), emails.size());
}

TEST_P(ConsoleData, SearchTextIsOnlyEverAValue) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    TestSession ann = backend.SignUp("ann@example.com");
    TestSession bob = backend.SignUp("bob@example.org");
    // The nickname shares no text with bob's email, so finding him by "builder" proves that
    // nicknames are searched, and without regard to case.
    ASSERT_TRUE(
        backend.Call("userSetNickname", {{"userId", bob.UserId}, {"nickname", "Builder42"}}, bob.IdToken).Succeeded());
    ConsoleTestClient console(backend);
    ASSERT_EQ(console.SignIn(ConsoleTestClient::TOKEN)->status, 303);
    struct Case {
        std::string Query;
        int Status;
        std::vector<std::string> Emails;
    };
    // The quoted fragments would return both players, or drop the table, if they were pasted into
    // the SQL. "%" must find nobody: as a LIKE wildcard it would match everyone. The last entry,
    // 101 characters long, is over the permitted length and is refused.
    const std::vector<Case> cases = {
        {"", 200, {"ann@example.com", "bob@example.org"}},
        {"builder", 200, {"bob@example.org"}},
        {"ann@", 200, {"ann@example.com"}},
        {"' OR '1'='1", 200, {}},
        {"%' OR 1=1 --", 200, {}},
        {"x'); DROP TABLE accounts; --", 200, {}},
        {"%", 200, {}},
        {std::string(101, 'a'), 400, {}},
    };
    for (const auto& c : cases) {
        int status = 0;
        json page = console.GetJson("/console/api/players?q=" + Escaped(c.Query), &status);
        EXPECT_EQ(status, c.Status) << c.Query;
        // A refusal has no player list to compare.
        if (status != 200) continue;
        std::vector<std::string> emails;
        for (const auto& player : page["players"]) emails.push_back(player["email"]);
        EXPECT_EQ(emails, c.Emails) << c.Query;
    }
    int status = 0;
    // The cursor is limited in length as well, since it also arrives from outside.
    console.GetJson("/console/api/players?after=" + std::string(300, 'z'), &status);
    EXPECT_EQ(status, 400);
    EXPECT_EQ(console.GetJson("/console/api/players")["players"].size(), 2u);  // the accounts table is still there
}

TEST_P(ConsoleData, TournamentsShowTheirStandingsAndRefusedScores) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    std::vector<TestSession> players;
    std::string tournamentId;
    for (const char* name : {"ann", "bob", "cid"}) {
        players.push_back(backend.SignUp(std::string(name) + "@example.com"));
        std::string nickname = std::string(name) + "Nick";
        ASSERT_TRUE(backend
                        .Call("userSetNickname", {{"userId", players.back().UserId}, {"nickname", nickname}},
                              players.back().IdToken)
                        .Succeeded());
        FunctionAnswer joined = backend.Call("joinTournament", JoinArgs(players.back().UserId), players.back().IdToken);
        ASSERT_TRUE(joined.Succeeded());
        // Overwritten on each pass. All three must join the same tournament, which the member
        // count of 3 confirms later.
        tournamentId = joined.Result["Tournament"]["tournamentId"];
    }
    // bob reaches 30 first, cid the same 30 later, ann 12: ties go to the earlier score.
    ASSERT_TRUE(backend.Call("updateTournament", UpdateArgs(players[0].UserId, tournamentId, 12), players[0].IdToken)
                    .Succeeded());
    ASSERT_TRUE(backend.Call("updateTournament", UpdateArgs(players[1].UserId, tournamentId, 30), players[1].IdToken)
                    .Succeeded());
    // Separates the two scores of 30 by a minute. With equal times the tie would have nothing to
    // be decided by.
    backend.Clock().Advance(60);
    ASSERT_TRUE(backend.Call("updateTournament", UpdateArgs(players[2].UserId, tournamentId, 30), players[2].IdToken)
                    .Succeeded());

    // Refusals as the score check leaves them: ann twice (the higher point kept), cid with no profile.
    backend::Storage& storage = *backend.Server().GetStorage();
    const int64_t t0 = TestBackend::WEDNESDAY_10AM;
    // Ann is refused with 900 and later with 700. The merged entry keeps 900 as the point but
    // takes power level 4 and most plausible 65 from the later refusal. Cid's power level of -1
    // stands for no profile and must come out as null.
    ASSERT_TRUE(storage.RecordRefusedScore({players[0].UserId, tournamentId, 900, 3, 60, 1, 0, t0 + 10}).Value);
    ASSERT_TRUE(storage.RecordRefusedScore({players[2].UserId, tournamentId, 400, -1, 20, 1, 0, t0 + 20}).Value);
    ASSERT_TRUE(storage.RecordRefusedScore({players[0].UserId, tournamentId, 700, 4, 65, 1, 0, t0 + 30}).Value);

    ConsoleTestClient console(backend);
    ASSERT_EQ(console.SignIn(ConsoleTestClient::TOKEN)->status, 303);
    // The players sent league 1 when joining, yet their tournament is listed under league 0, and
    // league 1 stays empty.
    json list = console.GetJson("/console/api/tournaments?league=0");
    ASSERT_EQ(list["tournaments"].size(), 1u);
    EXPECT_EQ(list["tournaments"][0]["tournamentId"], tournamentId);
    EXPECT_EQ(list["tournaments"][0]["members"], 3);
    EXPECT_EQ(list["tournaments"][0]["settled"], false);
    EXPECT_TRUE(list["next"].is_null());
    EXPECT_TRUE(console.GetJson("/console/api/tournaments?league=1")["tournaments"].empty());

    int status = 0;
    json detail = console.GetJson("/console/api/tournament?id=" + Escaped(tournamentId), &status);
    ASSERT_EQ(status, 200);
    std::vector<std::pair<std::string, int>> standings;
    for (const auto& line : detail["standings"]) standings.emplace_back(line["nickname"], line["point"]);
    // The order follows from the scores: bob and cid both have 30 and bob was first, then ann with
    // 12. Tied players still get ranks of their own, so ann is third.
    EXPECT_EQ(standings, (std::vector<std::pair<std::string, int>>{{"bobNick", 30}, {"cidNick", 30}, {"annNick", 12}}));
    EXPECT_EQ(detail["standings"][0]["rank"], 1);
    EXPECT_EQ(detail["standings"][2]["rank"], 3);
    EXPECT_EQ(detail["standings"][1]["scoredAt"], TestBackend::WEDNESDAY_10AM + 60);
    // Three refusals give two entries, one for each player. The latest comes first: ann at t0 + 30
    // is ahead of cid at t0 + 20, although her first refusal was the oldest.
    ASSERT_EQ(detail["refused"].size(), 2u);
    const json& latest = detail["refused"][0];
    EXPECT_EQ(latest["nickname"], "annNick");
    EXPECT_EQ(latest["point"], 900);
    EXPECT_EQ(latest["powerLevel"], 4);
    EXPECT_EQ(latest["mostPlausible"], 65);
    EXPECT_EQ(latest["refusals"], 2);
    EXPECT_EQ(latest["firstRefusedAt"], t0 + 10);
    EXPECT_EQ(latest["refusedAt"], t0 + 30);
    EXPECT_EQ(detail["refused"][1]["nickname"], "cidNick");
    EXPECT_TRUE(detail["refused"][1]["powerLevel"].is_null());

    // A well-formed id that matches nothing is a 404, while a missing or malformed parameter is a
    // 400. League 0 is valid, so the last case fails on beforeFinish alone.
    const std::vector<std::pair<std::string, int>> bad = {
        {"/console/api/tournament?id=no-such-id", 404}, {"/console/api/tournament", 400},
        {"/console/api/tournaments?league=5", 400},     {"/console/api/tournaments?league=-1", 400},
        {"/console/api/tournaments?league=one", 400},   {"/console/api/tournaments?league=0&beforeFinish=x", 400},
    };
    for (const auto& [path, expected] : bad) {
        console.GetJson(path, &status);
        EXPECT_EQ(status, expected) << path;
    }
}

TEST_P(ConsoleData, EventsAreCountedPerDayOverTheDaysAsked) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    TestSession player = backend.SignUp("ann@example.com");
    httplib::Headers auth{{"Authorization", "Bearer " + player.IdToken}};
    int status = 0;
    // json::array keeps the body an array, even for the single event sent on the next day.
    backend.PostJson("/v1/events", json::array({{{"name", "Run"}}, {{"name", "Run"}}, {{"name", "Level"}}}), &status,
                     auth);
    ASSERT_EQ(status, 200);
    backend.JumpTo(TestBackend::WEDNESDAY_10AM + DAY, {&player});
    // The header holds a copy of the old token. JumpTo was given the session and may have changed
    // it, so the header is built again.
    auth = {{"Authorization", "Bearer " + player.IdToken}};
    backend.PostJson("/v1/events", json::array({{{"name", "Level"}}}), &status, auth);
    ASSERT_EQ(status, 200);

    ConsoleTestClient console(backend);
    ASSERT_EQ(console.SignIn(ConsoleTestClient::TOKEN)->status, 303);
    json both = console.GetJson("/console/api/events?days=2");
    ASSERT_EQ(both["days"].size(), 2u);
    // Integer division drops the time of day and leaves midnight UTC: 90000 / 86400 * 86400 is
    // 86400.
    const int64_t today = (TestBackend::WEDNESDAY_10AM + DAY) / DAY * DAY;
    // The newest day comes first: one event today, three the day before. Within that day Run,
    // counted twice, is listed ahead of Level, counted once.
    EXPECT_EQ(both["days"][0]["day"], today);
    EXPECT_EQ(both["days"][0]["total"], 1);
    EXPECT_EQ(both["days"][1]["day"], today - DAY);
    EXPECT_EQ(both["days"][1]["total"], 3);
    EXPECT_EQ(both["days"][1]["names"][0]["name"], "Run");
    EXPECT_EQ(both["days"][1]["names"][0]["count"], 2);
    EXPECT_EQ(console.GetJson("/console/api/events?days=1")["days"].size(), 1u);
    // Today is one of the days counted, hence the minus one: a default of 7 days would start 6
    // days before today.
    EXPECT_EQ(console.GetJson("/console/api/events")["since"],
              today - (backend::ConsoleApi::DEFAULT_EVENT_DAYS - 1) * DAY);
    // 0 and 32 lie just outside the accepted range. An empty value is refused as well; the default
    // applies only when the parameter is left out, as above.
    for (const char* days : {"0", "32", "-3", "two", "1.5", ""}) {
        console.GetJson(std::string("/console/api/events?days=") + days, &status);
        EXPECT_EQ(status, 400) << days;
    }
}

TEST_P(ConsoleData, TrafficCountsTheRequestsOfTheMinuteInProgress) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    constexpr int PROBES = 7;
    for (int i = 0; i < PROBES; ++i) ASSERT_EQ(backend.Client()->Get("/generate_204")->status, 204);
    ConsoleTestClient console(backend);
    ASSERT_EQ(console.SignIn(ConsoleTestClient::TOKEN)->status, 303);
    // Thirty seconds stay within the first minute, so everything is still under "current" and the
    // list of finished minutes is empty.
    backend.Clock().Advance(30);
    json traffic = console.GetJson("/console/api/traffic");
    const json& current = traffic["current"];
    EXPECT_EQ(current["seconds"], 30);
    // Seven probes and one sign-in make 8. The traffic request itself is still being answered, so
    // it is not in its own count.
    EXPECT_EQ(current["requests"], PROBES + 1);  // and the sign-in
    EXPECT_EQ(current["errors"], 0);
    ASSERT_FALSE(current["routes"].empty());
    // The busiest route leads the list: 7 probes against one sign-in.
    EXPECT_EQ(current["routes"][0]["route"], "generate_204");
    EXPECT_EQ(current["routes"][0]["requests"], PROBES);
    // Latency differs from run to run, so the test asks only that something was measured.
    EXPECT_GT(current["p99Millis"].get<double>(), 0);
    EXPECT_TRUE(traffic["minutes"].empty());
}

// Without this line none of the TEST_P bodies above would run.
INSTANTIATE_BACKEND_SUITE(ConsoleData);
