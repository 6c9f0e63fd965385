/*
 * Sets a series of nicknames through the server's functions and reads the standings after each
 * one. A player signs up and joins a tournament first, so there is a member row to show the name.
 * Each answer is checked together with what the standings then show, which catches a refused name
 * that was stored anyway.
 */
#include <gtest/gtest.h>

#include "tests/server/TestBackend.h"

using nlohmann::json;

class NicknameFunction : public BackendSuite {};

TEST_P(NicknameFunction, ValidNamesShowInStandingsAndInvalidOnesAreRefusedAsResults) {
    TestBackend backend;
    TestSession s = backend.SignUp("nina@example.com");
    // The join hash covers this same salt, the user id and the number 1, so the salt sent and the
    // salt hashed must agree.
    std::string salt = "99";
    FunctionAnswer joined =
        backend.Call("joinTournament", {{"salt", salt}, {"hash", TestBackend::Hash(salt, s.UserId, 1)}}, s.IdToken);
    std::string id = joined.Result["Tournament"]["tournamentId"];
    EXPECT_EQ(joined.Result["Tournament"]["users"][0]["nickname"], "Player");  // until one is set

    struct Case {
        std::string Name;
        bool Accepted;
    };
    const Case cases[] = {{"Nina2", true},
                          {"Ni", false},
                          {"Nina_2", false},
                          {"Robert'); DROP TABLE players;--", false},
                          {std::string(17, 'n'), false},
                          {"NinaTheGreat", true}};
    // Holds the last accepted name. After Nina2, the four refusals must leave Nina2 in the
    // standings until NinaTheGreat replaces it.
    std::string shown = "Player";
    for (const auto& c : cases) {
        FunctionAnswer answer = backend.Call("userSetNickname", {{"nickname", c.Name}}, s.IdToken);
        // Refusals are answers, not errors: the game treats any answer as delivered.
        ASSERT_EQ(answer.HttpStatus, 200) << c.Name;
        EXPECT_EQ(answer.Result["success"], c.Accepted) << c.Name;
        if (c.Accepted) {
            shown = c.Name;
        } else {
            EXPECT_EQ(answer.Result["message"], "INVALID_NICKNAME");
        }
        backend.Clock().Advance(1);  // standings may be cached for up to a second
        FunctionAnswer standings = backend.Call("getTournament", {{"tournamentId", id}}, s.IdToken);
        EXPECT_EQ(standings.Result["Tournament"]["users"][0]["nickname"], shown) << c.Name;
    }
}

INSTANTIATE_BACKEND_SUITE(NicknameFunction);
