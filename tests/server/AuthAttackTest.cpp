/*
 * Checks that the account endpoints hold up under guessing, floods, stolen tokens and malformed
 * text. Loopback addresses play separate clients: PostFrom sends from a chosen one and reduces the
 * answer to its error message, so a test can exhaust one client's allowance and show that another
 * still gets through. Counts are compared exactly, which makes the tests depend on the default
 * limits wherever a test does not set its own. The tests after the suite's instantiation are plain
 * ones, covering database file modes and how a client's address is determined.
 */
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server/http/ClientAddress.h"
#include "server/storage/SqliteStorage.h"
#include "tests/server/TestBackend.h"

using nlohmann::json;

namespace {

class AuthAttack : public BackendSuite {};

const char* const TOO_MANY = "TOO_MANY_ATTEMPTS_TRY_LATER";

// Returns the error message, or an empty string for an answer without one. A request that got no
// response yields NO_ANSWER, so a dropped connection cannot pass for success. Parsing with
// exceptions switched off turns a body that is not JSON into a discarded value, which is_object
// rejects.
std::string PostFrom(const TestBackend& backend, const std::string& address, const std::string& path,
                     const json& body) {
    auto res = backend.ClientFrom(address)->Post(path, body.dump(), "application/json");
    if (!res) return "NO_ANSWER";
    json answer = json::parse(res->body, nullptr, false);
    return answer.is_object() && answer.contains("error") ? answer["error"].value("message", "") : "";
}

std::string SignIn(const TestBackend& backend, const std::string& address, const std::string& email,
                   const std::string& password) {
    return PostFrom(backend, address, "/v1/accounts:signInWithPassword", {{"email", email}, {"password", password}});
}

// Returns the first code found, and directory order is unspecified, so the result is certain only
// while the outbox holds a single mail. Callers that send several must empty it in between.
std::string ResetCodeIn(const TestBackend& backend) {
    for (const auto& entry : std::filesystem::directory_iterator(backend.Directory().File("outbox"))) {
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::smatch match;
        if (std::regex_search(text, match, std::regex("\r\n\r\n([A-Za-z0-9_-]{40,})\r\n"))) return match[1].str();
    }
    return "";
}

}  // namespace

TEST_P(AuthAttack, ParallelWrongPasswordsAreCountedBeforeTheyAreHashed) {
    // A hash slow enough that all guesses are in flight at once, as with the real cost.
    TestBackend backend([](backend::ServerSettings& s) {
        // The costlier hash keeps requests overlapping, and 64 workers let the server take all of
        // them at once. The address limit is raised far above 64 so that only the limit on
        // failures for the account can refuse a guess.
        s.PasswordOpsLimit = 3;
        s.PasswordMemLimit = 2u * 1024 * 1024;
        s.Http.WorkerThreads = 64;
        s.SignInAttemptsPerAddress = 1000;
    });
    backend.SignUp("target@example.com", "the-right-one");
    std::atomic<int> checked{0}, refused{0};
    std::vector<std::thread> guessers;
    for (int i = 0; i < 64; ++i) {
        // The index is captured by value because the loop changes it while the threads run; the
        // counters are shared and therefore atomic.
        guessers.emplace_back([&, i] {
            std::string code = SignIn(backend, "127.0.0.5", "target@example.com", "guess-" + std::to_string(i));
            if (code == "INVALID_PASSWORD") ++checked;
            if (code == TOO_MANY) ++refused;
        });
    }
    for (auto& guesser : guessers) guesser.join();
    // Of 64 guesses, 10 are checked and 54 refused. If a failure were counted only after its hash
    // finished, many more would pass the limit check while the first ones were still being hashed.
    EXPECT_EQ(checked.load(), 10);
    EXPECT_EQ(refused.load(), 54);
}

TEST_P(AuthAttack, AStrangerHammeringAnAccountDoesNotLockTheOwnerOut) {
    // The total of 25 spans all addresses, on top of the allowance of ten per address. The three
    // strangers therefore get 10, 10 and 5 guesses checked, and the remaining 20 of their 45 are
    // refused.
    TestBackend backend([](backend::ServerSettings& s) { s.SignInFailuresPerAccountTotal = 25; });
    backend.SignUp("owner@example.com", "owners-pass");  // from 127.0.0.1, the owner's address
    // Strangers on three addresses guess until refused: ten each, until the account's total runs out.
    int checked = 0;
    for (const char* stranger : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        for (int i = 0; i < 15; ++i) {
            std::string code = SignIn(backend, stranger, "owner@example.com", "guess" + std::to_string(i));
            if (code == "INVALID_PASSWORD")
                ++checked;
            else
                EXPECT_EQ(code, TOO_MANY);
        }
    }
    EXPECT_EQ(checked, 25);
    // The right password from a stranger's address is refused too: guessing cannot continue there.
    EXPECT_EQ(SignIn(backend, "127.0.0.2", "owner@example.com", "owners-pass"), TOO_MANY);
    // The owner, on their own address, still signs in, and a typo there does not lock them out.
    EXPECT_EQ(SignIn(backend, "127.0.0.1", "owner@example.com", "owners-typo"), "INVALID_PASSWORD");
    // The account's total is already spent at this point, so this succeeds only because the
    // address used at sign-up is judged by its own failures.
    EXPECT_EQ(SignIn(backend, "127.0.0.1", "owner@example.com", "owners-pass"), "");
    // Once the window has passed, the owner signs in from a new address as well.
    backend.Clock().Advance(601);
    // This address was never used for the account, so it succeeds only because the strangers'
    // failures have left the window.
    EXPECT_EQ(SignIn(backend, "127.0.0.9", "owner@example.com", "owners-pass"), "");
}

