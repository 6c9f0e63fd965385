/*
 * Wraps OpenSSL's digests, HMAC, key derivation and AES, and implements the hexadecimal, Base64
 * and UTF-8/UTF-16 codecs by hand. The public methods are stateless: they check sizes, then hand
 * over to the file-local helpers, and both Base64 variants share one encoder and one digit
 * decoder. Bad input is reported as nullopt or an empty string, except in Utf8ToUtf16Le, which
 * substitutes a replacement character. Bytes are cast to uint8_t before any shift, because char
 * may be signed and would smear its sign bit over the result.
 */
#include "engine/io/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <memory>

namespace ringfort {

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";
constexpr char BASE64_STANDARD[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char BASE64_URL[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr size_t AES_KEY_SIZE = 32;
constexpr size_t AES_BLOCK_SIZE = 16;
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Never null: OpenSSL gives some null pointers a special meaning even with a zero length.
const unsigned char* Bytes(std::string_view text) {
    // Static, so the address stays valid after the return; with a length of zero the byte itself
    // is not read.
    static const unsigned char NONE = 0;
    return text.empty() ? &NONE : reinterpret_cast<const unsigned char*>(text.data());
}

const char* Chars(std::string_view text) { return reinterpret_cast<const char*>(Bytes(text)); }

std::string EncodeBase64(std::string_view bytes, const char* alphabet, bool pad) {
    std::string out;
    // Four characters for each started group of three: 5 bytes reserve (5 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Packs three bytes into 24 bits and cuts them into four 6-bit indexes: "Man" is 0x4D616E,
        // giving 19, 22, 5, 46, or "TWFu".
        uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += alphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    // One or two bytes remain, and the missing low bits count as zero. "M" gives "TQ" plus two '='
    // when padded, "Ma" gives "TWE" plus one.
    uint32_t n = uint8_t(bytes[i]) << 16;
    if (rest == 2) n |= uint8_t(bytes[i + 1]) << 8;
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    if (rest == 2) out += alphabet[(n >> 6) & 63];
    if (pad) out.append(rest == 1 ? 2 : 1, '=');
    return out;
}

// Accepts only the two symbols of the chosen alphabet. '=' is not a digit either, so padding in
// the middle of a text makes the decoder fail.
int Base64Value(char c, bool url) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == (url ? '-' : '+')) return 62;
    if (c == (url ? '_' : '/')) return 63;
    return -1;
}

// Decodes unpadded Base64 digits; a lone trailing digit cannot encode a byte.
std::optional<std::string> DecodeBase64Digits(std::string_view digits, bool url) {
    if (digits.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(digits.size() * 3 / 4);
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : digits) {
        int value = Base64Value(c, url);
        if (value < 0) return std::nullopt;
        // Old bits fall off the top of the unsigned buffer, which is harmless: fewer than 8 of
        // them are still waiting when a digit comes in.
        buffer = (buffer << 6) | uint32_t(value);
        bits += 6;
        // Over four digits the waiting bits go 6, 12, 10, 8 and a byte is taken from the last
        // three, leaving 4, 2 and 0. So four digits give three bytes.
        if (bits >= 8) {
            bits -= 8;
            out += char((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

// Splits off trailing '=' padding; nullopt when there are more than two.
std::optional<std::string_view> StripPadding(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == '=') --end;
    if (text.size() - end > 2) return std::nullopt;
    // A view into the caller's text, which must outlive the result.
    return text.substr(0, end);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Lets the context be freed on each early return of RunAes.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Runs AES-256-CBC with PKCS#7 padding in one direction; nullopt when OpenSSL refuses.
std::optional<std::string> RunAes(std::string_view key, std::string_view iv, std::string_view input, bool encrypt) {
    // OpenSSL takes key and IV as bare pointers and reads 32 and 16 bytes from them, so shorter
    // strings must be stopped here.
    if (key.size() != AES_KEY_SIZE || iv.size() != AES_BLOCK_SIZE) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // One spare block, because padding adds 1 to 16 bytes: a 16-byte plaintext encrypts to 32.
    std::string out(input.size() + AES_BLOCK_SIZE, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), outBytes, &written, Bytes(input), int(input.size())) != 1) return std::nullopt;
    int finalWritten = 0;
    // When encrypting, this writes the last padded block; when decrypting, it checks the padding
    // and fails if it is malformed.
    if (EVP_CipherFinal_ex(context.get(), outBytes + written, &finalWritten) != 1) return std::nullopt;
    // Cuts the buffer to what was produced; decryption comes out shorter than its input by the
    // padding.
    out.resize(size_t(written + finalWritten));
    return out;
}

// Expects a code point already checked by the caller. U+20AC takes the three-byte branch and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Low byte first, as UTF-16LE requires: 0x20AC is stored as AC 20.
void AppendUtf16Unit(std::string& out, uint16_t unit) {
    out += char(unit & 0xFF);
    out += char(unit >> 8);
}

// Reads one code point at text[i], advancing i; malformed input yields U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    auto lead = uint8_t(text[i]);
    // The count of leading one bits gives the sequence length. A continuation byte (10xxxxxx) or a
    // lead of 0xF8 and above gives 0, which is rejected below.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 1) {
        ++i;
        return lead;
    }
    // Also catches a sequence cut off by the end of the text, before the loop could read past it.
    if (length == 0 || i + size_t(length) > text.size()) {
        ++i;
        return REPLACEMENT_CHARACTER;
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F for length 2, 0x0F for 3 and 0x07
    // for 4.
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        auto next = uint8_t(text[i + size_t(k)]);
        if ((next & 0xC0) != 0x80) {
            // Skips the lead alone, since the byte that broke the sequence may itself start a
            // valid character.
            ++i;
            return REPLACEMENT_CHARACTER;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length. It rejects overlong forms: C0
    // 80 decodes to 0, below the 0x80 required of two bytes.
    static constexpr char32_t MINIMUM[] = {0, 0, 0x80, 0x800, 0x10000};
    // Surrogate values and anything above U+10FFFF are not characters, even when their bits are
    // well formed.
    bool valid = cp >= MINIMUM[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    i += valid ? size_t(length) : 1;
    return valid ? cp : REPLACEMENT_CHARACTER;
}

bool ReadUrandom(unsigned char* out, size_t count) {
    std::ifstream file("/dev/urandom", std::ios::binary);
    // A short read counts as failure, so a partly filled buffer is not reported as random.
    return file.read(reinterpret_cast<char*>(out), std::streamsize(count)) && size_t(file.gcount()) == count;
}

}  // namespace

std::string Crypto::Sha256(std::string_view data) {
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    EVP_Digest(Bytes(data), data.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

std::string Crypto::Sha256Hex(std::string_view data) { return ToHex(Sha256(data)); }

std::string Crypto::HmacSha256(std::string_view key, std::string_view data) {
    // Sized for the largest digest OpenSSL offers; length then tells how many bytes SHA-256 really
    // used.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), Bytes(key), int(key.size()), Bytes(data), data.size(), digest.data(), &length);
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

std::string Crypto::ToHex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        out += HEX_DIGITS[uint8_t(c) >> 4];
        out += HEX_DIGITS[uint8_t(c) & 0xF];
    }
    return out;
}

std::optional<std::string> Crypto::FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = HexValue(hex[i]);
        int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "4f" gives 4 and 15, joined as (4 << 4) | 15 = 0x4F.
        out += char((high << 4) | low);
    }
    return out;
}

std::string Crypto::Base64Encode(std::string_view bytes) { return EncodeBase64(bytes, BASE64_STANDARD, true); }

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
    // Padded text comes in whole groups of four, so together with the limit in StripPadding this
    // fixes how many '=' must be present.
    if (text.size() % 4 != 0) return std::nullopt;
    auto digits = StripPadding(text);
    if (!digits) return std::nullopt;
    return DecodeBase64Digits(*digits, false);
}

std::string Crypto::Base64UrlEncode(std::string_view bytes) { return EncodeBase64(bytes, BASE64_URL, false); }

std::optional<std::string> Crypto::Base64UrlDecode(std::string_view text) {
    auto digits = StripPadding(text);
    if (!digits) return std::nullopt;
    // Padding, when present, must complete the last group.
    if (digits->size() != text.size() && text.size() % 4 != 0) return std::nullopt;
    return DecodeBase64Digits(*digits, true);
}

std::string Crypto::Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, int length) {
    // Checked before length is turned into a size, since a negative value would ask for an
    // enormous string.
    if (iterations < 1 || length < 1) return {};
    std::string out(size_t(length), '\0');
    int ok = PKCS5_PBKDF2_HMAC_SHA1(Chars(password), int(password.size()), Bytes(salt), int(salt.size()), iterations,
                                    length, reinterpret_cast<unsigned char*>(out.data()));
    return ok == 1 ? out : std::string();
}

std::optional<std::string> Crypto::Aes256CbcDecrypt(std::string_view key32, std::string_view iv16,
                                                    std::string_view cipher) {
    // Padding adds at least one byte, so even an empty plaintext encrypts to one full block; no
    // valid ciphertext is empty or ends in mid-block.
    if (cipher.empty() || cipher.size() % AES_BLOCK_SIZE != 0) return std::nullopt;
    return RunAes(key32, iv16, cipher, false);
}

std::string Crypto::Aes256CbcEncrypt(std::string_view key32, std::string_view iv16, std::string_view plain) {
    // An empty result can only mean failure, because a successful encryption yields at least 16
    // bytes.
    return RunAes(key32, iv16, plain, true).value_or(std::string());
}

std::string Crypto::RandomBytes(size_t count) {
    std::string out(count, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    size_t filled = 0;
    while (filled < count) {
        // May deliver fewer bytes than asked, so the loop goes on from filled; an interrupted call
        // is simply repeated.
        ssize_t got = getrandom(bytes + filled, count - filled, 0);
        if (got > 0) {
            filled += size_t(got);
        } else if (errno != EINTR) {
            // Kernels without getrandom still offer the device.
            return ReadUrandom(bytes + filled, count - filled) ? out : std::string();
        }
    }
    return out;
}

bool Crypto::ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Empty inputs are equal and skip the call, as their data pointers may be null.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Crypto::Utf8ToUtf16Le(std::string_view utf8) {
    std::string out;
    // Enough for any input: a UTF-8 byte accounts for at most two output bytes, and a four-byte
    // character becomes two units, also four bytes.
    out.reserve(utf8.size() * 2);
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            // Characters beyond 16 bits are split into a surrogate pair. U+1F600 leaves 0xF600,
            // whose upper ten bits give D83D and lower ten DE00.
            cp -= 0x10000;
            AppendUtf16Unit(out, uint16_t(0xD800 | (cp >> 10)));
            AppendUtf16Unit(out, uint16_t(0xDC00 | (cp & 0x3FF)));
        } else {
            AppendUtf16Unit(out, uint16_t(cp));
        }
    }
    return out;
}

std::optional<std::string> Crypto::Utf16LeToUtf8(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    auto unitAt = [&](size_t i) { return uint16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8)); };
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        // A low surrogate is consumed only together with the high one before it, so meeting one
        // here means it is unpaired.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // The second half needs bytes i + 2 and i + 3, so the text must reach at least i + 4.
            if (i + 4 > bytes.size()) return std::nullopt;
            char32_t low = unitAt(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // Reverses the split: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            // Steps over the low half; the loop itself advances past the high one.
            i += 2;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

}  // namespace ringfort
