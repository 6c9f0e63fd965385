/*
 * Turns an enciphered settings value back into UTF-8 text. The one-argument Decrypt fetches the
 * pass phrase and hex salt from the build settings and hands over to the three-argument one, which
 * decodes, derives key and IV, and deciphers. A failed lookup, decoding or deciphering ends the
 * chain with nullopt.
 */
#include "game/rules/profile/EncryptionHelper.h"

#include "engine/io/Crypto.h"
#include "services/BuildSettings.h"

#include <algorithm>

namespace ringfort {
namespace {

constexpr int KEY_BYTES = 32;
constexpr int IV_BYTES = 16;

}  // namespace

std::optional<std::string> EncryptionHelper::Decrypt(std::string_view cipherText) {
    const BuildSettings& settings = BuildSettings::Main();
    auto passPhrase = settings.Get(PASS_PHRASE_SETTING);
    auto saltHex = settings.Get(SALT_SETTING);
    if (!passPhrase || !saltHex) return std::nullopt;
    auto salt = Crypto::FromHex(*saltHex);
    if (!salt) return std::nullopt;
    return Decrypt(cipherText, *passPhrase, *salt);
}

std::optional<std::string> EncryptionHelper::Decrypt(std::string_view cipherText, std::string_view passPhrase,
                                                     std::string_view salt) {
    // The value may have passed through form encoding, which turns '+' into ' '.
    std::string text(cipherText);
    // Intact Base64 contains no spaces, so this replacement changes nothing in a value that never
    // went through a form.
    std::replace(text.begin(), text.end(), ' ', '+');
    auto cipher = Crypto::Base64Decode(text);
    if (!cipher) return std::nullopt;
    // One derivation yields 48 bytes: bytes 0 to 31 become the key, bytes 32 to 47 the IV.
    std::string derived = Crypto::Pbkdf2HmacSha1(passPhrase, salt, ITERATIONS, KEY_BYTES + IV_BYTES);
    if (derived.size() != KEY_BYTES + IV_BYTES) return std::nullopt;
    auto plain = Crypto::Aes256CbcDecrypt(std::string_view(derived).substr(0, KEY_BYTES),
                                          std::string_view(derived).substr(KEY_BYTES, IV_BYTES), *cipher);
    if (!plain) return std::nullopt;
    return Crypto::Utf16LeToUtf8(*plain);
}

}  // namespace ringfort