TEST_P(AuthAttack, AResetFloodIsLimitedPerAddressAndTheOwnersResetStillWorks) {
    TestBackend backend;
    backend.SignUp("reset-me@example.com", "old-password");
    int invalid = 0, limited = 0;
    for (int i = 0; i < 60; ++i) {
        std::string code =
            PostFrom(backend, "127.0.0.7", "/v1/accounts:resetPassword",
                     {{"oobCode", "guessed-code-" + std::to_string(i)}, {"newPassword", "attacker-pass"}});
        // The comparison yields 0 or 1, so each counter grows by one per matching answer. With 60
        // tries and an allowance of 20 per address, 40 must be refused.
        invalid += code == "INVALID_OOB_CODE";
        limited += code == TOO_MANY;
    }
    EXPECT_EQ(invalid, 20);
    EXPECT_EQ(limited, 40);
    // The flood of mail requests for unknown e-mails from one address stops the same way.
    int unknown = 0;
    // A different e-mail each time keeps the limit per account out of play. Only the address is
    // common to all 30 requests, and 20 of them get a real answer.
    for (int i = 0; i < 30; ++i) {
        std::string code =
            PostFrom(backend, "127.0.0.8", "/v1/accounts:sendOobCode",
                     {{"requestType", "PASSWORD_RESET"}, {"email", "nobody" + std::to_string(i) + "@example.com"}});
        unknown += code == "EMAIL_NOT_FOUND";
    }
    EXPECT_EQ(unknown, 20);
    // The owner, elsewhere, asks for a code and resets.
    EXPECT_EQ(PostFrom(backend, "127.0.0.1", "/v1/accounts:sendOobCode",
                       {{"requestType", "PASSWORD_RESET"}, {"email", "reset-me@example.com"}}),
              "");
    // The requests for unknown e-mails were refused without a mail, so the outbox holds only the
    // owner's.
    std::string code = ResetCodeIn(backend);
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(PostFrom(backend, "127.0.0.1", "/v1/accounts:resetPassword",
                       {{"oobCode", code}, {"newPassword", "new-password"}}),
              "");
    EXPECT_EQ(SignIn(backend, "127.0.0.1", "reset-me@example.com", "new-password"), "");
}

TEST_P(AuthAttack, ResetsOfOneAccountAreLimitedEvenWithValidCodes) {
    TestBackend backend([](backend::ServerSettings& s) {
        // The mail allowance is raised above the three mails sent here, so the third refusal can
        // come only from the limit of two resets.
        s.PasswordResetsPerAccount = 2;
        s.ResetMailsPerAccount = 10;
    });
    backend.SignUp("many-resets@example.com", "first-pass");
    std::vector<std::string> answers;
    for (int i = 0; i < 3; ++i) {
        // Emptying the outbox each round ensures that the code read next belongs to this round's
        // mail and not to one already used.
        std::filesystem::remove_all(backend.Directory().File("outbox"));
        PostFrom(backend, "127.0.0.1", "/v1/accounts:sendOobCode",
                 {{"requestType", "PASSWORD_RESET"}, {"email", "many-resets@example.com"}});
        // Each reset comes from another address, which rules out the limit per address as the
        // reason for the third refusal.
        answers.push_back(PostFrom(backend, "127.0.0." + std::to_string(10 + i), "/v1/accounts:resetPassword",
                                   {{"oobCode", ResetCodeIn(backend)}, {"newPassword", "pass-" + std::to_string(i)}}));
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"", "", TOO_MANY}));
}

