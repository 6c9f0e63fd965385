/*
 * Runs two servers against one PostgreSQL database and checks that they act as one: limits are
 * counted together, racing joins stay consistent and standings spread within the cache age. Each
 * test starts a first server and then a second on the same database and signing key, and sends
 * requests to both in turn. The servers have separate clocks and caches, so a test moves each
 * clock itself. Without a PostgreSQL database the tests are skipped.
 */
#include <algorithm>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server/storage/Storage.h"
#include "tests/server/TestBackend.h"

using nlohmann::json;

namespace {

// Two servers on one PostgreSQL database, as behind a load balancer.
class SeveralInstances : public ::testing::Test {
protected:
    void SetUp() override {
        auto available = StorageBackends::Available();
        if (std::find(available.begin(), available.end(), "postgresql") == available.end())
            GTEST_SKIP() << "skipped: RINGFORT_TEST_PG names no PostgreSQL database";
        TestBackend::UseStorage("postgresql");
    }
    // The storage choice is static and outlasts the test, so it is put back for the tests that
    // follow.
    void TearDown() override { TestBackend::UseStorage("sqlite"); }

    // The second instance takes the first one's database and signing key (tokens of one are good
    // on the other), and the same settings otherwise.
    static std::unique_ptr<TestBackend> SecondOn(const TestBackend& first,
                                                 const std::function<void(backend::ServerSettings&)>& adjust = {}) {
        return std::make_unique<TestBackend>([&](backend::ServerSettings& settings) {
            // The adjustment runs first, so it cannot replace the shared database or key set after
            // it. Other settings are not copied from the first server; a test that changes them
            // passes the same function to both.
            if (adjust) adjust(settings);
            settings.Database = first.Settings().Database;
            settings.SigningKeyFile = first.Settings().SigningKeyFile;
        });
    }
};

// Returns the HTTP status and sets error to the server's message, or to an empty string when there
// is none, so no text lingers from an earlier call.
int SignIn(const TestBackend& backend, const std::string& email, const std::string& password, std::string& error) {
    int status = 0;
    json answer =
        backend.PostJson("/v1/accounts:signInWithPassword", {{"email", email}, {"password", password}}, &status);
    error = answer.is_object() && answer.contains("error") ? answer["error"].value("message", "") : "";
    return status;
}

// The hash is over the same salt, user and number 1 that the join is checked against; changing the
// salt means changing it in both places.
json JoinArgs(const std::string& userId) {
    return {{"userId", userId}, {"league", 1}, {"salt", "55"}, {"hash", TestBackend::Hash("55", userId, 1)}};
}

}  // namespace

TEST_F(SeveralInstances, WrongPasswordsCountOnceWhicheverInstanceTheyReach) {
    TestBackend first;
    auto second = SecondOn(first);
    first.SignUp("owner@example.com", "the-right-one");
    std::string error;
    // Ten failures per account and address in all, spread over both instances.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Even attempts go to the first server and odd ones to the second, five each.
        const TestBackend& target = attempt % 2 == 0 ? first : *second;
        EXPECT_EQ(SignIn(target, "owner@example.com", "wrong-guess", error), 400) << attempt;
        EXPECT_EQ(error, "INVALID_PASSWORD") << attempt;
    }
    for (const TestBackend* target : {&first, second.get()}) {
        // Even the right password is refused now. Each server saw just five failures itself, so a
        // count kept per server would have let it in.
        EXPECT_EQ(SignIn(*target, "owner@example.com", "the-right-one", error), 400);
        EXPECT_EQ(error, "TOO_MANY_ATTEMPTS_TRY_LATER");
    }
    // The window ends for both at once.
    first.Clock().Advance(601);
    second->Clock().Advance(601);
    EXPECT_EQ(SignIn(*second, "owner@example.com", "the-right-one", error), 200) << error;
}

TEST_F(SeveralInstances, AttemptsPerAddressAreSharedAndARightPasswordGivesItsFailureBack) {
    // Six is small enough to count by hand: the sign-up is 1, the sign-ins below are 2 to 6, and
    // the next one is refused. Successful sign-ins use up the address's attempts as well.
    auto limits = [](backend::ServerSettings& settings) { settings.SignInAttemptsPerAddress = 6; };
    TestBackend first(limits);
    auto second = SecondOn(first, limits);
    first.SignUp("a@example.com", "password-a");  // the sign-up is an attempt of the address too
    std::string error;
    EXPECT_EQ(SignIn(*second, "a@example.com", "password-a", error), 200) << error;
    EXPECT_EQ(SignIn(first, "a@example.com", "nope-nope", error), 400);
    // An unknown account still costs the address an attempt, the fourth.
    EXPECT_EQ(SignIn(*second, "nobody@example.com", "nope-nope", error), 400);
    EXPECT_EQ(error, "EMAIL_NOT_FOUND");
    EXPECT_EQ(SignIn(first, "a@example.com", "password-a", error), 200) << error;
    EXPECT_EQ(SignIn(*second, "a@example.com", "password-a", error), 200) << error;  // the sixth
    for (const TestBackend* target : {&first, second.get()}) {
        EXPECT_EQ(SignIn(*target, "a@example.com", "password-a", error), 400);
        EXPECT_EQ(error, "TOO_MANY_ATTEMPTS_TRY_LATER");
    }
}

