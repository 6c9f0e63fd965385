/*
 * Checks how a URL text is split into the parts needed to open a connection and send a request,
 * and which texts are refused. One table drives the accepted forms, and a list of bad texts must
 * each give an empty result.
 */
#include "engine/io/Url.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

struct UrlCase {
    std::string Text;
    std::string Scheme;
    std::string Host;
    int Port;
    std::string Target;
    std::string Origin;
};

class UrlParsing : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlParsing, SplitsIntoConnectionParts) {
    const auto& c = GetParam();
    auto url = Url::Parse(c.Text);
    ASSERT_TRUE(url.has_value()) << c.Text;
    EXPECT_EQ(url->Scheme(), c.Scheme);
    EXPECT_EQ(url->Host(), c.Host);
    EXPECT_EQ(url->Port(), c.Port);
    EXPECT_EQ(url->Target(), c.Target);
    EXPECT_EQ(url->Origin(), c.Origin);
}

// The rows show the rules: a missing port becomes 80 or 443, scheme and host turn to lower case
// while the path keeps its case, and a fragment is dropped. An IPv6 host loses its brackets in
// Host but keeps them in Origin, and "?x=1" without a path becomes "/?x=1".
INSTANTIATE_TEST_SUITE_P(
    Url, UrlParsing,
    testing::Values(UrlCase{"http://example.com", "http", "example.com", 80, "/", "http://example.com:80"},
                    UrlCase{"https://Time.Example.com/api/Time/current/zone?timeZone=UTC", "https", "time.example.com",
                            443, "/api/Time/current/zone?timeZone=UTC", "https://time.example.com:443"},
                    UrlCase{"HTTP://127.0.0.1:8080/generate_204", "http", "127.0.0.1", 8080, "/generate_204",
                            "http://127.0.0.1:8080"},
                    UrlCase{"http://[::1]:9000/a#fragment", "http", "::1", 9000, "/a", "http://[::1]:9000"},
                    UrlCase{"https://[2001:db8::2]", "https", "2001:db8::2", 443, "/", "https://[2001:db8::2]:443"},
                    UrlCase{"http://h?x=1", "http", "h", 80, "/?x=1", "http://h:80"},
                    UrlCase{"http://h:65535/", "http", "h", 65535, "/", "http://h:65535"}));

TEST(Url, RejectsWhatCannotBeConnectedTo) {
    // Ports 0 and 65536 lie just outside the valid range of 1 to 65535. A space or line break in
    // the target would break up the HTTP request line.
    for (std::string bad : {"", "example.com/path", "ftp://example.com/", "http://", "http:///path", "http://h:/",
                            "http://h:0/", "http://h:65536/", "http://h:8a/", "http://user:pw@h/", "http://[::1/",
                            "http://[::1]x/", "http://h/a b", "http://h/\r\nX: y"}) {
        EXPECT_FALSE(Url::Parse(bad).has_value()) << bad;
    }
}

}  // namespace
