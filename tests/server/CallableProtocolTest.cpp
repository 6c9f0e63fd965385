/*
 * Checks the HTTP contract of /v1/functions: how arguments and results are wrapped, and which
 * status each kind of bad call gets. Every test builds its own TestBackend and signs up at least
 * one player. It then either posts raw HTTP, where the envelope itself matters, or goes through
 * backend.Call, which takes the data object and a token and gives back a FunctionAnswer. The suite
 * runs against the storages it is instantiated with at the end.
 */
#include <gtest/gtest.h>

#include "engine/io/Crypto.h"
#include "server/auth/TokenSigner.h"
#include "tests/server/TestBackend.h"

using nlohmann::json;
using ringfort::Crypto;

class CallableProtocol : public BackendSuite {};

namespace {

// The HMAC-SHA256 is taken over the two encoded parts joined by a dot, as JWT does for HS256. The
// header is used as given, so a token can carry a signature that matches its own text under a
// header the server must still refuse.
std::string ForgeToken(const std::string& header, const std::string& payload, const std::string& key) {
    std::string input = Crypto::Base64UrlEncode(header) + "." + Crypto::Base64UrlEncode(payload);
    return input + "." + Crypto::Base64UrlEncode(Crypto::HmacSha256(key, input));
}

}  // namespace

