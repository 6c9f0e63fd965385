/*
 * Runs the account service against the real backend and checks its session file and the error
 * codes it hands on. Account calls answer through a callback: Run() starts one, lets the worker
 * and the engine work until it has answered, and turns the outcome into a string to compare. The
 * session file links one service object to the next, as signing up through the first leaves a file
 * from which Start() on another restores the user.
 */
#include "engine/core/Engine.h"
#include "engine/core/WorkerPool.h"
#include "services/RestAccountService.h"
#include "tests/game/systems/online/OnlineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace ringfort::testing {
namespace {

class RestAccountServiceTest : public ::testing::Test {
protected:
    void Settle() {
        // Several rounds, so that a call whose completion sends a further request also reaches its
        // end. Each round lets the worker finish and then runs the frame that delivers the
        // results.
        for (int i = 0; i < 10; ++i) {
            WorkerPool::Main().WaitIdle();
            _engine.Tick(1.0f / 64.0f);
        }
    }
    std::filesystem::path Session() const { return _folder / "session.json"; }
    // Runs an account call to its end; returns its error code ("" when it succeeded).
    template <class Start>
    std::string Run(Start start) {
        std::optional<std::string> outcome;
        // The callback refers to a local of this method, so the call must be over by the time
        // Settle() returns.
        start([&](bool ok, const std::string& code) { outcome = ok ? "" : code; });
        Settle();
        EXPECT_TRUE(outcome.has_value()) << "no answer";
        // The fallback must not be empty, as "" means success and a call without an answer would
        // pass for one.
        return outcome.value_or("NO_ANSWER");
    }

    // The process ID keeps test processes running side by side out of each other's folder, and
    // anything left under the same name is removed first.
    std::filesystem::path _folder = [] {
        auto folder = std::filesystem::temp_directory_path() / ("ringfort-accounts-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }();
    Engine _engine;
    LoopbackBackend _backend{static_cast<std::int64_t>(WEDNESDAY_10AM) * 1000};

    void TearDown() override { std::filesystem::remove_all(_folder); }
};

TEST_F(RestAccountServiceTest, ASessionIsRememberedOwnerOnlyAndForgottenOnSignOut) {
    std::string userId;
    {
        // This service is destroyed at the end of the block without a sign-out, as when the game
        // is closed while signed in.
        RestAccountService accounts(_backend.BaseUrl(), Session());
        ASSERT_EQ(Run([&](auto done) { accounts.SignUp("keep@example.com", "secret123", done); }), "");
        userId = accounts.CurrentUser()->UserId;
    }
    ASSERT_TRUE(std::filesystem::exists(Session()));
    // The mask keeps the nine read, write and execute bits, so the comparison is exact: mode 0600,
    // with nothing for group or others.
    EXPECT_EQ(std::filesystem::status(Session()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    RestAccountService again(_backend.BaseUrl(), Session());
    std::vector<bool> states;
    // Subscribed before Start(), whose restored user gives the first true; SignOut() adds the
    // false.
    Subscription watch = again.StateChanged.Subscribe([&](bool in) { states.push_back(in); });
    again.Start();
    // Checked before any frame has run: the remembered user is there as soon as Start() returns.
    ASSERT_TRUE(again.CurrentUser().has_value());
    EXPECT_EQ(again.CurrentUser()->UserId, userId);
    std::optional<std::string> token;
    again.GetIdToken([&](std::optional<std::string> t) { token = std::move(t); });
    Settle();
    EXPECT_TRUE(token.has_value()) << "the remembered refresh token renews the ID token";

    again.SignOut();
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(std::filesystem::exists(Session()));
    // A copy left under this name would keep the session on disk after the sign-out.
    EXPECT_FALSE(std::filesystem::exists(Session().string() + ".bak"));
}

TEST_F(RestAccountServiceTest, RefusalsCarryTheServicesCodes) {
    RestAccountService accounts(_backend.BaseUrl(), Session());
    // The account has to exist for the refusals below: it makes the next sign-up a duplicate and
    // lets the sign-in get as far as the password.
    ASSERT_EQ(Run([&](auto done) { accounts.SignUp("taken@example.com", "secret123", done); }), "");
    accounts.SignOut();
    EXPECT_EQ(Run([&](auto done) { accounts.SignUp("taken@example.com", "secret123", done); }), "EMAIL_EXISTS");
    EXPECT_EQ(Run([&](auto done) { accounts.SignIn("taken@example.com", "wrong-one", done); }), "INVALID_PASSWORD");
    EXPECT_EQ(Run([&](auto done) { accounts.SignUp("short@example.com", "123", done); }), "WEAK_PASSWORD");
    EXPECT_EQ(Run([&](auto done) { accounts.ResetPassword("not-a-mailed-code", "newsecret", done); }),
              "INVALID_OOB_CODE");
    // Nobody was signed in after the SignOut() above, so this shows that none of the refused calls
    // signed a user in.
    EXPECT_FALSE(accounts.CurrentUser().has_value());

    // An empty base URL means no backend. The credentials are the valid ones, so the code reports
    // the connection and not a refusal.
    RestAccountService offline("", Session());
    EXPECT_EQ(Run([&](auto done) { offline.SignIn("taken@example.com", "secret123", done); }),
              "NETWORK_REQUEST_FAILED");
}

}  // namespace
}  // namespace ringfort::testing
