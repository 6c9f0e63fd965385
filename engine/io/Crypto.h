#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// Hashes, ciphers and text codecs over OpenSSL; byte strings are carried in std::string.
class Crypto {
public:
    /// SHA-256 digest: 32 raw bytes.
    static std::string Sha256(std::string_view data);
    /// SHA-256 digest as 64 lowercase hexadecimal characters.
    static std::string Sha256Hex(std::string_view data);
    /// HMAC-SHA256 of data under key: 32 raw bytes.
    static std::string HmacSha256(std::string_view key, std::string_view data);
    /// Lowercase hexadecimal form of raw bytes.
    static std::string ToHex(std::string_view bytes);
    /// Raw bytes from hexadecimal text (either case); nullopt on odd length or a non-hex digit.
    static std::optional<std::string> FromHex(std::string_view hex);
    /// Standard Base64 with padding.
    static std::string Base64Encode(std::string_view bytes);
    /// Decodes standard Base64 (padding required, whitespace not allowed); nullopt on bad input.
    static std::optional<std::string> Base64Decode(std::string_view text);
    /// URL-safe Base64 without padding.
    static std::string Base64UrlEncode(std::string_view bytes);
    /// Decodes URL-safe Base64, padded or not; nullopt on bad input.
    static std::optional<std::string> Base64UrlDecode(std::string_view text);
    /// PBKDF2 with HMAC-SHA1; returns length derived bytes (empty if the arguments are invalid).
    static std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, int length);
    /// AES-256-CBC decryption with PKCS#7 padding; nullopt on bad key/IV/size/padding.
    static std::optional<std::string> Aes256CbcDecrypt(std::string_view key32, std::string_view iv16,
                                                       std::string_view cipher);
    /// AES-256-CBC encryption with PKCS#7 padding; empty if key or IV has the wrong size.
    static std::string Aes256CbcEncrypt(std::string_view key32, std::string_view iv16, std::string_view plain);
    /// count bytes from the operating system's CSPRNG.
    static std::string RandomBytes(size_t count);
    /// Compares without leaking where the first difference is (lengths may leak).
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);
    /// UTF-16LE bytes of UTF-8 text; invalid UTF-8 sequences become U+FFFD.
    static std::string Utf8ToUtf16Le(std::string_view utf8);
    /// UTF-8 text of UTF-16LE bytes; nullopt on odd length or unpaired surrogates.
    static std::optional<std::string> Utf16LeToUtf8(std::string_view bytes);
};

}  // namespace ringfort
