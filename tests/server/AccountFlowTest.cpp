/*
 * Exercises the account endpoints over HTTP against a fresh TestBackend per test: sign-up,
 * sign-in, password reset, token refresh and the limits on each. Most checks turn an answer into
 * its error message, where an empty string stands for no error. Reset codes are taken from the
 * mail the server writes to its outbox directory, and time passes only by advancing the backend's
 * clock. The last tests look behind the HTTP surface, at the key file, the storage, the database
 * bytes and the log, to see where secrets end up.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "engine/io/Crypto.h"
#include "tests/server/TestBackend.h"

using nlohmann::json;
using ringfort::Crypto;

// A parameterised suite: GetParam names the storage in use, and one test below branches on the
// value sqlite.
class AccountFlow : public BackendSuite {};

namespace {

// Returns an empty string for an answer without an error member, so comparing with "" is how the
// tests assert success. An error without a message gives the same result.
std::string ErrorCode(const json& answer) {
    return answer.is_object() && answer.contains("error") ? answer["error"].value("message", "") : "";
}

// The newest mail in the outbox and the reset code it carries.
std::string LatestResetCode(const TestBackend& backend) {
    // Newest means the greatest path in string order, not the latest file time, so the result
    // depends on outbox names that sort in the order of sending.
    std::string newest;
    for (const auto& entry : std::filesystem::directory_iterator(backend.Directory().File("outbox")))
        if (entry.path().string() > newest) newest = entry.path().string();
    std::ifstream in(newest);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch match;
    // The code is expected alone on a line after the blank line that ends the mail headers, as at
    // least 40 URL-safe Base64 characters. A failed match marks the test as failed but goes on and
    // returns an empty string, which callers check with ASSERT_FALSE.
    EXPECT_TRUE(std::regex_search(text, match, std::regex("\r\n\r\n([A-Za-z0-9_-]{40,})\r\n")));
    return match.size() > 1 ? match[1].str() : "";
}

// The database files' bytes, write-ahead log included (SQLite only).
std::string DatabaseBytes(const TestBackend& backend) {
    std::string bytes;
    // Recent writes may still be only in the write-ahead log, so scanning the main file alone
    // could overlook them. A file that cannot be opened adds no bytes.
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream in(backend.Directory().File(std::string("backend.db") + suffix), std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return bytes;
}

}  // namespace

TEST_P(AccountFlow, SignUpAnswersTheIdentityShapeAndTheTokenWorks) {
    TestBackend backend;
    int status = 0;
    json answer =
        backend.PostJson("/v1/accounts:signUp", {{"email", "Ada@Example.com"}, {"password", "secret123"}}, &status);
    ASSERT_EQ(status, 200);
    // The address was sent in mixed case and comes back in lower case, the form under which
    // accounts are compared.
    EXPECT_EQ(answer["email"], "ada@example.com");
    // The lifetime is a string of seconds, not a number, and clients of this answer shape depend
    // on that.
    EXPECT_EQ(answer["expiresIn"], "3600");
    EXPECT_EQ(answer["localId"].get<std::string>().size(), 28u);
    EXPECT_FALSE(answer["refreshToken"].get<std::string>().empty());
    // Using the ID token in a function call proves that it is accepted, not merely present.
    FunctionAnswer call = backend.Call("userSetNickname", {{"nickname", "Ada"}}, answer["idToken"]);
    EXPECT_TRUE(call.Succeeded());
}

TEST_P(AccountFlow, SignUpRefusals) {
    TestBackend backend;
    backend.SignUp("taken@example.com");
    struct Case {
        json Body;
        std::string Code;
    };
    // The second row differs from the stored address only in case and must still collide. The last
    // row sends the password as a number, which counts as no password at all instead of being
    // converted to text. Five characters is one short of the minimum of six.
    const Case cases[] = {
        {{{"email", "taken@example.com"}, {"password", "another1"}}, "EMAIL_EXISTS"},
        {{{"email", "TAKEN@example.com"}, {"password", "another1"}}, "EMAIL_EXISTS"},
        {{{"email", "no-at-sign.example.com"}, {"password", "secret123"}}, "INVALID_EMAIL"},
        {{{"email", "a@b.c"}, {"password", "secret123"}}, "INVALID_EMAIL"},
        {{{"password", "secret123"}}, "MISSING_EMAIL"},
        {{{"email", "new@example.com"}}, "MISSING_PASSWORD"},
        {{{"email", "new@example.com"}, {"password", "12345"}},
         "WEAK_PASSWORD : Password should be at least 6 characters"},
        {{{"email", "new@example.com"}, {"password", 123456}}, "MISSING_PASSWORD"},
    };
    for (const auto& c : cases) {
        int status = 0;
        json answer = backend.PostJson("/v1/accounts:signUp", c.Body, &status);
        EXPECT_EQ(status, 400) << c.Body.dump();
        EXPECT_EQ(ErrorCode(answer), c.Code) << c.Body.dump();
        // The HTTP status and the message are each repeated inside the body, and the copies must
        // agree with the outer values.
        EXPECT_EQ(answer["error"]["code"], 400);
        EXPECT_EQ(answer["error"]["errors"][0]["message"], c.Code);
    }
}

TEST_P(AccountFlow, SignInChecksThePassword) {
    TestBackend backend;
    TestSession created = backend.SignUp("bob@example.com", "hunter22");
    json ok =
        backend.PostJson("/v1/accounts:signInWithPassword", {{"email", "BOB@example.com"}, {"password", "hunter22"}});
    EXPECT_EQ(ok["localId"], created.UserId);
    EXPECT_EQ(ok["registered"], true);
    // Each sign-in creates a refresh token of its own instead of handing out the one from sign-up.
    EXPECT_NE(ok["refreshToken"], created.RefreshToken);
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                         {{"email", "bob@example.com"}, {"password", "hunter23"}})),
              "INVALID_PASSWORD");
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                         {{"email", "nobody@example.com"}, {"password", "hunter22"}})),
              "EMAIL_NOT_FOUND");
    // A request without a password gets its own code and is not treated as a wrong password.
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword", {{"email", "bob@example.com"}})),
              "MISSING_PASSWORD");
}

TEST_P(AccountFlow, RepeatedFailuresLockTheAccountUntilTheWindowPasses) {
    TestBackend backend([](backend::ServerSettings& s) {
        // With a limit of three, the loop below uses up the whole allowance and the fourth attempt
        // is the first to be refused.
        s.SignInFailuresPerAccount = 3;
        s.RateWindowSeconds = 600;
    });
    backend.SignUp("carol@example.com", "rightpass");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                             {{"email", "carol@example.com"}, {"password", "wrong!!"}})),
                  "INVALID_PASSWORD");
    // Even the right password is refused while locked: guessing cannot continue.
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                         {{"email", "carol@example.com"}, {"password", "rightpass"}})),
              "TOO_MANY_ATTEMPTS_TRY_LATER");
    // One second more than the 600 s window, so the earlier failures no longer count and the right
    // password works again.
    backend.Clock().Advance(601);
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                         {{"email", "carol@example.com"}, {"password", "rightpass"}})),
              "");
}

TEST_P(AccountFlow, UnknownAccountsCountTowardsTheLimitLikeWrongPasswords) {
    // Failures are counted for the e-mail that was tried, whether or not an account exists.
    // Otherwise the lock itself would tell a real account from an unknown one.
    TestBackend backend([](backend::ServerSettings& s) { s.SignInFailuresPerAccount = 2; });
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                             {{"email", "ghost@example.com"}, {"password", "whatever"}})),
                  "EMAIL_NOT_FOUND");
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                         {{"email", "ghost@example.com"}, {"password", "whatever"}})),
              "TOO_MANY_ATTEMPTS_TRY_LATER");
}

TEST_P(AccountFlow, OneAddressIsLimitedAcrossAccounts) {
    // The sign-up is the first of the address's five attempts.
    TestBackend backend([](backend::ServerSettings& s) { s.SignInAttemptsPerAddress = 5; });
    backend.SignUp("dave@example.com", "password1");
    // Each attempt names a different e-mail, so no account's own limit can be the reason for the
    // refusal that follows. One sign-up and four sign-ins make five, and the sixth request is
    // refused although its password is right.
    for (int i = 0; i < 4; ++i) {
        std::string email = "user" + std::to_string(i) + "@example.com";
        EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                             {{"email", email}, {"password", "whatever"}})),
                  "EMAIL_NOT_FOUND");
    }
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                         {{"email", "dave@example.com"}, {"password", "password1"}})),
              "TOO_MANY_ATTEMPTS_TRY_LATER");
}

TEST_P(AccountFlow, SignUpFloodsFromOneAddressAreLimited) {
    TestBackend backend([](backend::ServerSettings& s) { s.SignInAttemptsPerAddress = 3; });
    // Sign-ups draw on the same per-address setting as sign-ins: three are accepted and the fourth
    // is refused although its e-mail is unused.
    for (int i = 0; i < 3; ++i) backend.SignUp("flood" + std::to_string(i) + "@example.com");
    json answer = backend.PostJson("/v1/accounts:signUp", {{"email", "flood9@example.com"}, {"password", "secret123"}});
    EXPECT_EQ(ErrorCode(answer), "TOO_MANY_ATTEMPTS_TRY_LATER");
    // Exactly 600 s is enough here: attempts made a full window ago no longer count.
    backend.Clock().Advance(600);
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signUp",
                                         {{"email", "flood9@example.com"}, {"password", "secret123"}})),
              "");
}

TEST_P(AccountFlow, PasswordResetByMailedCodeRevokesRefreshTokens) {
    TestBackend backend;
    TestSession session = backend.SignUp("erin@example.com", "oldpassword");
    json sent = backend.PostJson("/v1/accounts:sendOobCode",
                                 {{"requestType", "PASSWORD_RESET"}, {"email", "erin@example.com"}});
    EXPECT_EQ(sent["email"], "erin@example.com");
    std::string code = LatestResetCode(backend);
    ASSERT_FALSE(code.empty());

    // A refused weak password must not use up the code, since the very same code has to work in
    // the next request.
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:resetPassword", {{"oobCode", code}, {"newPassword", "short"}})),
              "WEAK_PASSWORD : Password should be at least 6 characters");
    json reset = backend.PostJson("/v1/accounts:resetPassword", {{"oobCode", code}, {"newPassword", "newpassword"}});
    EXPECT_EQ(reset["email"], "erin@example.com");
    EXPECT_EQ(reset["requestType"], "PASSWORD_RESET");
    // The code is single use, the old password and the old refresh token are dead.
    EXPECT_EQ(
        ErrorCode(backend.PostJson("/v1/accounts:resetPassword", {{"oobCode", code}, {"newPassword", "third-pass"}})),
        "INVALID_OOB_CODE");
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                         {{"email", "erin@example.com"}, {"password", "oldpassword"}})),
              "INVALID_PASSWORD");
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:signInWithPassword",
                                         {{"email", "erin@example.com"}, {"password", "newpassword"}})),
              "");
    // The reset revokes refresh tokens issued before it, so whoever held one has to sign in with
    // the new password.
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/token",
                                         {{"grant_type", "refresh_token"}, {"refresh_token", session.RefreshToken}})),
              "TOKEN_EXPIRED");
}

TEST_P(AccountFlow, TwoDevicesStaySignedInUntilAPasswordReset) {
    TestBackend backend;
    TestSession first = backend.SignUp("gil@example.com", "password1");
    json second =
        backend.PostJson("/v1/accounts:signInWithPassword", {{"email", "gil@example.com"}, {"password", "password1"}});
    ASSERT_EQ(ErrorCode(second), "");
    const std::string tokens[] = {first.RefreshToken, second["refreshToken"].get<std::string>()};
    const auto refresh = [&backend](const std::string& token) {
        return ErrorCode(backend.PostJson("/v1/token", {{"grant_type", "refresh_token"}, {"refresh_token", token}}));
    };
    // Refreshing with one token must not end the other device's session, so both are tried before
    // the reset.
    for (const std::string& token : tokens) EXPECT_EQ(refresh(token), "") << "both devices stay signed in";

    backend.PostJson("/v1/accounts:sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "gil@example.com"}});
    const std::string code = LatestResetCode(backend);
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(
        ErrorCode(backend.PostJson("/v1/accounts:resetPassword", {{"oobCode", code}, {"newPassword", "password2"}})),
        "");
    // The account's tokens are all revoked, not only the one from the latest sign-in.
    for (const std::string& token : tokens) EXPECT_EQ(refresh(token), "TOKEN_EXPIRED") << "a reset ends every session";
}

TEST_P(AccountFlow, ResetCodesExpireAfterAnHour) {
    TestBackend backend;
    backend.SignUp("fay@example.com");
    backend.PostJson("/v1/accounts:sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "fay@example.com"}});
    std::string code = LatestResetCode(backend);
    // Exactly 3600 s, so this fixes the boundary: a code aged one full hour is already invalid. It
    // gets the same answer as a code that was used before.
    backend.Clock().Advance(3600);
    EXPECT_EQ(
        ErrorCode(backend.PostJson("/v1/accounts:resetPassword", {{"oobCode", code}, {"newPassword", "newpassword"}})),
        "INVALID_OOB_CODE");
}

TEST_P(AccountFlow, SendOobCodeRefusals) {
    // An allowance of one mail makes the order below matter. The refused request type for the same
    // account must not consume it, as the first valid request still has to succeed and only the
    // second is turned away.
    TestBackend backend([](backend::ServerSettings& s) { s.ResetMailsPerAccount = 1; });
    backend.SignUp("gus@example.com");
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:sendOobCode",
                                         {{"requestType", "VERIFY_EMAIL"}, {"email", "gus@example.com"}})),
              "INVALID_REQ_TYPE");
    EXPECT_EQ(
        ErrorCode(backend.PostJson("/v1/accounts:sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "bad"}})),
        "INVALID_EMAIL");
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:sendOobCode",
                                         {{"requestType", "PASSWORD_RESET"}, {"email", "who@example.com"}})),
              "EMAIL_NOT_FOUND");
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:sendOobCode",
                                         {{"requestType", "PASSWORD_RESET"}, {"email", "gus@example.com"}})),
              "");
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/accounts:sendOobCode",
                                         {{"requestType", "PASSWORD_RESET"}, {"email", "gus@example.com"}})),
              "TOO_MANY_ATTEMPTS_TRY_LATER");
}

TEST_P(AccountFlow, RefreshGivesAFreshIdTokenInFormOrJson) {
    TestBackend backend;
    TestSession session = backend.SignUp("hal@example.com");
    // The token lives 3600 s, so 3700 s puts it past its end while the refresh token remains
    // valid.
    backend.Clock().Advance(3700);  // the first ID token has expired by now
    EXPECT_EQ(backend.Call("userSetNickname", {{"nickname", "Hal"}}, session.IdToken).ErrorStatus, "UNAUTHENTICATED");

    // The endpoint takes form encoding as well as JSON. The token can be pasted in unescaped
    // because it is made of characters that need no escaping in a form.
    auto res = backend.Client()->Post("/v1/token", "grant_type=refresh_token&refresh_token=" + session.RefreshToken,
                                      "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    json form = json::parse(res->body);
    EXPECT_EQ(form["user_id"], session.UserId);
    // Refreshing does not rotate the refresh token: the same one comes back, which is why it can
    // be used again in JSON below.
    EXPECT_EQ(form["refresh_token"], session.RefreshToken);
    EXPECT_EQ(form["expires_in"], "3600");
    EXPECT_TRUE(backend.Call("userSetNickname", {{"nickname", "Hal"}}, form["id_token"]).Succeeded());

    json viaJson =
        backend.PostJson("/v1/token", {{"grant_type", "refresh_token"}, {"refresh_token", session.RefreshToken}});
    EXPECT_EQ(viaJson["user_id"], session.UserId);
}

TEST_P(AccountFlow, RefreshRefusals) {
    TestBackend backend;
    TestSession session = backend.SignUp("ida@example.com");
    // An unknown token gets a different code from a revoked or expired one, which answers
    // TOKEN_EXPIRED.
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/token", {{"grant_type", "refresh_token"}, {"refresh_token", "made-up"}})),
              "INVALID_REFRESH_TOKEN");
    // The token is valid here, so the grant type alone causes the refusal.
    EXPECT_EQ(
        ErrorCode(backend.PostJson("/v1/token", {{"grant_type", "password"}, {"refresh_token", session.RefreshToken}})),
        "INVALID_GRANT_TYPE");
    EXPECT_EQ(ErrorCode(backend.PostJson("/v1/token", {{"grant_type", "refresh_token"}})), "MISSING_REFRESH_TOKEN");
}

TEST_P(AccountFlow, BodiesThatAreNotJsonObjectsAreRefused) {
    TestBackend backend;
    // Covers an empty body, an array, truncated JSON and a bare string. The last two differ in
    // kind: one does not parse, the other parses but is no object.
    for (const char* body : {"", "[]", "{\"email\":", "\"text\""}) {
        auto res = backend.Client()->Post("/v1/accounts:signUp", body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << body;
    }
    // 64 KiB of spaces is refused for its size with 413, whereas a small body that is not JSON
    // gets 400.
    auto huge = backend.Client()->Post("/v1/accounts:signUp", std::string(64 * 1024, ' '), "application/json");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
}

TEST_P(AccountFlow, GeneratedSigningKeyIsOwnerOnlyAndSurvivesRestart) {
    TestDirectory dir;
    std::string token;
    // Both servers share only this key file. Each TestBackend otherwise has its own directory and
    // database, and dir is declared first so that it outlives them.
    auto settingsFor = [&](backend::ServerSettings& s) { s.SigningKeyFile = dir.File("key"); };
    {
        // The inner scope shuts the first server down before the second one starts, so the key
        // must come from the file and not from memory.
        TestBackend first(settingsFor);
        token = first.SignUp("jo@example.com").IdToken;
        auto perms = std::filesystem::status(dir.File("key")).permissions();
        // Masking with all and comparing for equality demands exactly owner read and write: an
        // extra group or other bit fails just like an absent owner bit.
        EXPECT_EQ(perms & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    TestBackend second(settingsFor);
    // Same key: the token is accepted (this database has no such player); another key refuses it.
    EXPECT_EQ(second.Call("userSetNickname", {{"nickname", "Joe"}}, token).ErrorStatus, "NOT_FOUND");
    TestBackend other;
    EXPECT_EQ(other.Call("userSetNickname", {{"nickname", "Joe"}}, token).ErrorStatus, "UNAUTHENTICATED");
}

TEST_P(AccountFlow, SecretsAreKeptOnlyAsArgon2idHashesAndDigests) {
    TestBackend backend;
    const std::string password = "correct-horse-77";
    TestSession session = backend.SignUp("kai@example.com", password);
    backend.PostJson("/v1/accounts:sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "kai@example.com"}});
    std::string code = LatestResetCode(backend);
    backend::Storage& storage = *backend.Server().GetStorage();

    auto account = storage.FindAccountByEmail("kai@example.com");
    ASSERT_TRUE(account.Ok());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // for the Argon2id format.
    EXPECT_EQ(account.Value.PasswordHash.rfind("$argon2id$", 0), 0u) << account.Value.PasswordHash;
    EXPECT_EQ(account.Value.PasswordHash.find(password), std::string::npos);
    // The refresh token is found by its digest only: the token itself is no key.
    EXPECT_EQ(storage.FindRefreshToken(session.RefreshToken).Status, backend::StoreStatus::NotFound);
    auto byDigest = storage.FindRefreshToken(Crypto::Sha256Hex(session.RefreshToken));
    ASSERT_TRUE(byDigest.Ok());
    EXPECT_EQ(byDigest.Value.UserId, session.UserId);
    EXPECT_FALSE(byDigest.Value.Revoked);

    // Only this storage leaves files that the test can scan; the checks through the Storage
    // interface above run for every parameter.
    if (GetParam() == "sqlite") {
        std::string bytes = DatabaseBytes(backend);
        ASSERT_NE(bytes.find("kai@example.com"), std::string::npos);  // the scan does see the rows
        // The reset code is included although it was never redeemed, because a pending code in
        // clear text would be as good as the password.
        for (const std::string& secret : {password, session.RefreshToken, code})
            EXPECT_EQ(bytes.find(secret), std::string::npos) << "a secret is stored in clear";
    }
}

TEST_P(AccountFlow, NoPasswordTokenCodeOrProfileReachesTheLog) {
    TestBackend backend;
    const std::string password = "log-me-not-1";
    const std::string profile = "profile-bytes-that-stay-private";
    // Capture must begin before the first request and end before the checks. The requests between
    // cover accepted calls, a duplicate sign-up, a wrong password, an unknown refresh token and a
    // rejected ID token, as error paths are where request data most easily gets logged.
    testing::internal::CaptureStderr();
    TestSession session = backend.SignUp("lia@example.com", password);
    backend.PostJson("/v1/accounts:signUp", {{"email", "lia@example.com"}, {"password", password}});
    backend.PostJson("/v1/accounts:signInWithPassword", {{"email", "lia@example.com"}, {"password", password + "x"}});
    backend.PostJson("/v1/accounts:sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "lia@example.com"}});
    backend.PostJson("/v1/token", {{"grant_type", "refresh_token"}, {"refresh_token", session.RefreshToken + "x"}});
    backend.Call("syncData", {{"syncVersion", 1}, {"userData", Crypto::Base64Encode(profile)}}, session.IdToken);
    // Spoils both the version and the token, so the refusal path handles a request that still
    // carries the private profile.
    backend.Call("syncData", {{"syncVersion", "bad"}, {"userData", Crypto::Base64Encode(profile)}},
                 session.IdToken + "x");
    std::string log = testing::internal::GetCapturedStderr();
    std::string code = LatestResetCode(backend);
    // The profile is searched for both as plain text and in Base64, because the request carries
    // the encoded form and a log of the raw body would show only that.
    for (const std::string& secret :
         {password, session.IdToken, session.RefreshToken, code, profile, Crypto::Base64Encode(profile)})
        EXPECT_EQ(log.find(secret), std::string::npos) << log;
}

// Tests written with TEST_P do not run until the suite is instantiated with its parameters.
INSTANTIATE_BACKEND_SUITE(AccountFlow);
