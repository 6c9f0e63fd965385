/*
 * Mints and checks session cookies that carry their own proof. A value is the Base64url form of 56
 * bytes: 8 of expiry, 16 of nonce, then a 32-byte MAC over the first 24. Mint builds that layout
 * and Verify takes it apart again, so a change to one must be made in both. The remaining
 * functions write the Set-Cookie header and find the value in a request.
 */
#include "server/console/ConsoleSessionCookie.h"

#include "engine/io/Crypto.h"

using ringfort::Crypto;

namespace backend {
namespace {

constexpr size_t EXPIRY_BYTES = 8;
constexpr size_t NONCE_BYTES = 16;
constexpr size_t MAC_BYTES = 32;

// Big-endian, highest byte first: an expiry of 258 is six zero bytes, then 1, then 2.
std::string EncodeExpiry(int64_t expiry) {
    std::string bytes(EXPIRY_BYTES, '\0');
    for (size_t i = 0; i < EXPIRY_BYTES; ++i)
        bytes[EXPIRY_BYTES - 1 - i] = static_cast<char>((static_cast<uint64_t>(expiry) >> (8 * i)) & 0xff);
    return bytes;
}

// Reads exactly 8 bytes, so the caller must have checked the length. The unsigned char cast keeps
// bytes of 0x80 and above from sign-extending into the higher ones.
int64_t DecodeExpiry(std::string_view bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < EXPIRY_BYTES; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<int64_t>(value);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

// The fixed label ties the derived key to this use, so it differs from other HMACs made with the
// same signing key.
ConsoleSessionCookie::ConsoleSessionCookie(std::string_view signingKey, std::string_view token, int lifetimeSeconds)
    : _key(Crypto::HmacSha256(signingKey, "ringfort console session\n" + std::string(token))),
      _lifetime(lifetimeSeconds) {}

std::string ConsoleSessionCookie::Mac(std::string_view signedPart) const {
    return Crypto::HmacSha256(_key, signedPart);
}

std::string ConsoleSessionCookie::Mint(int64_t now) const {
    std::string signedPart = EncodeExpiry(now + _lifetime) + Crypto::RandomBytes(NONCE_BYTES);
    return Crypto::Base64UrlEncode(signedPart + Mac(signedPart));
}

bool ConsoleSessionCookie::Verify(std::string_view value, int64_t now) const {
    auto bytes = Crypto::Base64UrlDecode(value);
    // The exact size is checked first because the slices below rely on it.
    if (!bytes || bytes->size() != EXPIRY_BYTES + NONCE_BYTES + MAC_BYTES) return false;
    std::string_view all(*bytes);
    std::string_view signedPart = all.substr(0, EXPIRY_BYTES + NONCE_BYTES);
    if (!Crypto::ConstantTimeEquals(Mac(signedPart), all.substr(EXPIRY_BYTES + NONCE_BYTES))) return false;
    int64_t expiry = DecodeExpiry(signedPart);
    // The upper bound refuses an expiry further off than Mint would set now, for instance after
    // the lifetime was shortened. With a lifetime of 3600 and now at 1000, expiries from 1001 to
    // 4600 pass.
    return now < expiry && expiry <= now + _lifetime;
}

std::string ConsoleSessionCookie::SetCookie(const std::string& value) const {
    return std::string(NAME) + "=" + value + "; Path=/console; Max-Age=" + std::to_string(_lifetime) +
           "; HttpOnly; SameSite=Strict; Secure";
}

// Name and path must match those in SetCookie, or the browser would keep the original cookie.
std::string ConsoleSessionCookie::ClearCookie() {
    return std::string(NAME) + "=; Path=/console; Max-Age=0; HttpOnly; SameSite=Strict; Secure";
}

std::string ConsoleSessionCookie::ValueIn(const httplib::Request& req) {
    const std::string prefix = std::string(NAME) + "=";
    // A request may carry several Cookie headers; the first pair with the name wins.
    auto [from, to] = req.headers.equal_range("Cookie");
    for (auto it = from; it != to; ++it) {
        std::string_view rest(it->second);
        while (!rest.empty()) {
            size_t end = rest.find(';');
            std::string_view pair = Trim(rest.substr(0, end));
            // The prefix includes the equals sign, so a cookie whose name merely starts the same
            // does not match.
            if (pair.substr(0, prefix.size()) == prefix) return std::string(pair.substr(prefix.size()));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    return {};
}

}  // namespace backend
