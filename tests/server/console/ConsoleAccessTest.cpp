/*
 * Checks who may open the operator console over HTTP: nobody when no token is configured, and
 * otherwise a client that traded the token for a session cookie. The tests start a TestBackend and
 * drive it through ConsoleTestClient, which keeps the cookie from SignIn and sends it with Get.
 * Paths() is the shared route table, so a route added there is picked up by the tests that loop
 * over it. Time moves through the backend's clock, so expiry and blocking need no waiting. The two
 * tests about settings skip this setup and call BackendServer::Start and ServerSettingsFile::Apply
 * directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/ServerSettingsFile.h"
#include "server/console/ConsoleGate.h"
#include "tests/server/console/ConsoleTestClient.h"

namespace {

// Every path of the console, and a marker that only its real answer holds.
struct ConsolePath {
    std::string Path;
    // Text to look for in the body: it must be present after sign-in and absent from a 401, so it
    // has to be something the refusal page would not contain by chance.
    std::string Marker;
};

const std::vector<ConsolePath>& Paths() {
    static const std::vector<ConsolePath> paths = {
        {"/console", "/console/console.js"},
        {"/console/console.js", "textContent"},
        {"/console/console.css", "table.list"},
        {"/console/api/players", "\"players\""},
        {"/console/api/tournaments", "\"tournaments\""},
        {"/console/api/tournament?id=t-1", "NOT_FOUND"},  // no such tournament: 404, but only once signed in
        {"/console/api/events", "\"days\""},
        {"/console/api/traffic", "\"minutes\""},
    };
    return paths;
}

// The answer is 404 and not 401, so a server without a token gives no hint that a console exists.
// The sign-in route has to behave the same way, even for a well-formed token.
TEST(ConsoleAccess, WithNoTokenConfiguredEveryConsolePathIsNotFound) {
    TestBackend backend;
    ConsoleTestClient console(backend);
    for (const auto& path : Paths()) {
        auto res = console.Get(path.Path);
        ASSERT_TRUE(res) << path.Path;
        EXPECT_EQ(res->status, 404) << path.Path;
    }
    auto signIn = console.SignIn(ConsoleTestClient::TOKEN);
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->status, 404);
    EXPECT_FALSE(signIn->has_header("Set-Cookie"));
}

TEST(ConsoleAccess, WithoutASessionNothingOfTheConsoleIsServed) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    struct Credential {
        const char* Name;
        std::string Cookie;
    };
    // A session minted for another token, one that expired, and one with a byte changed.
    backend::ConsoleSessionCookie foreign("some signing key", "another-token-0123456789", 3600);
    // A real sign-in supplies the cookie to tamper with, so that case differs from a valid session
    // by one byte and nothing else.
    ConsoleTestClient signedIn(backend);
    ASSERT_EQ(signedIn.SignIn(ConsoleTestClient::TOKEN)->status, 303);
    std::string tampered = signedIn.Cookie();
    // Swaps in 'B' when the byte is already 'A', so the cookie is certain to change. Counting from
    // the end keeps the edit inside the value and leaves the cookie's name intact.
    tampered[tampered.size() - 5] = tampered[tampered.size() - 5] == 'A' ? 'B' : 'A';
    const std::vector<Credential> credentials = {
        {"no cookie", ""},
        {"empty cookie", "ringfort_console="},
        {"garbage", "ringfort_console=not-a-session"},
        {"foreign", std::string("ringfort_console=") + foreign.Mint(TestBackend::WEDNESDAY_10AM)},
        {"tampered", tampered},
        {"the token itself", std::string("ringfort_console=") + ConsoleTestClient::TOKEN},
    };
    for (const auto& credential : credentials) {
        // A new client for each credential keeps a cookie from one case out of the next.
        ConsoleTestClient console(backend);
        console.UseCookie(credential.Cookie);
        for (const auto& path : Paths()) {
            auto res = console.Get(path.Path);
            ASSERT_TRUE(res) << path.Path;
            EXPECT_EQ(res->status, 401) << credential.Name << " " << path.Path;
            // The status alone would not show a leak: a 401 whose body still carried the page or
            // the data would pass the check above.
            EXPECT_EQ(res->body.find(path.Marker), std::string::npos) << credential.Name << " " << path.Path;
        }
    }
}

TEST(ConsoleAccess, TheRightTokenGivesAStrictExpiringSessionThatOpensEveryPath) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    ConsoleTestClient console(backend);
    auto signIn = console.SignIn(ConsoleTestClient::TOKEN);
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->status, 303);
    EXPECT_EQ(signIn->get_header_value("Location"), "/console");
    std::string cookie = signIn->get_header_value("Set-Cookie");
    // HttpOnly hides the cookie from page scripts, SameSite=Strict keeps it off requests coming
    // from other sites, and Path limits it to the console. Max-Age is 28800 seconds, which is 8
    // hours.
    for (const char* attribute : {"; HttpOnly", "; SameSite=Strict", "; Path=/console", "; Secure", "; Max-Age=28800"})
        EXPECT_NE(cookie.find(attribute), std::string::npos) << attribute << " in " << cookie;
    // The cookie must not carry the token itself, or reading one session would give away the
    // secret that creates new ones.
    EXPECT_EQ(cookie.find(ConsoleTestClient::TOKEN), std::string::npos);
    for (const auto& path : Paths()) {
        auto res = console.Get(path.Path);
        ASSERT_TRUE(res) << path.Path;
        // The tournament in the table does not exist, so its path answers 404 even with a session.
        // The search text includes the '?', which keeps "/console/api/tournaments" among the paths
        // expected to give 200.
        EXPECT_EQ(res->status, path.Path.find("tournament?") != std::string::npos ? 404 : 200) << path.Path;
        EXPECT_NE(res->body.find(path.Marker), std::string::npos) << path.Path;
    }
    // Tests both sides of the limit: the session still works one second before SESSION_SECONDS and
    // is refused exactly at it. Get never stores a new cookie, so the one from the sign-in is what
    // expires here.
    backend.Clock().Advance(backend::ConsoleGate::SESSION_SECONDS - 1);
    EXPECT_EQ(console.Get("/console/api/players")->status, 200);
    backend.Clock().Advance(1);
    EXPECT_EQ(console.Get("/console/api/players")->status, 401);
    EXPECT_EQ(console.Get("/console")->status, 401);
}

TEST(ConsoleAccess, AWrongTokenIsRefusedNeverEchoedAndCountedPerAddress) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    // Near misses of the 30-character token: nothing, one character short, one too many, and wrong
    // case. The last entry is markup, which would be dangerous in a page that echoed it.
    const std::vector<std::string> wrong = {"", "operator-test-token-012345678", "operator-test-token-01234567890",
                                            "OPERATOR-TEST-TOKEN-0123456789", "<script>x</script>"};
    for (const auto& token : wrong) {
        ConsoleTestClient console(backend);
        auto res = console.SignIn(token);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 401) << token;
        EXPECT_FALSE(res->has_header("Set-Cookie")) << token;
        // An empty string is found at position 0 of any body, so the echo check would fail for it
        // without meaning anything.
        if (!token.empty()) {
            EXPECT_EQ(res->body.find(token), std::string::npos) << token;
        }
        EXPECT_NE(res->body.find("not the operator token"), std::string::npos);
    }
    // Up to the limit of failures per window; after it even the right token waits.
    ConsoleTestClient console(backend);
    // The loop above already used up wrong.size() failures, and these add the remainder. With a
    // limit of 10, for example, five more would follow the first five. The earlier failures came
    // from separate clients, so the count belongs to the address and not to a connection or
    // cookie. The limit must not be below wrong.size(), or the loop above would already meet a
    // 429.
    for (size_t i = wrong.size(); i < backend::ConsoleGate::FAILURES_PER_ADDRESS; ++i)
        EXPECT_EQ(console.SignIn("wrong-token-0123456789")->status, 401);
    // The right token must be held back too: if it were let through, a blocked address could go on
    // guessing and still recognise a hit.
    auto blocked = console.SignIn(ConsoleTestClient::TOKEN);
    EXPECT_EQ(blocked->status, 429);
    EXPECT_FALSE(blocked->has_header("Set-Cookie"));
    // Another address is not held back, and the window ends.
    auto elsewhere =
        backend.ClientFrom("127.0.0.2")->Post("/console/session", httplib::Params{{"token", ConsoleTestClient::TOKEN}});
    EXPECT_EQ(elsewhere->status, 303);
    // The clock has not been advanced before this point, so one full window is enough to put all
    // the failures behind it.
    backend.Clock().Advance(backend::ConsoleGate::FAILURE_WINDOW_SECONDS);
    EXPECT_EQ(console.SignIn(ConsoleTestClient::TOKEN)->status, 303);
}

TEST(ConsoleAccess, SignInAndSignOutFromAnotherSiteAreRefused) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    // The port is known only once the backend runs, so its own origin has to be built here. An
    // origin is scheme, host and port together, so a different port would count as another site.
    std::string own = "http://127.0.0.1:" + std::to_string(backend.Port());
    struct Case {
        const char* Name;
        httplib::Headers Headers;
        int Status;
    };
    // A request with neither header is accepted, as a client that is not a browser sends none.
    // Either header alone is enough for a refusal: "sibling site" has no Origin, and the last two
    // cases have no Sec-Fetch-Site. Browsers send the Origin "null" when they withhold the real
    // one, so it must not pass for a missing header.
    const std::vector<Case> cases = {
        {"no browser headers", {}, 303},
        {"own page", {{"Origin", own}, {"Sec-Fetch-Site", "same-origin"}}, 303},
        {"other site", {{"Origin", "http://evil.example"}, {"Sec-Fetch-Site", "cross-site"}}, 403},
        {"sibling site", {{"Sec-Fetch-Site", "same-site"}}, 403},
        {"other origin only", {{"Origin", "http://evil.example"}}, 403},
        {"opaque origin", {{"Origin", "null"}}, 403},
    };
    for (const auto& c : cases) {
        ConsoleTestClient console(backend);
        auto res = console.SignIn(ConsoleTestClient::TOKEN, c.Headers);
        ASSERT_TRUE(res) << c.Name;
        EXPECT_EQ(res->status, c.Status) << c.Name;
        // The token is right in each case, so a cookie handed out with a 403 would still open a
        // session for the foreign page.
        EXPECT_EQ(res->has_header("Set-Cookie"), c.Status == 303) << c.Name;
    }
    ConsoleTestClient console(backend);
    ASSERT_EQ(console.SignIn(ConsoleTestClient::TOKEN)->status, 303);
    // The session cookie is valid here, so the 403 can come only from the foreign Origin and not
    // from a missing session.
    httplib::Headers forged{{"Cookie", console.Cookie()}, {"Origin", "http://evil.example"}};
    auto refused = backend.Client()->Post("/console/session/end", forged, "", "application/x-www-form-urlencoded");
    EXPECT_EQ(refused->status, 403);
    // Sign-out works by replacing the cookie, so a refusal that set one could still end the
    // operator's session.
    EXPECT_FALSE(refused->has_header("Set-Cookie"));
    httplib::Headers own_page{{"Cookie", console.Cookie()}, {"Origin", own}};
    auto out = backend.Client()->Post("/console/session/end", own_page, "", "application/x-www-form-urlencoded");
    EXPECT_EQ(out->status, 303);
    // Max-Age=0 tells the browser to drop the cookie at once.
    EXPECT_NE(out->get_header_value("Set-Cookie").find("Max-Age=0"), std::string::npos);
}

TEST(ConsoleAccess, EveryAnswerForbidsOutsideScriptsFramingAndCaching) {
    TestBackend backend(ConsoleTestClient::TurnOn);
    ConsoleTestClient anonymous(backend);
    ConsoleTestClient console(backend);
    ASSERT_EQ(console.SignIn(ConsoleTestClient::TOKEN)->status, 303);
    // httplib::Result can be moved but not copied, so the answers go in as temporaries and are
    // read back by reference.
    std::vector<httplib::Result> answers;
    // Each path is asked with and without a session, because refusals need the same headers as
    // real answers. Eight paths twice and one failed sign-in make 17 answers.
    for (const auto& path : Paths()) {
        answers.push_back(anonymous.Get(path.Path));
        answers.push_back(console.Get(path.Path));
    }
    answers.push_back(anonymous.SignIn("wrong-token-0123456789"));
    for (const auto& res : answers) {
        ASSERT_TRUE(res);
        std::string policy = res->get_header_value("Content-Security-Policy");
        EXPECT_NE(policy.find("default-src 'none'"), std::string::npos) << policy;
        EXPECT_NE(policy.find("script-src 'self'"), std::string::npos) << policy;
        EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string::npos) << policy;
        // One search covers both 'unsafe-inline' and 'unsafe-eval', either of which would loosen
        // the script rule checked above.
        EXPECT_EQ(policy.find("unsafe"), std::string::npos) << policy;
        EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
        EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff");
        EXPECT_EQ(res->get_header_value("X-Frame-Options"), "DENY");
    }
}

TEST(ConsoleAccess, StartRefusesATokenTooShortToGuard) {
    // Declared before the server so that it is destroyed after it: the database and key file live
    // in this directory.
    TestDirectory dir;
    backend::BackendServer server;
    backend::ServerSettings settings;
    // Port 0 lets the system choose a free port, so parallel runs do not collide.
    settings.Port = 0;
    settings.Database = "sqlite:" + dir.File("db");
    settings.SigningKeyFile = dir.File("key");
    settings.HashPrefix = TEST_HASH_PREFIX;
    settings.ConsoleToken = std::string(backend::ConsoleToken::MIN_LENGTH - 1, 'x');
    EXPECT_EQ(server.Start(settings), -1);
    EXPECT_NE(server.LastError().find("console token"), std::string::npos);
    // The error may end up in a log, so it names the setting but must not quote its value.
    EXPECT_EQ(server.LastError().find(settings.ConsoleToken), std::string::npos);
    // The same server object is started again, so a refused Start must leave it usable. MIN_LENGTH
    // itself is long enough: the bound is inclusive.
    settings.ConsoleToken = std::string(backend::ConsoleToken::MIN_LENGTH, 'x');
    EXPECT_GT(server.Start(settings), 0) << server.LastError();
}

}  // namespace

namespace {

TEST(ConsoleAccess, TheTokenIsASettingOfTheConfigFile) {
    backend::ServerSettings settings;
    std::string error;
    ASSERT_TRUE(backend::ServerSettingsFile::Apply(R"({"consoleToken":"from-the-file-0123456789"})", settings, error))
        << error;
    EXPECT_EQ(settings.ConsoleToken, "from-the-file-0123456789");
    // A number is refused and not turned into the text "42", and the error names the key to
    // correct.
    EXPECT_FALSE(backend::ServerSettingsFile::Apply(R"({"consoleToken":42})", settings, error));
    EXPECT_NE(error.find("consoleToken"), std::string::npos);
}

}  // namespace

namespace {

// Behind a proxy the next request may reach another instance: a session must hold on every
// instance that shares the signing key and the token, and on no other.
TEST(ConsoleAccess, ASessionHoldsOnEveryInstanceWithTheSameKeyAndToken) {
    // Sets both things a session depends on, the token and the signing key. The backends below
    // differ from this in at most one of them, so a 401 points to its cause.
    auto sharedKey = [](backend::ServerSettings& settings) {
        ConsoleTestClient::TurnOn(settings);
        settings.SigningKey = "one signing key for every instance";
    };
    TestBackend first(sharedKey);
    TestBackend second(sharedKey);
    TestBackend otherToken([&](backend::ServerSettings& settings) {
        // Must run before the next line: it sets TOKEN, and in the other order it would overwrite
        // the different token.
        sharedKey(settings);
        settings.ConsoleToken = "another-operator-token-0123";
    });
    TestBackend otherKey(ConsoleTestClient::TurnOn);  // its own generated signing key
    ConsoleTestClient signedIn(first);
    ASSERT_EQ(signedIn.SignIn(ConsoleTestClient::TOKEN)->status, 303);
    struct Case {
        const char* Name;
        const TestBackend& Instance;
        int Status;
    };
    const Case cases[] = {{"the same instance", first, 200},
                          {"another instance", second, 200},
                          {"another token", otherToken, 401},
                          {"another signing key", otherKey, 401}};
    for (const auto& c : cases) {
        ConsoleTestClient console(c.Instance);
        // The cookie is carried over without signing in on that instance, just as a browser would
        // send it after a proxy switched servers.
        console.UseCookie(signedIn.Cookie());
        EXPECT_EQ(console.Get("/console/api/players")->status, c.Status) << c.Name;
    }
}

}  // namespace
