/*
 * Compares the Crypto functions with fixed reference vectors, then probes how they refuse bad
 * input. Most groups pair a case struct with a parameterised test, so another vector is one more
 * entry in a table. Binary values are written as hex and turned into bytes by a small helper,
 * which makes the hex functions a base for many of the other tests. One test runs key derivation,
 * Base64, AES and UTF-16 in sequence, as reading a stored settings blob requires.
 */
#include "engine/io/Crypto.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ringfort;

// Expected values below were produced with the openssl command line, iconv, base64 and
// Python's hashlib, not with this code.

namespace {

// Meant for well-formed constants only: value() throws on a bad literal, so a typing error in a
// vector shows up at once.
std::string Hex(std::string_view hex) { return Crypto::FromHex(hex).value(); }

struct DigestCase {
    std::string Input;
    std::string ExpectedHex;
};

class Sha256Vectors : public testing::TestWithParam<DigestCase> {};

// Checks the hex form and the raw form against the same digest: 32 raw bytes must give the same 64
// characters.
TEST_P(Sha256Vectors, MatchesReferenceDigest) {
    const auto& c = GetParam();
    EXPECT_EQ(Crypto::Sha256Hex(c.Input), c.ExpectedHex);
    std::string raw = Crypto::Sha256(c.Input);
    EXPECT_EQ(raw.size(), 32u);
    EXPECT_EQ(Crypto::ToHex(raw), c.ExpectedHex);
}

INSTANTIATE_TEST_SUITE_P(
    Crypto, Sha256Vectors,
    testing::Values(DigestCase{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                    DigestCase{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                    DigestCase{"The quick brown fox jumps over the lazy dog",
                               "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"}));

TEST(CryptoSha256, HashesEmbeddedZeroBytes) {
    // A view with an embedded NUL must hash all its bytes, not stop at the NUL.
    std::string withNul("ab\0c", 4);
    // Were hashing to stop at the zero byte, both calls would see just "ab" and agree.
    EXPECT_NE(Crypto::Sha256Hex(withNul), Crypto::Sha256Hex("ab"));
}

TEST(CryptoEmptyInput, NullViewsBehaveAsEmptyBytes) {
    // OpenSSL treats some null pointers specially even with zero length; default views are null.
    EXPECT_EQ(Crypto::Sha256Hex(std::string_view()),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(std::string_view(), std::string_view())),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    // The last two arguments are 2 iterations and 20 bytes of output, so the empty password and
    // salt go through the real derivation and not through the refusal of bad counts.
    EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2HmacSha1(std::string_view(), std::string_view(), 2, 20)),
              "620c000a06fed9c10bca11516b3ac0228d671700");
}

struct HmacCase {
    std::string Key;
    std::string Data;
    std::string ExpectedHex;
};

class HmacVectors : public testing::TestWithParam<HmacCase> {};

TEST_P(HmacVectors, MatchesReferenceMac) {
    const auto& c = GetParam();
    std::string mac = Crypto::HmacSha256(c.Key, c.Data);
    EXPECT_EQ(mac.size(), 32u);
    EXPECT_EQ(Crypto::ToHex(mac), c.ExpectedHex);
}

INSTANTIATE_TEST_SUITE_P(Crypto, HmacVectors,
                         testing::Values(HmacCase{"Jefe", "what do ya want for nothing?",
                                                  "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
                                         HmacCase{"", "",
                                                  "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
                                         // A key longer than the block size is hashed first.
                                         HmacCase{std::string(100, 'k'), "data",
                                                  "09380ee4b802da2363bc96e8e0d133ba275458ea8ddbc564f986fc12b31f8cb1"}));

TEST(CryptoHex, EncodesAllByteValuesLowercase) {
    // The explicit length is needed because the first byte is zero. The value 0x0f must keep its
    // leading zero, or the text could not be decoded again.
    EXPECT_EQ(Crypto::ToHex(std::string("\x00\x0f\xa0\xff", 4)), "000fa0ff");
    EXPECT_EQ(Crypto::ToHex(""), "");
}

TEST(CryptoHex, DecodesEitherCaseAndRejectsMalformed) {
    EXPECT_EQ(Crypto::FromHex("00ffA0"), std::string("\x00\xff\xa0", 3));
    // Three different faults: an odd number of digits, no hex digit at all, and a bad digit in the
    // second place of a pair only.
    EXPECT_FALSE(Crypto::FromHex("abc").has_value());
    EXPECT_FALSE(Crypto::FromHex("zz").has_value());
    EXPECT_FALSE(Crypto::FromHex("0g").has_value());
}

struct Base64Case {
    std::string Plain;
    std::string Encoded;
};

class Base64Vectors : public testing::TestWithParam<Base64Case> {};

// Three bytes become four characters, and a shorter last group is padded: "f" ends in two '=',
// "fo" in one. The bytes fb ff fe split into the six-bit values 62, 63, 63, 62 and so reach '+'
// and '/', the two characters in which the URL alphabet differs.
TEST_P(Base64Vectors, EncodesAndDecodes) {
    const auto& c = GetParam();
    EXPECT_EQ(Crypto::Base64Encode(c.Plain), c.Encoded);
    EXPECT_EQ(Crypto::Base64Decode(c.Encoded), c.Plain);
}

INSTANTIATE_TEST_SUITE_P(Crypto, Base64Vectors,
                         testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                                         Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
                                         Base64Case{"fooba", "Zm9vYmE="}, Base64Case{"foobar", "Zm9vYmFy"},
                                         Base64Case{"\xfb\xff\xfe", "+//+"}, Base64Case{"\xfb\xff", "+/8="}));

TEST(CryptoBase64, RejectsMalformedText) {
    // Decoding is strict: missing or short padding, '=' in the wrong place, blanks, foreign
    // characters and the URL alphabet are all refused instead of skipped.
    for (std::string bad : {"Zg", "Zg=", "Z===", "Zm9v!A==", "Zm 9v", "=Zm9", "Zm=v", "-_8="}) {
        EXPECT_FALSE(Crypto::Base64Decode(bad).has_value()) << bad;
    }
}

TEST(CryptoBase64Url, UsesUrlAlphabetWithoutPadding) {
    EXPECT_EQ(Crypto::Base64UrlEncode("\xfb\xff\xfe"), "-__-");
    EXPECT_EQ(Crypto::Base64UrlEncode("\xfb\xff"), "-_8");
    EXPECT_EQ(Crypto::Base64UrlEncode("f"), "Zg");
    EXPECT_EQ(Crypto::Base64UrlDecode("-_8"), std::string("\xfb\xff"));
    // Padding is optional when decoding but must be right if present: "-_8=" passes, while "Zg="
    // in the next test lacks its second '=' and is refused.
    EXPECT_EQ(Crypto::Base64UrlDecode("-_8="), std::string("\xfb\xff"));
    EXPECT_EQ(Crypto::Base64UrlDecode("Zm9vYmFy"), std::string("foobar"));
}

TEST(CryptoBase64Url, RejectsMalformedText) {
    // "Z" and "Zm9vY" leave a single character over. It carries six bits, too few for a byte, so
    // no valid text has such a length.
    for (std::string bad : {"Z", "Zm9vY", "+/8", "Zg=", "Zm9v!"}) {
        EXPECT_FALSE(Crypto::Base64UrlDecode(bad).has_value()) << bad;
    }
}

TEST(CryptoBase64, RoundTripsEveryByteValue) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += char(i);
    // The lengths cover every remainder of a division by three, and thus each form of padding, for
    // tiny inputs and for ones that contain high bytes.
    for (size_t length : {0u, 1u, 2u, 3u, 255u, 256u}) {
        std::string part = all.substr(0, length);
        EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(part)), part);
        EXPECT_EQ(Crypto::Base64UrlDecode(Crypto::Base64UrlEncode(part)), part);
    }
}

