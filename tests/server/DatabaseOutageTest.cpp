/*
 * Runs a backend against a PostgreSQL that belongs to the test and takes the database away, once
 * by freezing it and once by stopping it. Each test signs its player up while the database still
 * works, because that call needs it too. The frozen case checks that callers fail in bounded time,
 * that health reports the outage and that service comes back. The stopped case checks how much is
 * logged.
 */
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/TestBackend.h"
#include "tests/server/ThrowawayPostgres.h"

using nlohmann::json;

namespace {

// A PostgreSQL of the test's own, frozen or stopped under a running backend.
class DatabaseOutage : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so no test meets an empty _pg.
        if (!ThrowawayPostgres::Possible()) GTEST_SKIP() << "needs RINGFORT_TEST_PG and the PostgreSQL server binaries";
        _pg = std::make_unique<ThrowawayPostgres>();
        ASSERT_FALSE(_pg->Conninfo().empty()) << _pg->Problem();
    }

    std::function<void(backend::ServerSettings&)> OnThisDatabase() const {
        // The text is copied into the returned function, which therefore does not depend on the
        // fixture.
        std::string conninfo = _pg->Conninfo();
        return [conninfo](backend::ServerSettings& s) {
            s.Database = conninfo;
            // Two connections are fewer than the six callers below, so some callers have to wait
            // for one. The short limits turn both a stuck statement and a wait for a connection
            // into an error within seconds, and sixteen workers leave threads free for the health
            // checks.
            s.DatabasePoolSize = 2;
            s.DatabaseConnectTimeoutSeconds = 2;
            s.DatabaseStatementTimeoutMillis = 1000;
            s.DatabaseAcquireTimeoutMillis = 300;
            s.Http.WorkerThreads = 16;
        };
    }

    // A client that gives up after a second: an answer it gets came within the second.
    static std::unique_ptr<httplib::Client> Impatient(const TestBackend& backend) {
        auto client = backend.Client();
        client->set_connection_timeout(1, 0);
        client->set_read_timeout(1, 0);
        return client;
    }

    std::unique_ptr<ThrowawayPostgres> _pg;
};

// Gives -1 when no answer came, which the impatient client turns into a failure after its
// one-second limit.
int Health(httplib::Client& client) {
    auto res = client.Get("/healthz");
    return res ? res->status : -1;
}

}  // namespace

TEST_F(DatabaseOutage, AFrozenDatabaseFailsCallsInTimeAndHealthAnswersAtOnce) {
    TestBackend backend(OnThisDatabase());
    TestSession player = backend.SignUp("frozen@example.com");
    auto quick = Impatient(backend);
    ASSERT_EQ(Health(*quick), 200);

    _pg->Freeze();
    // Players keep calling functions that need the database: more of them than connections.
    std::vector<int> answers(6, 0);
    std::vector<std::string> errors(6);
    std::vector<std::thread> callers;
    for (size_t i = 0; i < answers.size(); ++i) {
        callers.emplace_back([&, i] {
            FunctionAnswer answer =
                backend.Call("userSetNickname", {{"nickname", "Frozen" + std::to_string(i)}}, player.IdToken);
            answers[i] = answer.HttpStatus;
            errors[i] = answer.ErrorStatus;
        });
    }
    // The probe and the health check answer within the second all along; health soon says 503.
    int health = 0;
    // Health may take a few rounds to notice, so the loop allows 25 of them, with 200 ms between,
    // and stops at the first 503.
    for (int i = 0; i < 25 && health != 503; ++i) {
        auto probe = quick->Get("/generate_204");
        ASSERT_TRUE(probe) << "/generate_204 did not answer within a second";
        EXPECT_EQ(probe->status, 204);
        health = Health(*quick);
        ASSERT_NE(health, -1) << "/healthz did not answer within a second";
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(health, 503);
    for (auto& caller : callers) caller.join();
    for (size_t i = 0; i < answers.size(); ++i) {
        // All six get the same answer, whether they held a connection or never got one.
        EXPECT_EQ(answers[i], 503) << "caller " << i;
        EXPECT_EQ(errors[i], "UNAVAILABLE") << "caller " << i;
    }

    _pg->Thaw();
    // Recovery is given 50 rounds of 200 ms, about ten seconds, and must happen without restarting
    // the backend.
    for (int i = 0; i < 50 && health != 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        health = Health(*quick);
    }
    EXPECT_EQ(health, 200);
    EXPECT_TRUE(backend.Call("userSetNickname", {{"nickname", "Thawed"}}, player.IdToken).Succeeded());
}

TEST_F(DatabaseOutage, AStoppedDatabaseLogsAFewLinesNotOnePerRequest) {
    TestBackend backend(OnThisDatabase());
    TestSession player = backend.SignUp("outage@example.com");
    // Capturing begins before the stop, so lines logged as the connections break are counted as
    // well.
    testing::internal::CaptureStderr();
    _pg->Stop();
    int unavailable = 0;
    for (int i = 0; i < 300; ++i) {
        FunctionAnswer answer =
            backend.Call("userSetNickname", {{"nickname", "Down" + std::to_string(i)}}, player.IdToken);
        // The comparison adds one for each 503, so the total must reach 300.
        unavailable += answer.HttpStatus == 503;
    }
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(unavailable, 300);
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    // At most 20 lines for 300 failed calls rules out one line per request, and the lower bound
    // makes sure the outage is not silent.
    EXPECT_LE(count, 20) << log;
    EXPECT_GE(count, 1);
}
