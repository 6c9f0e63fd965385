// Request headers are capped in count and in bytes: past either the answer is 431 and the
// connection is closed, so a flood of header lines costs the server no memory.
#include <string>

#include <gtest/gtest.h>

#include "tests/server/TestBackend.h"
#include "tests/server/http/RawConnection.h"

namespace {

constexpr double GUARD_SECONDS = 10;

std::string Fields(int count, size_t valueLength) {
    std::string fields;
    for (int i = 0; i < count; ++i)
        fields += "X-Field-" + std::to_string(i) + ": " + std::string(valueLength, 'v') + "\r\n";
    return fields;
}

struct HeaderCase {
    std::string Name;
    std::string Fields;
    int Status;
};

class HeaderCaps : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderCaps, AnswerPerTheCaps) {
    TestBackend backend;
    RawConnection connection(backend.Port());
    ASSERT_TRUE(connection.Send("GET /generate_204 HTTP/1.1\r\nHost: ringfort\r\n" + GetParam().Fields + "\r\n"));
    EXPECT_EQ(StatusOf(connection.ReadAnswerHead(GUARD_SECONDS)), GetParam().Status);
}

// The caps are 100 fields and 16 KiB of request line and headers together.
INSTANTIATE_TEST_SUITE_P(Requests, HeaderCaps,
                         testing::Values(HeaderCase{"manyWithinTheCaps", Fields(98, 100), 204},
                                         HeaderCase{"oneFieldTooMany", Fields(100, 1), 431},
                                         HeaderCase{"thousandsOfFields", Fields(5000, 1), 431},
                                         HeaderCase{"oneFieldTooLong", Fields(1, 20 * 1024), 431},
                                         HeaderCase{"manyFieldsTooLong", Fields(90, 300), 431}),
                         [](const auto& info) { return info.param.Name; });

TEST(HeaderCaps, AFloodOfHeaderLinesIsCutOffEarly) {
    TestBackend backend;
    RawConnection connection(backend.Port());
    connection.Send("GET /generate_204 HTTP/1.1\r\nHost: ringfort\r\n");
    const std::string chunk = Fields(1000, 50);  // about 64 KB of lines
    const size_t flood = 200u << 20;
    size_t sent = 0;
    while (sent < flood && connection.Send(chunk)) sent += chunk.size();
    // What the kernel buffers on the way is all the server let in before closing.
    EXPECT_LT(sent, 32u << 20);
}

}  // namespace