struct Pbkdf2Case {
    std::string Password;
    std::string Salt;
    int Iterations;
    int Length;
    std::string ExpectedHex;
};

class Pbkdf2Vectors : public testing::TestWithParam<Pbkdf2Case> {};

// The output is built from 20-byte SHA-1 results, so the 48-byte case needs three of them, the
// last cut to 8 bytes. A fault in the block counter would show only there.
TEST_P(Pbkdf2Vectors, MatchesReferenceDerivation) {
    const auto& c = GetParam();
    EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2HmacSha1(c.Password, c.Salt, c.Iterations, c.Length)), c.ExpectedHex);
}

INSTANTIATE_TEST_SUITE_P(
    Crypto, Pbkdf2Vectors,
    testing::Values(Pbkdf2Case{"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
                    Pbkdf2Case{"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
                    // Longer than one SHA-1 block of output: the key and IV of the legacy settings.
                    Pbkdf2Case{"passphrase", "thirteenbytes", 1000, 48,
                               "54beed78332f678f38f5943fb6a8283e61f7f80803fafaf1d4484ef8a72dace0"
                               "12433b434ac468169f95d06b4b80821f"}));

// Zero and negative counts are tried apart and together. Failure is an empty string here, not an
// empty optional as with the decoders.
TEST(CryptoPbkdf2, InvalidArgumentsGiveEmpty) {
    EXPECT_EQ(Crypto::Pbkdf2HmacSha1("p", "s", 0, 16), "");
    EXPECT_EQ(Crypto::Pbkdf2HmacSha1("p", "s", 1, 0), "");
    EXPECT_EQ(Crypto::Pbkdf2HmacSha1("p", "s", -5, -1), "");
}

// As bytes these are a 32-byte key and a 16-byte IV, the sizes AES-256 in CBC mode requires.
// Fixing the IV makes the cipher text repeatable.
const std::string AES_KEY = "000819304d06603ce44daf5fc05ed62e689b1ee62bc7f7831c7e8cec6557a7c0";
const std::string AES_IV = "0f0e0d0c0b0a09080706050403020100";

struct AesCase {
    std::string Plain;
    std::string CipherHex;
};

class AesVectors : public testing::TestWithParam<AesCase> {};

// Padding fills up the last block and is always added: "hello" gains 11 bytes to reach 16, and the
// empty text becomes one block of nothing but padding.
TEST_P(AesVectors, EncryptsAndDecryptsLikeReference) {
    const auto& c = GetParam();
    EXPECT_EQ(Crypto::ToHex(Crypto::Aes256CbcEncrypt(Hex(AES_KEY), Hex(AES_IV), c.Plain)), c.CipherHex);
    EXPECT_EQ(Crypto::Aes256CbcDecrypt(Hex(AES_KEY), Hex(AES_IV), Hex(c.CipherHex)), c.Plain);
}

INSTANTIATE_TEST_SUITE_P(Crypto, AesVectors,
                         testing::Values(AesCase{"", "daf015b15d25544a9510b84fb6d94efd"},
                                         AesCase{"hello", "2e5a65859a9f16ccfc0dddb5306145a9"},
                                         // A whole block of plain text gains a whole block of padding.
                                         AesCase{"exactly16bytes!!",
                                                 "555a1d49f1ba09c99e5e18e4dad4f2a3081581b2f705a27623b7dff624c04836"},
                                         AesCase{"{\"IsSoundMuted\":true}",
                                                 "9ec9ec6523c94ee1b602be27bcbcc6e432993f850c3db843a6bb0b90fecbfc7a"}));

TEST(CryptoAes, RejectsBadSizesAndPadding) {
    std::string key = Hex(AES_KEY);
    std::string iv = Hex(AES_IV);
    std::string good = Hex("2e5a65859a9f16ccfc0dddb5306145a9");
    // Even an empty text encrypts to one block, so empty cipher text can't be genuine and is
    // refused like a partial block.
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(key, iv, "").has_value());
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(key, iv, good.substr(0, 15)).has_value());
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(key.substr(0, 16), iv, good).has_value());
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(key, iv.substr(0, 8), good).has_value());
    // An empty result is a clear sign of failure when encrypting, since a successful call returns
    // at least 16 bytes.
    EXPECT_EQ(Crypto::Aes256CbcEncrypt(key.substr(0, 31), iv, "x"), "");
    // The wrong key decrypts to garbage whose padding fails to check.
    std::string wrongKey = key;
    // A wrong key can by chance yield padding that looks valid. With key, IV and cipher text all
    // fixed, the outcome here is the same in every run.
    wrongKey[0] ^= 1;
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(wrongKey, iv, good).has_value());
}

