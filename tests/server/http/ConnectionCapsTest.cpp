// One client address may not hold more than its share of connections, nor all clients together
// more than the server's cap; a refused connection is closed unanswered.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/TestBackend.h"
#include "tests/server/http/RawConnection.h"

namespace {

const std::string PROBE = "GET /generate_204 HTTP/1.1\r\nHost: ringfort\r\n\r\n";
constexpr double GUARD_SECONDS = 10;

void SmallCaps(backend::ServerSettings& settings) {
    settings.Http.MaxConnectionsPerAddress = 3;
    settings.Http.MaxConnections = 5;
}

// The status of a request on a new connection from address; 0 when it was closed unanswered.
int Ask(int port, const std::string& address) {
    RawConnection connection(port, address);
    if (!connection.Connected() ||
        !connection.Send("GET /generate_204 HTTP/1.1\r\nHost: r\r\nConnection: close\r\n\r\n"))
        return 0;
    return StatusOf(connection.ReadToClose(GUARD_SECONDS));
}

// Opens count connections from address and waits until the server has taken each of them.
std::vector<std::unique_ptr<RawConnection>> Hold(int port, const std::string& address, int count) {
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < count; ++i) {
        held.push_back(std::make_unique<RawConnection>(port, address));
        // An answered request proves the connection was admitted, and it stays open after.
        EXPECT_TRUE(held.back()->Send(PROBE));
        EXPECT_EQ(StatusOf(held.back()->ReadAnswerHead(GUARD_SECONDS)), 204);
    }
    return held;
}

TEST(ConnectionCaps, OneAddressIsRefusedPastItsShareWhileOthersAreServed) {
    TestBackend backend(SmallCaps);
    auto held = Hold(backend.Port(), "127.0.0.1", 3);
    EXPECT_EQ(Ask(backend.Port(), "127.0.0.1"), 0);
    EXPECT_EQ(Ask(backend.Port(), "127.0.0.2"), 204);
}

TEST(ConnectionCaps, TheTotalCapRefusesEveryAddressUntilAConnectionCloses) {
    TestBackend backend(SmallCaps);
    auto first = Hold(backend.Port(), "127.0.0.1", 3);
    auto second = Hold(backend.Port(), "127.0.0.2", 2);
    EXPECT_EQ(Ask(backend.Port(), "127.0.0.3"), 0);
    first.pop_back();
    // The server learns of the close asynchronously: ask until it has, within the guard.
    int status = 0;
    for (int attempt = 0; attempt < 100 && status == 0; ++attempt) status = Ask(backend.Port(), "127.0.0.3");
    EXPECT_EQ(status, 204);
}

}  // namespace
