/*
 * Follows two players through one tournament round by way of the callable functions, with each
 * step building on the state the last one left. A profile is uploaded and then contested by an
 * older version, both players join and one scores, and the clock then jumps past the end of the
 * round to show the leagues that follow from it.
 */
#include <gtest/gtest.h>

#include "engine/io/Crypto.h"
#include "tests/server/TestBackend.h"

using nlohmann::json;
using ringfort::Crypto;

namespace {

constexpr int64_t SATURDAY = 1798848000;  // 2027-01-02 00:00 UTC, when Wednesday's round ends

json Hashed(const TestSession& s, int point, json fields) {
    // When the caller passes {}, fields arrives as null, and the first assignment by key turns it
    // into an object.
    fields["salt"] = "31337";
    fields["hash"] = TestBackend::Hash("31337", s.UserId, point);
    return fields;
}

}  // namespace

class EndToEnd : public BackendSuite {};

// One player's whole week through the server, on each storage implementation.
TEST_P(EndToEnd, AccountSyncTournamentAndSettlement) {
    TestBackend backend;
    TestSession a = backend.SignUp("first@example.com");
    TestSession b = backend.SignUp("second@example.com");

    auto upload = [](int version, const std::string& bytes) {
        return json{{"syncVersion", version}, {"userData", Crypto::Base64Encode(bytes)}};
    };
    EXPECT_EQ(backend.Call("syncData", upload(2, "device one"), a.IdToken).Result["responseCode"], 200);
    // Version 1 is older than the stored 2, so the server keeps its copy and returns it with code
    // 201.
    FunctionAnswer conflict = backend.Call("syncData", upload(1, "device two"), a.IdToken);
    EXPECT_EQ(conflict.Result["responseCode"], 201);
    EXPECT_EQ(Crypto::Base64Decode(conflict.Result["userData"].get<std::string>()).value_or(""), "device one");

    std::string id;
    for (const TestSession* s : {&a, &b}) {
        FunctionAnswer joined = backend.Call("joinTournament", Hashed(*s, 1, {{"league", 1}}), s->IdToken);
        ASSERT_TRUE(joined.Succeeded()) << joined.ErrorStatus;
        // Each round overwrites id, which is enough as long as both players land in the same
        // tournament. The count of two users below confirms that they do.
        id = joined.Result["Tournament"]["tournamentId"];
    }
    EXPECT_TRUE(
        backend.Call("updateTournament", Hashed(a, 42, {{"tournamentId", id}, {"point", 42}}), a.IdToken).Succeeded());
    FunctionAnswer standings = backend.Call("getTournament", {{"tournamentId", id}}, b.IdToken);
    ASSERT_EQ(standings.Result["Tournament"]["users"].size(), 2u);
    // The first entry holds the 42 points, so the standings list the best score first.
    EXPECT_EQ(standings.Result["Tournament"]["users"][0]["point"], 42);

    // A minute past the end lies beyond the round, and also far beyond the hour a token lasts, so
    // both sessions are passed along with the jump.
    backend.JumpTo(SATURDAY + 60, {&a, &b});
    // No league is sent this time, so the one in the answer is the server's own choice after the
    // round.
    FunctionAnswer next = backend.Call("joinTournament", Hashed(a, 1, {}), a.IdToken);
    EXPECT_EQ(next.Result["Tournament"]["league"], 1);  // promoted for the best score
    EXPECT_EQ(backend.Call("joinTournament", Hashed(b, 1, {}), b.IdToken).Result["Tournament"]["league"], 0);
}

INSTANTIATE_BACKEND_SUITE(EndToEnd);