TEST(CryptoLegacySettings, DecodesReferenceBlobThroughTheWholeChain) {
    // Made with: iconv -t utf-16le | openssl enc -aes-256-cbc -K <first 32> -iv <next 16> | base64
    const std::string blob =
        "Y3Hnji8hVVwnw5qAxUUKPGFHY56HCnBgQmxrBWqjx89usFhwzilYl54u1zRxneCk08xMkDU9dOLiCAVYa0KClhRoWICU5s7eOHqMVeZ9QjDBJz"
        "/WavWqZbMo5QER5kLB";
    // One derivation supplies both secrets: bytes 0 to 31 are the key and bytes 32 to 47 the IV.
    // Taking them in another order would make the decryption fail.
    std::string derived = Crypto::Pbkdf2HmacSha1("passphrase", "thirteenbytes", 1000, 48);
    auto cipher = Crypto::Base64Decode(blob);
    ASSERT_TRUE(cipher.has_value());
    // Each step feeds the next, from Base64 text to cipher bytes to UTF-16LE to UTF-8. The asserts
    // stop the test before an empty optional is dereferenced.
    auto plain = Crypto::Aes256CbcDecrypt(derived.substr(0, 32), derived.substr(32, 16), *cipher);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(Crypto::Utf16LeToUtf8(*plain), std::string("{\"IsSoundMuted\":true,\"IsVibrateMuted\":false}"));
}

