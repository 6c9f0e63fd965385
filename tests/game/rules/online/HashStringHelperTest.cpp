/*
 * Checks the salted SHA-256 hashes made for tournament scores, first against fixed digests and
 * then against the backend's own check. The prefix is static state that goes into each hash, so
 * the fixture swaps in a known one before each test and puts the old one back afterwards. Without
 * that, the digests would depend on the build's own prefix.
 */
#include "game/rules/online/HashStringHelper.h"

#include "server/functions/ScoreHash.h"
#include "services/BuildSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ringfort;

namespace {

class HashStringHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = HashStringHelper::HashPrefix();
        HashStringHelper::SetHashPrefix("ABCDEFG");
    }
    void TearDown() override { HashStringHelper::SetHashPrefix(saved); }

    std::string saved;
};

// Expected digests computed independently (Python's hashlib over the same texts).
TEST_F(HashStringHelperTest, HashesPrefixThenSaltThenInputAsLowercaseHex) {
    struct Case {
        const char* Input;
        const char* Salt;
        const char* Digest;
    };
    const Case cases[] = {
        {"", "", "e9a92a2ed0d53732ac13b031a27b071814231c8633c9f41844ccba884d482b16"},  // the prefix alone
        {"input", "salt", "27e5b81dd92529ca4040c386e5db122a666ad02f1be8775e6ceff5a683e28863"},
    };
    for (const Case& c : cases) EXPECT_EQ(HashStringHelper::GetSha256Hash(c.Input, c.Salt), c.Digest) << c.Input;
}

TEST_F(HashStringHelperTest, TheTournamentHashCoversSaltPlayerAndPointInThatOrder) {
    // The point is the first argument although it is hashed last, so take care when changing the
    // order of either.
    EXPECT_EQ(HashStringHelper::GetHash(42, "12345", "user-1"),
              "0c116645d45ed01f9227375cd922036ffa47838df93635a6a78154fa22d4820b");
    // Player ids are hashed as UTF-8.
    EXPECT_EQ(HashStringHelper::GetHash(7, "0", "\xC3\xA9"),
              "93c168ca43014fd8aa98413d34fc172e37c197b5d2d0315550645b0e7e25b3af");
}

TEST_F(HashStringHelperTest, TheBackendAcceptsTheHashesTheClientMakes) {
    // Must be given the same prefix as the fixture sets, or none of the client's hashes would
    // match.
    backend::ScoreHash server("ABCDEFG");
    for (int point : {1, 0, 137, 2147483647}) {
        std::string salt = HashStringHelper::GetSalt();
        std::string hash = HashStringHelper::GetHash(point, salt, "uid-Zx9");
        EXPECT_TRUE(server.Matches(hash, salt, "uid-Zx9", point)) << point;
        // Flipping the lowest bit gives a neighbouring point without overflow: 137 becomes 136 and
        // 2147483647 becomes 2147483646, where adding one would go out of range.
        EXPECT_FALSE(server.Matches(hash, salt, "uid-Zx9", point ^ 1)) << point;
        EXPECT_FALSE(server.Matches(hash, salt, "uid-Zx8", point)) << point;
    }
}

TEST_F(HashStringHelperTest, SaltsAreDecimalTextsInTheDrawnRangeAndVary) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string salt = HashStringHelper::GetSalt();
        ASSERT_FALSE(salt.empty());
        // Checked before std::stoull below, which throws on a text without leading digits and
        // would otherwise stop at the first other character.
        ASSERT_EQ(salt.find_first_not_of("0123456789"), std::string::npos) << salt;
        ASSERT_TRUE(salt == "0" || salt[0] != '0') << salt;
        ASSERT_LE(std::stoull(salt), HashStringHelper::MAX_SALT) << salt;
        seen.insert(salt);
    }
    // Leaves room for a few chance repeats among the 200 draws.
    EXPECT_GT(seen.size(), 190u);
}

TEST_F(HashStringHelperTest, OnlyASevenCharacterPrefixIsValid) {
    // One character too few, one too many and none at all. The first pair spells out its type so
    // that the plain braces after it can convert to it.
    for (const auto& [prefix, valid] :
         {std::pair{"ABCDEFG", true}, {"ABCDEF", false}, {"ABCDEFGH", false}, {"", false}}) {
        HashStringHelper::SetHashPrefix(prefix);
        EXPECT_EQ(HashStringHelper::HasValidHashPrefix(), valid) << prefix;
    }
}

// Runs without the fixture because it reads the build setting itself, not the prefix the helper
// holds.
TEST(HashPrefixSetting, TheShippedBuildSettingsCarryASevenCharacterPrefix) {
    auto prefix = BuildSettings::Main().Get(HashStringHelper::HASH_PREFIX_SETTING);
    ASSERT_TRUE(prefix.has_value());
    EXPECT_EQ(prefix->size(), HashStringHelper::HASH_PREFIX_LENGTH);
}

}  // namespace
