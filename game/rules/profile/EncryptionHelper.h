#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// Reads the old enciphered form of the settings value: Base64 of AES-256-CBC (PKCS#7) over
/// UTF-16LE text, key and IV derived with PBKDF2-HMAC-SHA1 from the build's legacy pass phrase
/// and salt.
class EncryptionHelper {
public:
    /// Build setting holding the pass phrase (its UTF-8 bytes are used).
    static constexpr const char* PASS_PHRASE_SETTING = "LegacySettingsPassPhrase";
    /// Build setting holding the salt as hexadecimal text.
    static constexpr const char* SALT_SETTING = "LegacySettingsSalt";
    /// PBKDF2 iterations of the old form.
    static constexpr int ITERATIONS = 1000;

    /// The deciphered text, with the pass phrase and salt of the build settings; nullopt when the
    /// text cannot be decoded or deciphered or the settings are missing.
    static std::optional<std::string> Decrypt(std::string_view cipherText);
    /// The same with an explicit pass phrase and raw salt bytes.
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase,
                                              std::string_view salt);
};

}  // namespace ringfort