TEST(CryptoRandom, GivesRequestedLengthAndVaries) {
    EXPECT_EQ(Crypto::RandomBytes(0), "");
    EXPECT_EQ(Crypto::RandomBytes(1000).size(), 1000u);
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) seen.insert(Crypto::RandomBytes(16));
    // The set drops duplicates, so a size of 20 means no draw repeated. Two equal 16-byte draws
    // are too unlikely to disturb the test.
    EXPECT_EQ(seen.size(), 20u);
}

struct EqualsCase {
    std::string A;
    std::string B;
    bool Equal;
};

class ConstantTimeEqualsCases : public testing::TestWithParam<EqualsCase> {};

// Comparing in both orders makes sure that the shorter text may stand on either side.
TEST_P(ConstantTimeEqualsCases, ComparesWholeContents) {
    const auto& c = GetParam();
    EXPECT_EQ(Crypto::ConstantTimeEquals(c.A, c.B), c.Equal);
    EXPECT_EQ(Crypto::ConstantTimeEquals(c.B, c.A), c.Equal);
}

// The unequal pairs differ in the last byte, the length, the first byte, or only after a zero
// byte, so a comparison that stops early fails at least one of them.
INSTANTIATE_TEST_SUITE_P(Crypto, ConstantTimeEqualsCases,
                         testing::Values(EqualsCase{"", "", true}, EqualsCase{"abc", "abc", true},
                                         EqualsCase{"abc", "abd", false}, EqualsCase{"abc", "ab", false},
                                         EqualsCase{"", "a", false}, EqualsCase{"xbc", "abc", false},
                                         EqualsCase{std::string("a\0b", 3), std::string("a\0c", 3), false}));

struct Utf16Case {
    std::string Utf8;
    std::string Utf16Hex;
};

class Utf16Vectors : public testing::TestWithParam<Utf16Case> {};

// The last vector holds U+1F600, which needs two units. Subtracting 0x10000 leaves 0xF600; its
// upper ten bits give D83D and its lower ten DE00, stored low byte first as 3dd8 and 00de.
TEST_P(Utf16Vectors, ConvertsBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(Crypto::ToHex(Crypto::Utf8ToUtf16Le(c.Utf8)), c.Utf16Hex);
    EXPECT_EQ(Crypto::Utf16LeToUtf8(Hex(c.Utf16Hex)), c.Utf8);
}

INSTANTIATE_TEST_SUITE_P(Crypto, Utf16Vectors,
                         testing::Values(Utf16Case{"", ""}, Utf16Case{"A", "4100"},
                                         // Two-, three- and four-byte UTF-8 (the last a surrogate pair), from iconv.
                                         Utf16Case{"h\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "6800e900ac203dd800de"}));

TEST(CryptoUtf16, RejectsBrokenUtf16) {
    EXPECT_FALSE(Crypto::Utf16LeToUtf8(std::string("A", 1)).has_value());  // odd length
    EXPECT_FALSE(Crypto::Utf16LeToUtf8(Hex("3dd8")).has_value());          // lone high surrogate at end
    EXPECT_FALSE(Crypto::Utf16LeToUtf8(Hex("3dd84100")).has_value());      // high surrogate then a letter
    EXPECT_FALSE(Crypto::Utf16LeToUtf8(Hex("00de")).has_value());          // lone low surrogate
}

// This direction never refuses: each byte that fits no valid sequence becomes U+FFFD, written
// fdff. The overlong pair c0 af therefore yields two replacements and the four-byte case four.
TEST(CryptoUtf16, ReplacesInvalidUtf8) {
    struct Case {
        std::string Utf8;
        std::string Utf16Hex;
    };
    // The first input is split into two literals because 'A' is a hex digit and would otherwise be
    // read as part of the \xff escape.
    for (const auto& c : {Case{"\xff"
                               "A",
                               "fdff4100"},                                 // impossible lead byte
                          Case{"\xc3", "fdff"},                             // truncated sequence
                          Case{"\xc0\xaf", "fdfffdff"},                     // overlong '/'
                          Case{"\xed\xa0\x80", "fdfffdfffdff"},             // encoded surrogate
                          Case{"\xf4\x90\x80\x80", "fdfffdfffdfffdff"}}) {  // beyond U+10FFFF
        EXPECT_EQ(Crypto::ToHex(Crypto::Utf8ToUtf16Le(c.Utf8)), c.Utf16Hex) << Crypto::ToHex(c.Utf8);
    }
}

}  // namespace