TEST_P(CallableProtocol, ResultIsTheFunctionsJsonAsTextWithTheCommonFields) {
    TestBackend backend;
    TestSession session = backend.SignUp("kim@example.com");
    httplib::Headers headers{{"Authorization", "Bearer " + session.IdToken}};
    auto res = backend.Client()->Post("/v1/functions/userSetNickname", headers,
                                      R"({"data":{"userId":")" + session.UserId + R"(","nickname":"Kimmy"}})",
                                      "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    json body = json::parse(res->body);
    ASSERT_TRUE(body["result"].is_string());
    // The result is a string that itself holds JSON, so it takes a second parse to reach the
    // fields.
    json result = json::parse(body["result"].get<std::string>());
    EXPECT_EQ(result["success"], true);
    EXPECT_TRUE(result["message"].is_string());
    // Exact equality works because the backend runs on the test's clock, which has not been
    // advanced since it started.
    EXPECT_EQ(result["serverTime"], TestBackend::WEDNESDAY_10AM);
}

TEST_P(CallableProtocol, TokensThatMustBeRefused) {
    TestBackend backend;
    TestSession session = backend.SignUp("lee@example.com");
    // This signer uses another key for the same user and the same moment, so a server that read
    // the claims without checking the signature would let its token through.
    backend::TokenSigner foreign("a-key-that-is-not-the-servers-key", "ringfort", 3600);
    std::string foreignToken = foreign.Sign(session.UserId, session.Email, TestBackend::WEDNESDAY_10AM);
    std::string payload = json{
        {"iss", "ringfort"},
        {"aud", "ringfort"},
        {"sub", session.UserId},
        {"iat", TestBackend::WEDNESDAY_10AM},
        {"exp", TestBackend::WEDNESDAY_10AM +
                    3600}}.dump();
    std::string unsignedToken =
        Crypto::Base64UrlEncode(R"({"alg":"none","typ":"JWT"})") + "." + Crypto::Base64UrlEncode(payload) + ".";
    std::string tampered = session.IdToken;
    // Writing 'B' over an 'A' and 'A' over anything else guarantees that the character really
    // changes, whatever the token holds there.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    // The list covers text that is not a token, a good token with one character added or changed,
    // signatures from another key, and headers whose alg is "none", a number, or missing because
    // the header is an array. The last two have empty parts between the dots.
    const std::string cases[] = {"",
                                 "not-a-jwt",
                                 "a.b.c",
                                 session.IdToken + "x",
                                 tampered,
                                 foreignToken,
                                 unsignedToken,
                                 ForgeToken(R"({"alg":"none"})", payload, ""),
                                 ForgeToken(R"({"alg":5})", payload, ""),
                                 ForgeToken(R"([1,2])", payload, ""),
                                 "..",
                                 "a..b"};
    for (const auto& token : cases) {
        FunctionAnswer answer = backend.Call("userSetNickname", {{"nickname", "Leroy"}}, token);
        EXPECT_EQ(answer.HttpStatus, 401) << token;
        EXPECT_EQ(answer.ErrorStatus, "UNAUTHENTICATED") << token;
    }
    // A scheme other than Bearer has to count as not signed in, although a header is present.
    auto res = backend.Client()->Post("/v1/functions/userSetNickname", {{"Authorization", "Basic abc"}},
                                      R"({"data":{}})", "application/json");
    EXPECT_EQ(res->status, 401);
}

TEST_P(CallableProtocol, ExpiredTokenIsRefusedAtTheHour) {
    TestBackend backend;
    TestSession session = backend.SignUp("max@example.com");
    // The token lives 3600 seconds. At 3599 it still works, and one second later it is refused, so
    // the expiry second itself is already too late.
    backend.Clock().Advance(3599);
    EXPECT_TRUE(backend.Call("userSetNickname", {{"nickname", "Maxim"}}, session.IdToken).Succeeded());
    backend.Clock().Advance(1);
    EXPECT_EQ(backend.Call("userSetNickname", {{"nickname", "Maxim"}}, session.IdToken).ErrorStatus, "UNAUTHENTICATED");
}

TEST_P(CallableProtocol, AnotherUsersIdIsPermissionDenied) {
    TestBackend backend;
    TestSession mine = backend.SignUp("ned@example.com");
    TestSession theirs = backend.SignUp("oli@example.com");
    for (const char* function :
         {"syncData", "getTournament", "joinTournament", "updateTournament", "userSetNickname"}) {
        // Only userId is sent, without the other arguments these functions take. Getting 403 and
        // not INVALID_ARGUMENT means that ownership is checked before the rest of the data.
        FunctionAnswer answer = backend.Call(function, {{"userId", theirs.UserId}}, mine.IdToken);
        EXPECT_EQ(answer.HttpStatus, 403) << function;
        EXPECT_EQ(answer.ErrorStatus, "PERMISSION_DENIED") << function;
    }
    // A userId of the wrong type is a malformed argument, not somebody else's id, even though the
    // nickname beside it is fine.
    EXPECT_EQ(backend.Call("userSetNickname", {{"userId", 42}, {"nickname", "Nedly"}}, mine.IdToken).ErrorStatus,
              "INVALID_ARGUMENT");
}

TEST_P(CallableProtocol, MalformedCallsAreInvalidArgument) {
    TestBackend backend;
    TestSession session = backend.SignUp("pam@example.com");
    httplib::Headers headers{{"Authorization", "Bearer " + session.IdToken}};
    // These bodies break the envelope: nothing at all, an array at the top, or a "data" that is
    // missing or not an object. The token is good, so the 400 can only come from the body.
    for (const char* body : {"", "[]", R"({"data":[]})", R"({"nodata":{}})", R"({"data":"x"})"}) {
        auto res = backend.Client()->Post("/v1/functions/userSetNickname", headers, body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << body;
        EXPECT_EQ(json::parse(res->body)["error"]["status"], "INVALID_ARGUMENT") << body;
    }
    struct Case {
        const char* Function;
        json Data;
    };
    // Here the envelope is sound and the fields are wrong: numbers sent as text, a fraction for a
    // version, text that is not base64, a negative point, a null nickname, or no upload data.
    const Case cases[] = {
        {"syncData", {{"syncVersion", "1"}, {"userData", "AAAA"}}},
        {"syncData", {{"syncVersion", 1.5}, {"userData", "AAAA"}}},
        {"syncData", {{"syncVersion", 1}, {"isOverride", "yes"}}},
        {"syncData", {{"syncVersion", 1}, {"userData", "***not base64***"}}},
        {"syncData", {{"syncVersion", 1}}},
        {"getTournament", {{"tournamentId", 7}}},
        {"updateTournament", {{"tournamentId", "t"}, {"point", -1}, {"hash", "h"}, {"salt", "1"}}},
        {"updateTournament", {{"tournamentId", "t"}, {"point", "5"}, {"hash", "h"}, {"salt", "1"}}},
        {"joinTournament", {{"hash", 5}, {"salt", "1"}}},
        {"userSetNickname", {{"nickname", nullptr}}},
    };
    for (const auto& c : cases) {
        FunctionAnswer answer = backend.Call(c.Function, c.Data, session.IdToken);
        EXPECT_EQ(answer.ErrorStatus, "INVALID_ARGUMENT") << c.Function << " " << c.Data.dump();
    }
}

TEST_P(CallableProtocol, UnknownFunctionIsNotFound) {
    TestBackend backend;
    TestSession session = backend.SignUp("quin@example.com");
    // The token is valid, so the answer depends on the function name alone.
    FunctionAnswer answer = backend.Call("dropTables", json::object(), session.IdToken);
    EXPECT_EQ(answer.HttpStatus, 404);
    EXPECT_EQ(answer.ErrorStatus, "NOT_FOUND");
}

INSTANTIATE_BACKEND_SUITE(CallableProtocol);
