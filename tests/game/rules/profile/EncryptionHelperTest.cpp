/*
 * Checks that old enciphered settings values decipher to their JSON text, and that unusable input
 * gives an empty result instead of text. The values come from an independent tool, so an error
 * shared by an enciphering and a deciphering routine could not hide here. Decrypt is called both
 * with an explicit pass phrase and salt and with the text alone, when it takes them from the build
 * settings or the environment.
 */
#include "game/rules/profile/EncryptionHelper.h"
#include "tests/game/rules/profile/LegacySettingsVectors.h"

#include "engine/io/Crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace ringfort;

namespace {

const std::string SALT = *Crypto::FromHex("43475e44e6e10004a8a465c62c");

std::string WithSpacesForPluses(std::string text) {
    std::replace(text.begin(), text.end(), '+', ' ');
    return text;
}

}  // namespace

TEST(EncryptionHelper, DeciphersValuesMadeOutsideTheProgram) {
    EXPECT_EQ(EncryptionHelper::Decrypt(legacy::SOUND_MUTED, "UXJHtOK88t", SALT),
              R"({"IsSoundMuted":true,"IsVibrateMuted":false})");
    EXPECT_EQ(EncryptionHelper::Decrypt(legacy::OTHER_PASS_PHRASE, "OtherPass1", SALT),
              R"({"IsSoundMuted":true,"IsVibrateMuted":true})");
}

TEST(EncryptionHelper, UsesThePassPhraseAndSaltOfTheBuildSettings) {
    EXPECT_EQ(EncryptionHelper::Decrypt(legacy::VIBRATE_MUTED), R"({"IsSoundMuted":false,"IsVibrateMuted":true})");
}

TEST(EncryptionHelper, TheEnvironmentOverridesTheBuildSettings) {
    setenv("RINGFORT_LEGACY_SETTINGS_PASS_PHRASE", "OtherPass1", 1);
    // Both results are taken while the variable is set, and it is removed before the checks,
    // because later tests in the same process rely on the build settings.
    auto other = EncryptionHelper::Decrypt(legacy::OTHER_PASS_PHRASE);
    auto usual = EncryptionHelper::Decrypt(legacy::VIBRATE_MUTED);
    unsetenv("RINGFORT_LEGACY_SETTINGS_PASS_PHRASE");
    EXPECT_EQ(other, R"({"IsSoundMuted":true,"IsVibrateMuted":true})");
    // Any result but the right text will do here, whether nothing or garbled characters.
    EXPECT_NE(usual, R"({"IsSoundMuted":false,"IsVibrateMuted":true})");
}

TEST(EncryptionHelper, SpacesLeftByFormEncodingStandForPluses) {
    std::string spaced = WithSpacesForPluses(legacy::BOTH_MUTED);
    // Without a '+' in the sample the replacement would change nothing and the test would prove
    // nothing.
    ASSERT_NE(spaced, legacy::BOTH_MUTED);
    EXPECT_EQ(EncryptionHelper::Decrypt(spaced), R"({"IsSoundMuted":true,"IsVibrateMuted":true})");
}

TEST(EncryptionHelper, TextThatCannotBeDecipheredGivesNothing) {
    // The cut value keeps 64 Base64 characters, which are 48 bytes or three whole AES blocks, so
    // its length gives no ground for refusal.
    const std::string cases[] = {
        "",
        "not base64 at all!",
        "PLxvC28NkwW8jaNJ",                              // Base64 of a partial block
        std::string(legacy::SOUND_MUTED).substr(0, 64),  // cut on a block edge: bad padding
        Crypto::Base64Encode(std::string(32, '\x11')),   // two blocks that were never enciphered
    };
    for (const std::string& text : cases) EXPECT_EQ(EncryptionHelper::Decrypt(text), std::nullopt) << text;
    EXPECT_EQ(EncryptionHelper::Decrypt(legacy::OTHER_PASS_PHRASE, "UXJHtOK88t", SALT), std::nullopt);
}