TEST_P(AuthAttack, RefreshTokensExpireAfterTheirLifetime) {
    // The first token is made on day 0 and the second on day 1. On day 30 the first has expired
    // and the second, 29 days old, still works; on day 31 it has expired too. The age runs from
    // the sign-in: the first was refreshed on day 1 and gained no time by it.
    TestBackend backend([](backend::ServerSettings& s) { s.RefreshTokenLifetimeDays = 30; });
    TestSession first = backend.SignUp("leak@example.com", "pass-word");
    auto refresh = [&](const std::string& token) {
        return PostFrom(backend, "127.0.0.1", "/v1/token", {{"grant_type", "refresh_token"}, {"refresh_token", token}});
    };
    EXPECT_EQ(refresh(first.RefreshToken), "");
    // A second device signs in a day later: each keeps its own session (a password reset ends both).
    backend.Clock().Advance(86400);
    json session =
        backend.PostJson("/v1/accounts:signInWithPassword", {{"email", "leak@example.com"}, {"password", "pass-word"}});
    std::string second = session.value("refreshToken", "");
    EXPECT_EQ(refresh(first.RefreshToken), "");
    EXPECT_EQ(refresh(second), "");
    backend.Clock().Advance(29 * 86400);
    EXPECT_EQ(refresh(first.RefreshToken), "TOKEN_EXPIRED") << "thirty days after the sign-in that made it";
    EXPECT_EQ(refresh(second), "");
    backend.Clock().Advance(86400);
    EXPECT_EQ(refresh(second), "TOKEN_EXPIRED");
}

TEST_P(AuthAttack, ARefreshTokenInTheUrlIsRefused) {
    TestBackend backend;
    TestSession session = backend.SignUp("url@example.com");
    auto client = backend.Client();
    const std::string query = "grant_type=refresh_token&refresh_token=" + session.RefreshToken;
    struct Case {
        std::string Path;
        std::string Body;
        const char* ContentType;
    };
    // The token stands in the query of each case, while the body is empty, holds JSON or supplies
    // the grant type. In the last case only the token itself is in the URL, and that alone must be
    // enough for a refusal, since URLs tend to be kept in logs and histories.
    for (const Case& c : {Case{"/v1/token?" + query, "", "application/x-www-form-urlencoded"},
                          Case{"/v1/token?" + query, "{}", "application/json"},
                          Case{"/v1/token?refresh_token=" + session.RefreshToken, "grant_type=refresh_token",
                               "application/x-www-form-urlencoded"}}) {
        auto res = client->Post(c.Path, c.Body, c.ContentType);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << c.Path;
        EXPECT_NE(res->body.find("REFRESH_TOKEN_IN_URL"), std::string::npos) << res->body;
    }
}

TEST_P(AuthAttack, TextWithANulIsRefusedAtTheDoor) {
    TestBackend backend;
    TestSession session = backend.SignUp("nul@example.com");
    // The length is given explicitly because the constructor from a plain C string would stop at
    // the NUL and produce an empty string.
    const std::string nul("\0", 1);
    EXPECT_EQ(PostFrom(backend, "127.0.0.1", "/v1/accounts:signUp",
                       {{"email", "a" + nul + "@example.com"}, {"password", "secret123"}}),
              "TEXT_HOLDS_A_NUL");
    EXPECT_EQ(PostFrom(backend, "127.0.0.1", "/v1/accounts:signInWithPassword",
                       {{"email", "nul@example.com"}, {"password", "secret123" + nul + "x"}}),
              "TEXT_HOLDS_A_NUL");
    // A function argument with a NUL suffix must not be read as the text before it.
    for (const json& data :
         {json{{"nickname", "Nick" + nul}}, json{{"userId", session.UserId + nul}, {"nickname", "Nick"}}}) {
        FunctionAnswer answer = backend.Call("userSetNickname", data, session.IdToken);
        EXPECT_EQ(answer.HttpStatus, 400);
        EXPECT_EQ(answer.ErrorStatus, "INVALID_ARGUMENT");
    }
    FunctionAnswer join = backend.Call("getTournament", {{"tournamentId", "t" + nul + "x"}}, session.IdToken);
    EXPECT_EQ(join.ErrorStatus, "INVALID_ARGUMENT");
    // The nickname is still the one a new player starts with, so none of the refused calls changed
    // it before failing.
    EXPECT_EQ(backend.Server().GetStorage()->GetPlayer(session.UserId).Value.Nickname, "Player");
}

