/*
 * Tests the two pieces under the console's sign-in without a server: the signed session cookie and
 * the comparison of the operator token. A cookie is minted and verified with the time passed as an
 * argument, so expiry is tested by choosing numbers. Finding the cookie in a request is tested
 * separately, on requests built by hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Crypto.h"
#include "server/console/ConsoleSessionCookie.h"
#include "server/console/ConsoleToken.h"

using backend::ConsoleSessionCookie;

namespace {

constexpr int64_t NOW = 1798624800;
constexpr int LIFETIME = 3600;

TEST(ConsoleSessionCookie, AcceptsOnlyItsOwnUnexpiredCookies) {
    ConsoleSessionCookie cookie("signing key", "operator-token-0123456789", LIFETIME);
    std::string value = cookie.Mint(NOW);
    EXPECT_NE(value, cookie.Mint(NOW)) << "every session gets its own nonce";
    struct Case {
        const char* Name;
        // Verify runs on this object, so one value can be shown to instances that differ in token
        // or key.
        const ConsoleSessionCookie& Checker;
        std::string Value;
        int64_t At;
        bool Accepted;
    };
    ConsoleSessionCookie otherToken("signing key", "operator-token-9876543210", LIFETIME);
    ConsoleSessionCookie otherKey("other signing key", "operator-token-0123456789", LIFETIME);
    ConsoleSessionCookie longer("signing key", "operator-token-0123456789", 10 * LIFETIME);
    std::string flipped = value;
    flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
    // With a lifetime of 3600, a cookie minted at NOW is good up to NOW + 3599 and refused at NOW
    // + 3600. The last two cases expire at NOW + 36000 and NOW + 10800, further ahead than this
    // lifetime allows.
    const std::vector<Case> cases = {
        {"fresh", cookie, value, NOW, true},
        {"last second", cookie, value, NOW + LIFETIME - 1, true},
        {"expired", cookie, value, NOW + LIFETIME, false},
        {"another token", otherToken, value, NOW, false},
        {"another signing key", otherKey, value, NOW, false},
        {"expiry changed", cookie, flipped, NOW, false},
        {"cut short", cookie, value.substr(0, value.size() - 2), NOW, false},
        {"padded", cookie, value + "AA", NOW, false},
        {"empty", cookie, "", NOW, false},
        // Minted with a longer lifetime than this server grants: refused although well signed.
        {"beyond the lifetime", cookie, longer.Mint(NOW), NOW, false},
        {"from a clock set back", cookie, cookie.Mint(NOW + 2 * LIFETIME), NOW, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Checker.Verify(c.Value, c.At), c.Accepted) << c.Name;
}

TEST(ConsoleSessionCookie, IsFoundAmongTheRequestsCookies) {
    struct Case {
        std::vector<std::string> Headers;
        std::string Value;
    };
    // The name must match as a whole, so a longer name on either side finds nothing. The space
    // after ';' is optional, and a name without '=' has no value.
    const std::vector<Case> cases = {
        {{}, ""},
        {{"ringfort_console=abc"}, "abc"},
        {{"theme=dark; ringfort_console=abc; lang=en"}, "abc"},
        {{"theme=dark;ringfort_console=abc"}, "abc"},
        {{"theme=dark", "ringfort_console=xyz"}, "xyz"},
        {{"not_ringfort_console=abc"}, ""},
        {{"ringfort_consoles=abc"}, ""},
        {{"ringfort_console"}, ""},
    };
    for (const auto& c : cases) {
        httplib::Request req;
        // Headers is a multimap, so a second Cookie line is kept beside the first.
        for (const auto& header : c.Headers) req.headers.emplace("Cookie", header);
        EXPECT_EQ(ConsoleSessionCookie::ValueIn(req), c.Value) << (c.Headers.empty() ? "(none)" : c.Headers[0]);
    }
}

TEST(ConsoleToken, MatchesOnlyTheWholeTokenExactly) {
    backend::ConsoleToken token("operator-token-0123456789");
    EXPECT_TRUE(token.Matches("operator-token-0123456789"));
    // Whitespace is not trimmed: a trailing newline or a leading space makes it another token.
    for (const char* other : {"", "operator-token-012345678", "operator-token-01234567890", "Operator-token-0123456789",
                              "operator-token-0123456789\n", " operator-token-0123456789"})
        EXPECT_FALSE(token.Matches(other)) << other;
}

}  // namespace
