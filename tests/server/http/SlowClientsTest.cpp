// Clients that hold connections without finishing requests must neither stop other clients
// being served nor keep their connections.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/TestBackend.h"
#include "tests/server/http/RawConnection.h"

namespace {

constexpr int HOLDERS = 32;  // four times the test server's handler threads
constexpr int PROBES = 20;
// Guards against hanging only: the server's deadlines below are far shorter.
constexpr double CLOSE_GUARD_SECONDS = 30;

void ShortDeadlines(backend::ServerSettings& settings) {
    settings.Http.HeaderSeconds = 3;
    settings.Http.IdleSeconds = 2;
}

// Requests of a well-behaved client, each of which must be answered.
int AnsweredProbes(const TestBackend& backend) {
    int answered = 0;
    auto client = backend.Client();
    client->set_connection_timeout(5, 0);  // the game's own probe gives up at 5 s
    client->set_read_timeout(5, 0);
    for (int i = 0; i < PROBES; ++i) {
        auto res = client->Get("/generate_204");
        if (res && res->status == 204) ++answered;
    }
    return answered;
}

std::vector<std::unique_ptr<RawConnection>> Connect(int port, int count) {
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (int i = 0; i < count; ++i) {
        connections.push_back(std::make_unique<RawConnection>(port));
        EXPECT_TRUE(connections.back()->Connected());
    }
    return connections;
}

int ClosedByServer(const std::vector<std::unique_ptr<RawConnection>>& connections) {
    int closed = 0;
    for (const auto& connection : connections) closed += connection->ClosedByServer(CLOSE_GUARD_SECONDS) ? 1 : 0;
    return closed;
}

TEST(SlowClients, HeaderLinesEveryTwoSecondsNeitherBlockOthersNorOutliveTheHeaderDeadline) {
    TestBackend backend(ShortDeadlines);
    auto loris = Connect(backend.Port(), HOLDERS);
    for (auto& connection : loris) connection->Send("POST /v1/events HTTP/1.1\r\nHost: ringfort\r\n");
    std::atomic<bool> feeding{true};
    std::thread feeder([&] {
        while (feeding) {
            for (auto& connection : loris) connection->Send("X-Still-Coming: 1\r\n");
            for (int i = 0; i < 20 && feeding; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    EXPECT_EQ(AnsweredProbes(backend), PROBES);
    EXPECT_EQ(ClosedByServer(loris), HOLDERS);
    feeding = false;
    feeder.join();
}

TEST(SlowClients, IdleConnectionsNeitherBlockOthersNorStayOpen) {
    TestBackend backend(ShortDeadlines);
    auto silent = Connect(backend.Port(), HOLDERS);
    // Kept-alive connections that went quiet after one request.
    auto quiet = Connect(backend.Port(), HOLDERS);
    for (auto& connection : quiet) connection->Send("GET /generate_204 HTTP/1.1\r\nHost: ringfort\r\n\r\n");
    EXPECT_EQ(AnsweredProbes(backend), PROBES);
    EXPECT_EQ(ClosedByServer(silent), HOLDERS);
    EXPECT_EQ(ClosedByServer(quiet), HOLDERS);
}

TEST(SlowClients, ABodyThatNeverArrivesIsDropped) {
    TestBackend backend([](backend::ServerSettings& settings) { settings.Http.BodySeconds = 2; });
    RawConnection connection(backend.Port());
    connection.Send("POST /v1/events HTTP/1.1\r\nHost: ringfort\r\nContent-Length: 1000\r\n\r\n[{");
    EXPECT_EQ(AnsweredProbes(backend), PROBES);
    EXPECT_TRUE(connection.ClosedByServer(CLOSE_GUARD_SECONDS));
}

}  // namespace
