/*
 * Writes and checks tokens of three base64url parts joined by dots: header, payload and signature.
 * Sign builds the payload and signs the encoded text. Verify takes the parts in order of trust:
 * form and algorithm first, then the signature, and only then the payload's claims and times.
 */
#include "server/auth/TokenSigner.h"

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/Crypto.h"

using ringfort::Crypto;

namespace backend {
namespace {

using nlohmann::json;

// Clock drift tolerated between instances that share a key.
constexpr int64_t ISSUED_AT_LEEWAY = 60;

std::string EncodedHeader() {
    static const std::string header = Crypto::Base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})");
    return header;
}

// json::value() throws when the member has another type; token parts come from strangers.
std::string StringMember(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only the one spelling this signer writes: unpadded, no stray trailing bits. A decoder that also
// took "x=" or a changed last digit would let one token be written many ways.
std::optional<std::string> DecodeStrict(std::string_view encoded) {
    auto bytes = Crypto::Base64UrlDecode(encoded);
    if (!bytes || Crypto::Base64UrlEncode(*bytes) != encoded) return std::nullopt;
    return bytes;
}

bool HeaderIsHs256(const std::string& encoded) {
    auto text = DecodeStrict(encoded);
    if (!text) return false;
    // With exceptions off, bad JSON gives a discarded value, which is no object and so is refused
    // below.
    json header = json::parse(*text, nullptr, false);
    // Only our one algorithm: "none" or an asymmetric algorithm must never be honoured.
    return header.is_object() && StringMember(header, "alg") == "HS256";
}

// Writes to claims only once every check here has passed. The times are merely read; Verify judges
// them afterwards, so claims are also filled for an expired token.
bool ReadClaims(const json& payload, const std::string& issuer, TokenClaims& claims) {
    if (!payload.is_object()) return false;
    auto sub = payload.find("sub");
    auto iat = payload.find("iat");
    auto exp = payload.find("exp");
    if (sub == payload.end() || !sub->is_string() || sub->get<std::string>().empty()) return false;
    // Integers only: a time such as 4600.5 or "4600" is refused, so the conversions below cannot
    // throw on the type.
    if (iat == payload.end() || !iat->is_number_integer() || exp == payload.end() || !exp->is_number_integer())
        return false;
    // A missing or non-string member reads as empty, and so fails unless the issuer itself is
    // empty.
    if (StringMember(payload, "iss") != issuer || StringMember(payload, "aud") != issuer) return false;
    claims.UserId = sub->get<std::string>();
    claims.Email = StringMember(payload, "email");
    claims.IssuedAt = iat->get<int64_t>();
    claims.ExpiresAt = exp->get<int64_t>();
    return true;
}

}  // namespace

TokenSigner::TokenSigner(std::string key, std::string issuer, int lifetimeSeconds)
    : _key(std::move(key)), _issuer(std::move(issuer)), _lifetime(lifetimeSeconds) {}

std::string TokenSigner::Sign(const std::string& userId, const std::string& email, int64_t now) const {
    // With a lifetime of 3600, a token signed at 1000 carries exp 4600.
    json payload = {{"iss", _issuer}, {"aud", _issuer}, {"sub", userId},    {"user_id", userId},
                    {"email", email}, {"iat", now},     {"auth_time", now}, {"exp", now + _lifetime}};
    // dump() throws when a string is not valid UTF-8, so userId and email must be.
    std::string signingInput = EncodedHeader() + "." + Crypto::Base64UrlEncode(payload.dump());
    return signingInput + "." + Crypto::Base64UrlEncode(Crypto::HmacSha256(_key, signingInput));
}

TokenCheck TokenSigner::Verify(const std::string& token, int64_t now, TokenClaims& claims) const {
    auto firstDot = token.find('.');
    auto secondDot = firstDot == std::string::npos ? std::string::npos : token.find('.', firstDot + 1);
    // Exactly two dots: one too few or one too many is malformed.
    if (secondDot == std::string::npos || token.find('.', secondDot + 1) != std::string::npos)
        return TokenCheck::Malformed;
    if (!HeaderIsHs256(token.substr(0, firstDot))) return TokenCheck::Malformed;
    auto signature = DecodeStrict(std::string_view(token).substr(secondDot + 1));
    if (!signature) return TokenCheck::Malformed;
    // The HMAC covers the header and payload as received, dot included, so nothing is encoded
    // again before comparing.
    std::string expected = Crypto::HmacSha256(_key, std::string_view(token).substr(0, secondDot));
    // An ordinary comparison stops at the first difference, and its timing would tell how much of
    // a guessed signature was right.
    if (!Crypto::ConstantTimeEquals(expected, *signature)) return TokenCheck::BadSignature;
    auto payloadText = DecodeStrict(std::string_view(token).substr(firstDot + 1, secondDot - firstDot - 1));
    if (!payloadText) return TokenCheck::Malformed;
    if (!ReadClaims(json::parse(*payloadText, nullptr, false), _issuer, claims)) return TokenCheck::Malformed;
    // The expiry second itself is already too late: with exp 4600, 4599 passes and 4600 does not.
    if (now >= claims.ExpiresAt) return TokenCheck::Expired;
    // At 1000, a token issued at 1060 passes and one issued at 1061 is refused.
    if (claims.IssuedAt > now + ISSUED_AT_LEEWAY) return TokenCheck::Malformed;
    return TokenCheck::Valid;
}

}  // namespace backend
