/*
 * Runs a backend with a two-entry ceiling table and checks which tournament scores it takes.
 * Player signs up, uploads a profile of a chosen power and joins; Report then sends a point, and
 * the outcome is read from the answer, the stored point, the refusal rows and the /metrics
 * counter. The profile has to be synced before the report, since the limit follows the power rated
 * from the upload. The final test needs no players: it checks that a bad table stops the server
 * from starting.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/io/Crypto.h"
#include "server/storage/Storage.h"
#include "tests/server/TestBackend.h"

using nlohmann::json;
using ringfort::Crypto;

class ScorePlausibility : public BackendSuite {};

namespace {

// Up to power 40 a best of 20 (40 allowed), up to 200 a best of 60 (100 allowed), none above.
const char* const TABLE = R"({"levels":[{"powerLevel":40,"bestWave":20},{"powerLevel":200,"bestWave":60}]})";

// The hash is made from the same salt, user and point that are sent, so it matches even for an
// absurd score and the refusals in these tests come from the score itself.
json UpdateArgs(const std::string& userId, const std::string& tournamentId, int point) {
    return {{"userId", userId},
            {"tournamentId", tournamentId},
            {"point", point},
            {"salt", "777"},
            {"hash", TestBackend::Hash("777", userId, point)}};
}

// A profile of the given power, all of it in levels of one upgrade.
std::string ProfileOfPower(int power) {
    // A level counts its own value up to 1000, so one upgrade at level 120 gives power 120; the
    // powers used here stay well below that cap. Gem adds nothing to the rating.
    return json{{"WorkshopUpgradeDataLevels", {{"CriticalChance", power}}}, {"Gem", 5}}.dump();
}

class Server {
public:
    Server()
        : _backend([this](backend::ServerSettings& settings) {
              // The temporary stream is closed at the end of this statement, so the table is
              // completely written before the settings point to it.
              std::ofstream(_tables.File("ceilings.json")) << TABLE;
              settings.WaveCeilingsFile = _tables.File("ceilings.json");
          }) {}

    TestBackend& Backend() { return _backend; }

    /// A signed-up player seated in the round's tournament, with a synced profile of the power
    /// unless it is negative.
    std::pair<TestSession, std::string> Player(const std::string& name, int power) {
        TestSession s = _backend.SignUp(name + "@example.com");
        // A negative power skips the upload, leaving a player for whom the backend has no profile
        // at all. That differs from a stored profile with a power of -1, which a later test
        // covers.
        if (power >= 0) {
            json sync = {
                {"syncVersion", 1}, {"isOverride", false}, {"userData", Crypto::Base64Encode(ProfileOfPower(power))}};
            EXPECT_TRUE(_backend.Call("syncData", sync, s.IdToken).Succeeded());
        }
        std::string salt = "4242";
        // The number hashed here is the league, 1, in the place where a score report hashes its
        // point.
        json join = {
            {"userId", s.UserId}, {"league", 1}, {"salt", salt}, {"hash", TestBackend::Hash(salt, s.UserId, 1)}};
        FunctionAnswer joined = _backend.Call("joinTournament", join, s.IdToken);
        EXPECT_TRUE(joined.Succeeded()) << joined.Result.dump();
        return {s, joined.Result["Tournament"].value("tournamentId", "")};
    }

    FunctionAnswer Report(const TestSession& s, const std::string& tournamentId, int point) {
        return _backend.Call("updateTournament", UpdateArgs(s.UserId, tournamentId, point), s.IdToken);
    }

    int StoredPoint(const std::string& tournamentId, const std::string& userId) {
        auto tournament = _backend.Server().GetStorage()->GetTournament(tournamentId);
        for (const auto& member : tournament.Value.Users)
            if (member.UserId == userId) return member.Point;
        // -1 means the user has no seat in the tournament, which keeps it apart from the 0 of a
        // member whose score was not taken.
        return -1;
    }

    std::string Metrics() {
        auto res = _backend.Client()->Get("/metrics");
        // Without a response the body is empty, so a search for a counter line fails the
        // expectation instead of dereferencing a null result.
        return res ? res->body : "";
    }

private:
    // Declared before _backend because members are built in this order and destroyed in reverse:
    // the directory has to exist when the settings callback writes the table, and it outlives the
    // server.
    TestDirectory _tables;
    TestBackend _backend;
};

}  // namespace

TEST_P(ScorePlausibility, ScoresAreTakenUpToTheMarginOfTheSyncedPowerAndRefusedPastIt) {
    struct Case {
        const char* Name;
        int Power;  // -1: no profile synced
        int Point;
        bool Taken;
    };
    // The limit is the best wave times 1.5 plus 10. Power 120 falls under the entry for 200, so 60
    // * 1.5 + 10 = 100 is taken and 101 refused. Power 201 lies above the last entry and has no
    // limit. A player without a profile gets the limit of the weakest entry, 20 * 1.5 + 10 = 40.
    const Case cases[] = {
        {"new", 40, 39, true},       {"newAt", 40, 40, true},          {"newPast", 40, 41, false},
        {"weaker", 10, 41, false},   {"middle", 120, 100, true},       {"middlePast", 120, 101, false},
        {"strong", 200, 100, true},  {"strongPast", 200, 5000, false}, {"beyondTable", 201, 9000, true},
        {"noProfile", -1, 40, true}, {"noProfilePast", -1, 41, false},
    };
    Server server;
    for (const Case& c : cases) {
        auto [player, tournament] = server.Player(c.Name, c.Power);
        FunctionAnswer answer = server.Report(player, tournament, c.Point);
        ASSERT_EQ(answer.HttpStatus, 200) << c.Name;
        EXPECT_EQ(answer.Result["success"], c.Taken) << c.Name << answer.Result.dump();
        EXPECT_EQ(answer.Result["message"], c.Taken ? "SCORE_STORED" : "SCORE_NOT_PLAUSIBLE") << c.Name;
        // A refused report must leave the 0 of a fresh seat untouched, so the stored point is
        // checked as well as the answer.
        EXPECT_EQ(server.StoredPoint(tournament, player.UserId), c.Taken ? c.Point : 0) << c.Name;
    }
}

TEST_P(ScorePlausibility, ATamperedClientIsRefusedRecordedAndCountedWhileAnHonestOneIsTaken) {
    Server server;
    auto [honest, tournament] = server.Player("honest", 120);
    auto [tampered, same] = server.Player("tampered", 40);
    // Both players have to share one tournament, because the refusal rows and the standings below
    // are looked up by this single id.
    ASSERT_EQ(same, tournament);
    EXPECT_EQ(server.Report(honest, tournament, 90).Result["message"], "SCORE_STORED");
    EXPECT_EQ(server.Report(tampered, tournament, 20).Result["message"], "SCORE_STORED");
    // The newline in the searched text pins the whole number: without it, the later search for 2
    // would also match 20.
    EXPECT_NE(server.Metrics().find("ringfort_refused_scores_total 0\n"), std::string::npos);

    for (int point : {5000, 700})
        EXPECT_EQ(server.Report(tampered, tournament, point).Result["message"], "SCORE_NOT_PLAUSIBLE");
    EXPECT_EQ(server.StoredPoint(tournament, tampered.UserId), 20);  // the honest best it had stays
    EXPECT_EQ(server.StoredPoint(tournament, honest.UserId), 90);
    EXPECT_NE(server.Metrics().find("ringfort_refused_scores_total 2\n"), std::string::npos) << server.Metrics();

    auto refused = server.Backend().Server().GetStorage()->RefusedScores(tournament, 10);
    ASSERT_TRUE(refused.Ok());
    // Two refusals of one player in one tournament share a row. It shows 5000, the first and the
    // higher of the two points, and counts both in Refusals.
    ASSERT_EQ(refused.Value.size(), 1u);
    EXPECT_EQ(refused.Value[0].UserId, tampered.UserId);
    EXPECT_EQ(refused.Value[0].Point, 5000);
    EXPECT_EQ(refused.Value[0].PowerLevel, 40);
    EXPECT_EQ(refused.Value[0].MostPlausible, 40);
    EXPECT_EQ(refused.Value[0].Refusals, 2);
    EXPECT_EQ(refused.Value[0].RefusedAt, TestBackend::WEDNESDAY_10AM);

    // The standings others see hold only the taken scores.
    json get = {{"userId", honest.UserId}, {"tournamentId", tournament}};
    json users = server.Backend().Call("getTournament", get, honest.IdToken).Result["Tournament"]["users"];
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0]["point"], 90);
    EXPECT_EQ(users[1]["point"], 20);
}

TEST_P(ScorePlausibility, ANewUploadRatesTheProfileAgainAndUnratedProfilesAreNotJudged) {
    Server server;
    auto [player, tournament] = server.Player("grows", 40);
    EXPECT_EQ(server.Report(player, tournament, 80).Result["message"], "SCORE_NOT_PLAUSIBLE");
    // The version goes up from the 1 that Player synced. Power 150 falls under the entry for 200,
    // whose limit is 100, so the 80 just refused at a limit of 40 is now taken.
    json sync = {{"syncVersion", 2}, {"isOverride", false}, {"userData", Crypto::Base64Encode(ProfileOfPower(150))}};
    ASSERT_TRUE(server.Backend().Call("syncData", sync, player.IdToken).Succeeded());
    EXPECT_EQ(server.Report(player, tournament, 80).Result["message"], "SCORE_STORED");

    // A profile kept from before uploads were rated is taken at its word until it is uploaded again.
    backend::Storage& storage = *server.Backend().Server().GetStorage();
    // Version 3 follows the 2 synced above, and Stored is asserted so that the last report surely
    // runs against this row with its power of -1.
    ASSERT_TRUE(
        storage.PutProfileIfNewer(player.UserId, {3, "old bytes", -1}, TestBackend::WEDNESDAY_10AM).Value.Stored);
    EXPECT_EQ(server.Report(player, tournament, 7000).Result["message"], "SCORE_STORED");
}

TEST_P(ScorePlausibility, NonMembersAreRefusedAndCountedButLeaveNoRow) {
    Server server;
    auto [member, tournament] = server.Player("member", 40);
    TestSession stranger = server.Backend().SignUp("stranger@example.com");
    // 999 is past the 40 open to a player without a profile, and the answer is the plausibility
    // refusal although the sender is no member: that check comes before the membership rule.
    FunctionAnswer answer =
        server.Backend().Call("updateTournament", UpdateArgs(stranger.UserId, tournament, 999), stranger.IdToken);
    EXPECT_EQ(answer.Result["message"], "SCORE_NOT_PLAUSIBLE");
    EXPECT_NE(server.Metrics().find("ringfort_refused_scores_total 1\n"), std::string::npos);
    EXPECT_TRUE(server.Backend().Server().GetStorage()->RefusedScores("", 10).Value.empty());
    // A plausible report from a stranger still meets the membership rule.
    answer = server.Backend().Call("updateTournament", UpdateArgs(stranger.UserId, tournament, 3), stranger.IdToken);
    EXPECT_EQ(answer.ErrorStatus, "PERMISSION_DENIED");
}

INSTANTIATE_BACKEND_SUITE(ScorePlausibility);

TEST(ScorePlausibilityStart, AMissingOrMalformedTableStopsTheStartNamingTheFile) {
    TestDirectory dir;
    std::ofstream(dir.File("broken.json")) << R"({"levels":[{"powerLevel":3}]})";
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("absent.json"), "wave ceilings: " + dir.File("absent.json") + ": cannot be read"},
        {dir.File("broken.json"), "wave ceilings: " + dir.File("broken.json") +
                                      ": levels[0]: \"bestWave\" is missing (null when the runs were stopped)"},
    };
    // The port, database, signing key and hash prefix are filled in for each case, so the table is
    // the one thing left to stop the start. The exact message shows that it did.
    for (const auto& [file, message] : cases) {
        backend::ServerSettings settings;
        settings.Port = 0;
        settings.Database = "sqlite:" + dir.File("start.db");
        settings.SigningKeyFile = dir.File("signing.key");
        settings.HashPrefix = TEST_HASH_PREFIX;
        settings.WaveCeilingsFile = file;
        backend::BackendServer server;
        EXPECT_EQ(server.Start(settings), -1) << file;
        EXPECT_EQ(server.LastError(), message);
    }
}
