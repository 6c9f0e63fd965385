// Stopping does not wait for clients (idle, kept alive or mid-request), and loses nothing that
// was acknowledged: every upload answered before the stop is there after a restart.
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Crypto.h"
#include "tests/server/TestBackend.h"
#include "tests/server/http/RawConnection.h"

using nlohmann::json;
using ringfort::Crypto;

class QuickStop : public BackendSuite {};

namespace {

constexpr int WRITERS = 6;
constexpr int ACKNOWLEDGED_BEFORE_STOP = 60;

json Upload(int version) {
    return {{"syncVersion", version},
            {"isOverride", false},
            {"userData", Crypto::Base64Encode("v" + std::to_string(version))}};
}

// The version stored for the session's player, read back through a stale upload's answer.
int StoredVersion(const TestBackend& backend, const TestSession& session) {
    FunctionAnswer answer = backend.Call("syncData", Upload(0), session.IdToken);
    EXPECT_EQ(answer.HttpStatus, 200);
    return answer.Result.value("syncVersion", -1);
}

}  // namespace

TEST_P(QuickStop, EveryAcknowledgedWriteSurvivesAStopUnderLoadWithClientsHoldingConnections) {
    TestBackend backend;
    std::vector<TestSession> sessions;
    for (int i = 0; i < WRITERS; ++i) sessions.push_back(backend.SignUp("writer" + std::to_string(i) + "@example.com"));
    // Connections a stop must not wait for: one mid-header, one idle after an answer.
    RawConnection midHeader(backend.Port());
    midHeader.Send("POST /v1/functions/syncData HTTP/1.1\r\nHost: ringfort\r\n");
    RawConnection keptAlive(backend.Port());
    keptAlive.Send("GET /generate_204 HTTP/1.1\r\nHost: ringfort\r\n\r\n");
    EXPECT_EQ(StatusOf(keptAlive.ReadAnswerHead(10)), 204);

    std::vector<std::atomic<int>> acknowledged(WRITERS);
    std::atomic<int> total{0};
    std::atomic<bool> stopped{false};
    std::vector<std::thread> writers;
    for (int w = 0; w < WRITERS; ++w)
        writers.emplace_back([&, w] {
            for (int version = 1; !stopped; ++version) {
                FunctionAnswer answer = backend.Call("syncData", Upload(version), sessions[w].IdToken);
                if (!answer.Succeeded() || answer.Result.value("responseCode", 0) != 200) break;
                acknowledged[w] = version;
                ++total;
            }
        });
    while (total < ACKNOWLEDGED_BEFORE_STOP) std::this_thread::yield();
    backend.Server().Stop();
    stopped = true;
    for (auto& writer : writers) writer.join();
    EXPECT_TRUE(midHeader.ClosedByServer(10));
    EXPECT_TRUE(keptAlive.ClosedByServer(10));

    backend.Restart();
    for (int w = 0; w < WRITERS; ++w)
        EXPECT_GE(StoredVersion(backend, sessions[w]), acknowledged[w].load()) << "writer " << w;
}

INSTANTIATE_BACKEND_SUITE(QuickStop);
