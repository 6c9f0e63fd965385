/*
 * Runs the operator's read queries against each available storage backend, so that all have to
 * give the same answers. A test seeds accounts, tournaments or events through the ordinary storage
 * calls, then reads them back through Operator() and compares contents, order and page sizes.
 * Pages continue from the last row already seen, so results need a fixed order: players by e-mail,
 * tournaments by latest finish. The fixture opens the backend before a test and holds it until the
 * test ends.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/StorageBackends.h"

using namespace backend;

namespace {

constexpr int64_t NOW = 1798624800;  // a Wednesday, 10:00 UTC
constexpr int64_t DAY = 86400;

class OperatorQueriesTest : public ::testing::TestWithParam<std::string> {
protected:
    // Opens the backend named by the test parameter. The plain store pointer comes from _under,
    // which therefore has to be kept for the whole test.
    void SetUp() override {
        _under = StorageBackends::Open(GetParam());
        store = _under->Get();
        ASSERT_NE(store, nullptr) << GetParam() << " did not open";
    }

    std::string Player(const std::string& email, const std::string& nickname) {
        std::string id = "id-" + email.substr(0, email.find('@'));
        EXPECT_EQ(store->CreateAccount({id, email, "hash", NOW - DAY}), StoreStatus::Ok);
        EXPECT_EQ(store->SetNickname(id, nickname), StoreStatus::Ok);
        return id;
    }

    // Keeps the order the store gave, so callers check sorting as well as matching.
    std::vector<std::string> Emails(const PlayerSearch& search) {
        auto found = store->Operator().FindPlayers(search);
        EXPECT_TRUE(found.Ok());
        std::vector<std::string> emails;
        for (const auto& player : found.Value) emails.push_back(player.Email);
        return emails;
    }

    // The e-mails are in ascending order, as the searches should return them. The nicknames bring
    // in mixed case and the characters % and _, which SQL LIKE treats as wildcards.
    void SeedPlayers() {
        Player("ann@example.com", "Annie");
        Player("bob@example.org", "BobTheGreat");
        Player("cid@example.com", "50%_off");
        Player("dee@sample.net", "deeANN");
    }

    std::unique_ptr<StorageUnderTest> _under;
    Storage* store = nullptr;
};

TEST_P(OperatorQueriesTest, PlayerSearchMatchesEmailOrNicknameAnywhereWithoutCaseAndTakesTextLiterally) {
    SeedPlayers();
    using List = std::vector<std::string>;
    struct Case {
        std::string Text;
        List Expected;
    };
    // As a LIKE pattern a_n would match ann, yet here it must find nobody. A text one character
    // over MAX_SEARCH_LENGTH also finds nobody, without the query failing.
    const std::vector<Case> cases = {
        {"", {"ann@example.com", "bob@example.org", "cid@example.com", "dee@sample.net"}},
        {"example.org", {"bob@example.org"}},
        {"ANN", {"ann@example.com", "dee@sample.net"}},  // e-mail of one, nickname of the other
        {"thegreat", {"bob@example.org"}},
        {"%", {"cid@example.com"}},  // a wildcard is only itself
        {"_", {"cid@example.com"}},
        {"0%_o", {"cid@example.com"}},
        {"a_n", {}},
        {"\\", {}},
        {"' OR '1'='1", {}},
        {"nobody", {}},
        {std::string(OperatorQueries::MAX_SEARCH_LENGTH + 1, 'a'), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Emails({c.Text, "", 50}), c.Expected) << "search \"" << c.Text << "\"";
}

TEST_P(OperatorQueriesTest, PlayerPagesFollowEachOtherByEmailWithNoneLostOrRepeated) {
    SeedPlayers();
    std::vector<std::string> walked;
    std::string after;
    // With pages of 3 the walk takes three rounds: ann, bob and cid, then dee, then an empty page
    // that ends it. The bound of 10 stops a cursor that does not advance.
    for (int page = 0; page < 10; ++page) {
        auto emails = Emails({"", after, 3});
        ASSERT_LE(emails.size(), 3u);
        if (emails.empty()) break;
        walked.insert(walked.end(), emails.begin(), emails.end());
        after = emails.back();
    }
    EXPECT_EQ(walked,
              (std::vector<std::string>{"ann@example.com", "bob@example.org", "cid@example.com", "dee@sample.net"}));
    // Text and cursor apply together: ann, bob and cid match, ann is already past, and the limit
    // leaves bob.
    EXPECT_EQ(Emails({"example", "ann@example.com", 1}), (std::vector<std::string>{"bob@example.org"}));
}

TEST_P(OperatorQueriesTest, PlayerSummaryCarriesNicknameLeagueLastSyncAndTheStoredProfile) {
    std::string synced = Player("syn@example.com", "Synced");
    Player("new@example.com", "Fresh");
    ASSERT_TRUE(store->PutProfileIfNewer(synced, {4, R"({"HighestWaves":[12,40]})", 17}, NOW - 600).Ok());
    ASSERT_TRUE(store->JoinTournament({synced, NOW + DAY, 30, NOW, "t-s"}).Ok());
    // Settling moves this player to league 3; the other one keeps the initial 0.
    ASSERT_EQ(store->ApplySettlement({"t-s", {{synced, 3}}, {}}), StoreStatus::Ok);
    auto found = store->Operator().FindPlayers({"", "", 10});
    ASSERT_TRUE(found.Ok());
    ASSERT_EQ(found.Value.size(), 2u);
    const PlayerSummary& fresh = found.Value[0];
    const PlayerSummary& sync = found.Value[1];
    EXPECT_EQ(fresh.Email, "new@example.com");
    EXPECT_EQ(fresh.Nickname, "Fresh");
    // A player who never synced shows -1 for time and power level, which cannot be mistaken for a
    // real 0.
    EXPECT_EQ(fresh.LastSync, -1);
    EXPECT_EQ(fresh.Profile, "");
    EXPECT_EQ(fresh.PowerLevel, -1);
    EXPECT_EQ(fresh.CreatedAt, NOW - DAY);
    EXPECT_EQ(sync.UserId, synced);
    EXPECT_EQ(sync.League, 3);
    EXPECT_EQ(fresh.League, 0);
    EXPECT_EQ(sync.LastSync, NOW - 600);
    EXPECT_EQ(sync.Profile, R"({"HighestWaves":[12,40]})");
    EXPECT_EQ(sync.PowerLevel, 17);
}

TEST_P(OperatorQueriesTest, TournamentsOfOneLeagueComeLatestFinishFirstInPages) {
    std::vector<std::string> users;
    for (int i = 0; i < 5; ++i)
        users.push_back(Player("p" + std::to_string(i) + "@example.com", "P" + std::to_string(i)));
    // Two rounds in league 0 (two tournaments in the later one), one player moved to league 2.
    ASSERT_TRUE(store->JoinTournament({users[0], NOW + DAY, 2, NOW, "t-early"}).Ok());
    // These three joins share a finish time and allow 2 members each, so the third player needs a
    // second tournament.
    ASSERT_TRUE(store->JoinTournament({users[1], NOW + 4 * DAY, 2, NOW, "t-late-a"}).Ok());
    ASSERT_TRUE(store->JoinTournament({users[2], NOW + 4 * DAY, 2, NOW, "t-late-b"}).Ok());
    ASSERT_TRUE(store->JoinTournament({users[3], NOW + 4 * DAY, 2, NOW, "t-late-c"}).Ok());
    // users[4] never joined t-early; the settlement puts that player in league 2 and also marks
    // the tournament settled.
    ASSERT_EQ(store->ApplySettlement({"t-early", {{users[4], 2}}, {}}), StoreStatus::Ok);
    ASSERT_TRUE(store->JoinTournament({users[4], NOW + 4 * DAY, 2, NOW, "t-silver"}).Ok());

    auto first = store->Operator().ListTournaments({0, 0, "", 2});
    ASSERT_TRUE(first.Ok());
    ASSERT_EQ(first.Value.size(), 2u);
    EXPECT_EQ(first.Value[0].FinishTime, NOW + 4 * DAY);
    const TournamentSummary& last = first.Value.back();
    // The cursor is finish time and id together, as the id tells apart tournaments that finish at
    // the same moment.
    auto rest = store->Operator().ListTournaments({0, last.FinishTime, last.TournamentId, 10});
    ASSERT_TRUE(rest.Ok());
    ASSERT_EQ(rest.Value.size(), 1u);
    EXPECT_EQ(rest.Value[0].TournamentId, "t-early");
    EXPECT_TRUE(rest.Value[0].Settled);
    EXPECT_EQ(rest.Value[0].MemberCount, 1);

    int lateMembers = 0;
    for (const auto& t : first.Value) {
        EXPECT_EQ(t.League, 0);
        EXPECT_FALSE(t.Settled);
        lateMembers += t.MemberCount;
    }
    EXPECT_EQ(lateMembers, 3);  // capacity 2: the later round holds two tournaments
    auto silver = store->Operator().ListTournaments({2, 0, "", 10});
    ASSERT_TRUE(silver.Ok());
    ASSERT_EQ(silver.Value.size(), 1u);
    EXPECT_EQ(silver.Value[0].League, 2);
    EXPECT_TRUE(store->Operator().ListTournaments({4, 0, "", 10}).Value.empty());
}

TEST_P(OperatorQueriesTest, EventsAreCountedPerUtcDayLatestFirstWithTheMostFrequentNames) {
    // Integer division drops the time of day: 10:00 becomes 00:00 UTC.
    const int64_t today = NOW / DAY * DAY;
    std::vector<EventRecord> events;
    auto add = [&](const std::string& name, int count, int64_t at) {
        for (int i = 0; i < count; ++i) events.push_back({"", name, "{}", at});
    };
    add("Run", 5, today + 10);
    add("Level", 3, today + 20);
    add("AdShown", 1, today + 30);
    add("Run", 2, today - 1);  // the last second of yesterday
    add("Level", 4, today - DAY);
    add("Run", 9, today - 5 * DAY);  // before the window asked for
    ASSERT_EQ(store->AppendEvents(events), StoreStatus::Ok);

    // Two names a day are asked for, so AdShown is missing from today's names but still counts in
    // the total, 5 + 3 + 1 = 9. The first day of the window has no events and gets no row.
    auto days = store->Operator().CountEventsByDay(today - 2 * DAY, today + DAY, 2);
    ASSERT_TRUE(days.Ok());
    ASSERT_EQ(days.Value.size(), 2u);
    const EventDay& latest = days.Value[0];
    EXPECT_EQ(latest.Day, today / DAY);
    EXPECT_EQ(latest.Total, 9);
    using Names = std::vector<std::pair<std::string, long long>>;
    EXPECT_EQ(latest.TopNames, (Names{{"Run", 5}, {"Level", 3}}));
    EXPECT_EQ(days.Value[1].Day, today / DAY - 1);
    EXPECT_EQ(days.Value[1].Total, 6);
    EXPECT_EQ(days.Value[1].TopNames, (Names{{"Level", 4}, {"Run", 2}}));
    EXPECT_TRUE(store->Operator().CountEventsByDay(today + DAY, today + 2 * DAY, 5).Value.empty());
    // The end is left out: yesterday alone, up to its last second.
    auto yesterday = store->Operator().CountEventsByDay(today - DAY, today, 5);
    ASSERT_TRUE(yesterday.Ok());
    ASSERT_EQ(yesterday.Value.size(), 1u);
    EXPECT_EQ(yesterday.Value[0].Day, today / DAY - 1);
    EXPECT_EQ(yesterday.Value[0].Total, 6);
}

INSTANTIATE_TEST_SUITE_P(Backends, OperatorQueriesTest, ::testing::ValuesIn(StorageBackends::Available()),
                         [](const auto& info) { return info.param; });

}  // namespace