TEST_F(SeveralInstances, ResetMailsPerAccountAreCountedOnceAcrossInstances) {
    auto mail = [](backend::ServerSettings& settings) { settings.MailTransport = "none"; };
    TestBackend first(mail);
    auto second = SecondOn(first, mail);
    first.SignUp("forgetful@example.com");
    // Gives the error message if there is one and otherwise the status as text, so one comparison
    // covers both outcomes.
    auto askForCode = [](const TestBackend& backend) {
        int status = 0;
        json answer =
            backend.PostJson("/v1/accounts:sendOobCode",
                             {{"requestType", "PASSWORD_RESET"}, {"email", "forgetful@example.com"}}, &status);
        return answer.is_object() && answer.contains("error") ? answer["error"].value("message", "")
                                                              : std::to_string(status);
    };
    // Mails 0, 2 and 4 go through the first server, 1 and 3 through the second. The sixth request
    // is then refused by both, although neither has sent more than three.
    for (int mailed = 0; mailed < 5; ++mailed)
        EXPECT_EQ(askForCode(mailed % 2 == 0 ? first : *second), "200") << mailed;
    EXPECT_EQ(askForCode(first), "TOO_MANY_ATTEMPTS_TRY_LATER");
    EXPECT_EQ(askForCode(*second), "TOO_MANY_ATTEMPTS_TRY_LATER");
}

TEST_F(SeveralInstances, RacingJoinsThroughBothInstancesSeatEveryoneOnceAndOverfillNothing) {
    // The player count is a multiple of the capacity, so full tournaments come out even: 24 / 3 =
    // 8.
    constexpr int CAPACITY = 3;
    constexpr int PLAYERS = 24;
    auto small = [](backend::ServerSettings& settings) {
        settings.TournamentCapacity = CAPACITY;
        settings.DatabasePoolSize = 8;
    };
    TestBackend first(small);
    auto second = SecondOn(first, small);
    std::vector<TestSession> players;
    for (int i = 0; i < PLAYERS; ++i) players.push_back(first.SignUp("racer" + std::to_string(i) + "@example.com"));
    std::vector<std::string> seats(PLAYERS);
    std::vector<std::thread> threads;
    // Every player joins twice at once, once through each instance.
    for (int i = 0; i < PLAYERS * 2; ++i) {
        // The index is captured by value because the loop moves on while the thread runs; the rest
        // is shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i] {
            const TestBackend& target = i % 2 == 0 ? first : *second;
            const TestSession& player = players[static_cast<size_t>(i / 2)];
            FunctionAnswer answer = target.Call("joinTournament", JoinArgs(player.UserId), player.IdToken);
            EXPECT_TRUE(answer.Succeeded())
                << answer.HttpStatus << " " << answer.ErrorStatus << " " << answer.Result.dump();
            if (!answer.Succeeded()) return;
            std::string id = answer.Result["Tournament"].value("tournamentId", "");
            // Just the join through the first server writes the seat, so each slot has one writer
            // and needs no lock.
            if (i % 2 == 0) seats[static_cast<size_t>(i / 2)] = id;
        });
    }
    for (auto& thread : threads) thread.join();
    std::map<std::string, std::set<std::string>> members;
    backend::Storage& storage = *first.Server().GetStorage();
    // The set reduces the 24 seats to distinct tournaments, so each is read and counted once.
    for (const auto& id : std::set<std::string>(seats.begin(), seats.end())) {
        auto tournament = storage.GetTournament(id);
        ASSERT_TRUE(tournament.Ok()) << id;
        EXPECT_LE(tournament.Value.Users.size(), static_cast<size_t>(CAPACITY)) << id;
        for (const auto& user : tournament.Value.Users) members[id].insert(user.UserId);
        // The set drops repeated users, so a smaller set than the list means someone sits there
        // twice.
        EXPECT_EQ(members[id].size(), tournament.Value.Users.size()) << "a player seated twice in " << id;
    }
    size_t seated = 0;
    for (const auto& [id, users] : members) seated += users.size();
    EXPECT_EQ(seated, static_cast<size_t>(PLAYERS));  // each once, in the tournament both joins gave
    // With 24 seated and at most 3 in each, 8 tournaments means every one is full and the race
    // opened none too many.
    EXPECT_EQ(members.size(), static_cast<size_t>(PLAYERS / CAPACITY));
}

TEST_F(SeveralInstances, StandingsRaisedOnOneInstanceShowOnTheOtherWithinTheCacheAge) {
    TestBackend first;
    auto second = SecondOn(first);
    // The steps below rely on this default age, so the test stops here if it changes.
    ASSERT_EQ(first.Settings().TournamentCacheMillis, 1000);
    TestSession player = first.SignUp("climber@example.com");
    std::string id =
        first.Call("joinTournament", JoinArgs(player.UserId), player.IdToken).Result["Tournament"]["tournamentId"];
    // The player is alone in the tournament, so the first user in the standings is the one wanted.
    auto pointSeenBy = [&](const TestBackend& backend) {
        json get = {{"userId", player.UserId}, {"tournamentId", id}};
        return backend.Call("getTournament", get, player.IdToken).Result["Tournament"]["users"][0]["point"].get<int>();
    };
    // This read matters: without a copy made before the score, the last check would pass without
    // testing the cache's expiry.
    EXPECT_EQ(pointSeenBy(*second), 0);  // now cached on the second instance
    json update = {{"userId", player.UserId},
                   {"tournamentId", id},
                   {"point", 9},
                   {"salt", "1"},
                   {"hash", TestBackend::Hash("1", player.UserId, 9)}};
    ASSERT_EQ(first.Call("updateTournament", update, player.IdToken).Result["message"], "SCORE_STORED");
    EXPECT_EQ(pointSeenBy(first), 9);  // the instance that stored it shows it at once
    // An entry is fresh while younger than 1000 ms, so moving exactly 1000 is enough to force a
    // new read. The second server's clock is the one to move, since its cache holds the old copy.
    int64_t later = second->Clock().NowMillis() + 1000;
    second->Clock().SetMillis(later);
    EXPECT_EQ(pointSeenBy(*second), 9);  // the other one once its copy is a second old
}
