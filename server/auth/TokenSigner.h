#pragma once

#include <cstdint>
#include <string>

namespace backend {

/// What a valid ID token says.
struct TokenClaims {
    std::string UserId;
    std::string Email;
    int64_t IssuedAt = 0;
    int64_t ExpiresAt = 0;
};

/// Why a token was refused (Valid when it was not).
enum class TokenCheck { Valid, Malformed, BadSignature, Expired };

/// ID tokens in JWT form, signed with HMAC-SHA256.
class TokenSigner {
public:
    /// key: the HMAC secret; issuer: written to and required in iss and aud.
    TokenSigner(std::string key, std::string issuer, int lifetimeSeconds);
    /// A token for the user, valid from now for the lifetime.
    std::string Sign(const std::string& userId, const std::string& email, int64_t now) const;
    /// Checks form, algorithm, signature, issuer and expiry; fills claims when Valid.
    TokenCheck Verify(const std::string& token, int64_t now, TokenClaims& claims) const;
    /// Lifetime of new tokens in seconds.
    int LifetimeSeconds() const { return _lifetime; }

private:
    std::string _key;
    std::string _issuer;
    int _lifetime;
};

}  // namespace backend