TEST_P(AuthAttack, TokensAreReadInTheirOneSpellingOnly) {
    TestBackend backend;
    TestSession session = backend.SignUp("spelling@example.com");
    const std::string& token = session.IdToken;
    // The unchanged token has to work first; otherwise the refusals below would prove nothing
    // about the spelling.
    ASSERT_TRUE(backend.Call("userSetNickname", {{"nickname", "Spell"}}, token).Succeeded());
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // The signature's last digit carries two unused bits: flipping one decodes to the same bytes.
    std::string unusedBitSet = token;
    // Flipping the lowest bit of the digit's index picks its neighbour, such as B for A or A for
    // B. The index stays within 0 to 63, so the result is still a valid digit.
    unusedBitSet.back() = alphabet[alphabet.find(token.back()) ^ 1];
    size_t firstDot = token.find('.');
    size_t secondDot = token.find('.', firstDot + 1);
    // Besides the changed digit, padding is added after each of the three parts: signature, header
    // and payload. A lenient Base64 decoder would accept these, giving one token several
    // spellings.
    const std::string variants[] = {
        token + "=",
        token + "==",
        unusedBitSet,
        token.substr(0, firstDot) + "=" + token.substr(firstDot),
        token.substr(0, secondDot) + "=" + token.substr(secondDot),
    };
    for (const auto& variant : variants) {
        FunctionAnswer answer = backend.Call("userSetNickname", {{"nickname", "Spell"}}, variant);
        EXPECT_EQ(answer.HttpStatus, 401) << variant;
        EXPECT_EQ(answer.ErrorStatus, "UNAUTHENTICATED") << variant;
    }
}

// Covers only the AuthAttack suite; the plain tests below run once, whatever the storage
// parameter.
INSTANTIATE_BACKEND_SUITE(AuthAttack);

TEST(SqliteFiles, AreOwnerOnlyWhateverTheUmask) {
    // With this umask a file created in the usual way would be 0644, so finding 0600 shows that
    // the mode is set deliberately. The umask belongs to the whole process, hence the old value is
    // restored at the end.
    mode_t previous = umask(022);
    {
        TestBackend backend;
        backend.SignUp("private@example.com");
        // The log and shared-memory files exist while the database is open in write-ahead mode, so
        // they are examined before the backend goes out of scope.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            struct stat info {};
            ASSERT_EQ(stat(backend.Directory().File(std::string("backend.db") + suffix).c_str(), &info), 0) << suffix;
            EXPECT_EQ(info.st_mode & 0777, 0600u) << suffix;
        }
    }
    // A database left readable by an earlier version is closed up when opened.
    TestDirectory dir;
    std::string path = dir.File("old.db");
    { std::ofstream create(path); }
    // Sets the mode explicitly, so the starting point does not depend on the umask. Constructing
    // the storage is then the only step that can tighten it.
    chmod(path.c_str(), 0644);
    backend::SqliteStorage storage(path, 1);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    umask(previous);
}

TEST(ClientAddresses, IPv6CountsPerSlash64AndMappedIPv4AsIPv4) {
    struct Case {
        const char* Address;
        const char* Key;
    };
    // An IPv6 client usually controls a whole /64 network, so the last four groups must not
    // matter. The second and third addresses differ only there, one of them in shortened notation,
    // and share one key. Text that is no address serves as its own key unchanged.
    for (const Case& c : {Case{"203.0.113.9", "203.0.113.9"}, Case{"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
                          Case{"2001:db8:1:2:ffff::1", "2001:db8:1:2::/64"}, Case{"::ffff:10.0.0.1", "10.0.0.1"},
                          Case{"not an address", "not an address"}})
        EXPECT_EQ(backend::ClientAddress::Key(c.Address), c.Key) << c.Address;
}

TEST(ClientAddresses, ForwardedForIsBelievedFromTrustedProxiesOnly) {
    TestBackend backend([](backend::ServerSettings& s) {
        s.TrustedProxies = {"127.0.0.1"};
        s.SignInAttemptsPerAddress = 3;
    });
    // Unlike PostFrom, this returns NO_ANSWER also for a reply without an error, which cannot be
    // confused with either code expected below.
    auto attempt = [&](const std::string& from, const std::string& forwardedFor) {
        auto res = backend.ClientFrom(from)->Post(
            "/v1/accounts:signInWithPassword", {{"X-Forwarded-For", forwardedFor}},
            json{{"email", "x@example.com"}, {"password", "whatever"}}.dump(), "application/json");
        json answer = res ? json::parse(res->body, nullptr, false) : json();
        return answer.is_object() && answer.contains("error") ? answer["error"].value("message", "") : "NO_ANSWER";
    };
    // Through the proxy: each client behind it has its own allowance.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(attempt("127.0.0.1", "10.9.9.9, 198.51.100.7"), "EMAIL_NOT_FOUND");
    EXPECT_EQ(attempt("127.0.0.1", "198.51.100.7"), TOO_MANY);
    EXPECT_EQ(attempt("127.0.0.1", "198.51.100.8"), "EMAIL_NOT_FOUND");
    // Anyone else's header is ignored: changing it does not buy new attempts.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(attempt("127.0.0.2", "192.0.2." + std::to_string(i)), "EMAIL_NOT_FOUND");
    EXPECT_EQ(attempt("127.0.0.2", "192.0.2.77"), TOO_MANY);
}
