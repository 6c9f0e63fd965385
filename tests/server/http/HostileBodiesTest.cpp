// Bodies built to hurt: nesting deep enough to overflow a recursive writer, and compressed
// bodies that inflate far past the limit.
#include <gtest/gtest.h>

#include "server/http/BodyInflater.h"
#include "tests/server/TestBackend.h"
#include "tests/server/http/Gzip.h"

using backend::BodyInflater;
using nlohmann::json;

namespace {

// A value nested depth arrays deep.
std::string Nested(size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

struct DeepCase {
    std::string Name;
    std::string Path;
    std::string Body;
};

class DeepBodies : public testing::TestWithParam<DeepCase> {};

// The same refusal is expected from every path, even one naming no known function, so the depth
// check has to come before a route's own handling. The body goes out as plain text, so the test
// never serialises a value that deep itself. A second client then shows that the server still
// answers.
TEST_P(DeepBodies, AreRefusedBeforeAnyRouteParsesThemAndTheServerLivesOn) {
    TestBackend backend;
    auto client = backend.Client();
    auto res = client->Post(GetParam().Path.c_str(), GetParam().Body, "application/json");
    // Without a response there is nothing to read through res, so the test has to end here.
    ASSERT_TRUE(res) << "the server went away";
    EXPECT_EQ(res->status, 400);
    EXPECT_NE(res->body.find("BODY_NESTED_TOO_DEEP"), std::string::npos) << res->body;
    auto probe = backend.Client()->Get("/generate_204");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 204);
}

// The event the attack sent (about 150 KB, under the batch limit), and deep values in every other
// kind of route, each under its route's body limit.
INSTANTIATE_TEST_SUITE_P(
    EveryRoute, DeepBodies,
    testing::Values(DeepCase{"events", "/v1/events", R"([{"name":"level_up","detail":)" + Nested(74000) + "}]"},
                    DeepCase{"syncData", "/v1/functions/syncData", R"({"data":{"syncVersion":)" + Nested(20000) + "}}"},
                    DeepCase{"getTournament", "/v1/functions/getTournament", R"({"data":)" + Nested(1000) + "}"},
                    DeepCase{"unknownFunction", "/v1/functions/noSuchFunction", R"({"data":)" + Nested(200) + "}"},
                    DeepCase{"signUp", "/v1/accounts:signUp", R"({"email":)" + Nested(3000) + "}"},
                    DeepCase{"token", "/v1/token", R"({"grant_type":)" + Nested(3000) + "}"}),
    [](const auto& info) { return info.param.Name; });

// Depth counts every level: 62 arrays inside the event object inside the batch array make 64,
// which is served, and one more makes 65, which is refused.
TEST(DeepBodies, NestingUpToTheBoundIsServed) {
    TestBackend backend;
    httplib::Headers install{{"X-Install-Key", backend.InstallKey()}};
    int status = 0;
    std::string event = R"({"name":"level_up","detail":)" + Nested(62) + "}";  // 64 deep with the batch
    json answer = backend.PostJson("/v1/events", json::parse("[" + event + "]"), &status, install);
    EXPECT_EQ(status, 200) << answer.dump();
    EXPECT_EQ(answer.value("accepted", 0), 1);
    std::string deeper = R"({"name":"level_up","detail":)" + Nested(63) + "}";
    auto res = backend.Client()->Post("/v1/events", install, "[" + deeper + "]", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
}

// Holds one event, so an accepted batch reports 1.
const std::string BATCH = R"([{"name":"tutorial_done","step":3}])";

struct EncodedCase {
    std::string Name;
    std::string Encoding;
    // A function, not a string, so a body is built only when its case runs; the bomb would
    // otherwise be compressed while the cases are being set up.
    std::string (*Body)();
    int Status;
};

class EncodedBodies : public testing::TestWithParam<EncodedCase> {};

// The status tells the failures apart: 413 for a body that inflates past the limit, 400 for a
// broken stream and 415 for an encoding the server does not take. The small request at the end
// checks that the server survived.
TEST_P(EncodedBodies, InflateWithinTheRouteLimit) {
    TestBackend backend;
    httplib::Headers headers{{"Content-Encoding", GetParam().Encoding}, {"X-Install-Key", backend.InstallKey()}};
    auto res = backend.Client()->Post("/v1/events", headers, GetParam().Body(), "application/json");
    ASSERT_TRUE(res) << "the server went away";
    EXPECT_EQ(res->status, GetParam().Status) << res->body;
    if (GetParam().Status == 200) EXPECT_EQ(json::parse(res->body).value("accepted", 0), 1);
    auto probe = backend.Client()->Get("/generate_204");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 204);
}

// 64 MiB of one byte, about 64 KB compressed: inflated whole, it takes the memory.
const std::string& Bomb() {
    // Built on first use and kept, because both the request case and the direct BodyInflater test
    // need it.
    static const std::string bomb = Compress(std::string(64u << 20, ' '), true);
    return bomb;
}

INSTANTIATE_TEST_SUITE_P(Events, EncodedBodies,
                         testing::Values(EncodedCase{"gzip", "gzip", [] { return Compress(BATCH, true); }, 200},
                                         EncodedCase{"deflate", "deflate", [] { return Compress(BATCH, false); }, 200},
                                         EncodedCase{"identity", "identity", [] { return BATCH; }, 200},
                                         EncodedCase{"bomb", "gzip", [] { return Bomb(); }, 413},
                                         EncodedCase{"cutShort", "gzip",
                                                     [] {
                                                         // Spaces after the array are still valid JSON; what
                                                         // breaks this body is the cut, which takes the end
                                                         // of the gzip stream with it.
                                                         std::string body =
                                                             Compress(BATCH + std::string(4000, ' '), true);
                                                         return body.substr(0, body.size() / 2);
                                                     },
                                                     400},
                                         EncodedCase{"notGzip", "gzip", [] { return BATCH; }, 400},
                                         EncodedCase{"unknownEncoding", "br", [] { return BATCH; }, 415}),
                         [](const auto& info) { return info.param.Name; });

TEST(BodyInflater, RefusesWhatInflatesPastTheLimit) {
    // A copy, since Inflate writes its result into the string it is given.
    std::string body = Bomb();
    EXPECT_EQ(BodyInflater::Inflate("gzip", body, 256 * 1024), BodyInflater::Outcome::TooLarge);
    EXPECT_EQ(body, Bomb()) << "a refused body is left as it came";
    // The limit itself is allowed: 1000 bytes fit in 1000, 1001 do not. The upper-case GZIP below
    // also shows that the encoding name is matched without case.
    std::string exact = Compress(std::string(1000, 'x'), true);
    EXPECT_EQ(BodyInflater::Inflate("gzip", exact, 1000), BodyInflater::Outcome::Ok);
    EXPECT_EQ(exact, std::string(1000, 'x'));
    std::string over = Compress(std::string(1001, 'x'), true);
    EXPECT_EQ(BodyInflater::Inflate("GZIP", over, 1000), BodyInflater::Outcome::TooLarge);
}

TEST(BodyInflater, TakesRawDeflateForDeflate) {
    // Raw deflate: zlib's stream without its two-byte header and four-byte check.
    std::string zlibStream = Compress(BATCH, false);
    // Six bytes go in all, two in front and four behind; substr takes a length, hence size - 6
    // from offset 2.
    std::string raw = zlibStream.substr(2, zlibStream.size() - 6);
    EXPECT_EQ(BodyInflater::Inflate("deflate", raw, 1024), BodyInflater::Outcome::Ok);
    EXPECT_EQ(raw, BATCH);
}

}  // namespace
