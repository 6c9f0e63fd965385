#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <httplib.h>

namespace backend {

/// The signed-in operator's cookie: an expiry and a random nonce under an HMAC whose key comes
/// from the signing key and the console token. Nothing is kept per session, so every instance
/// sharing those two accepts it, and changing the token ends every session at once. The cookie is
/// Secure: browsers keep it over HTTPS and on loopback only, never over plain HTTP elsewhere.
class ConsoleSessionCookie {
public:
    /// Name of the cookie.
    static constexpr const char* NAME = "ringfort_console";

    ConsoleSessionCookie(std::string_view signingKey, std::string_view token, int lifetimeSeconds);

    /// A fresh cookie value valid until now plus the lifetime.
    std::string Mint(int64_t now) const;
    /// Whether value was minted here (same key) and has not expired at now.
    bool Verify(std::string_view value, int64_t now) const;
    /// The Set-Cookie header value that stores value.
    std::string SetCookie(const std::string& value) const;
    /// The Set-Cookie header value that removes the cookie.
    static std::string ClearCookie();
    /// The cookie's value among the request's Cookie headers ("" when absent).
    static std::string ValueIn(const httplib::Request& req);

private:
    std::string Mac(std::string_view signedPart) const;

    std::string _key;
    int _lifetime;
};

}  // namespace backend
