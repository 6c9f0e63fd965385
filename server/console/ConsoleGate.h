#pragma once

#include <optional>
#include <string>

#include <httplib.h>

#include "server/auth/RateLimiter.h"
#include "server/console/ConsoleSessionCookie.h"
#include "server/console/ConsoleToken.h"
#include "server/core/Clock.h"

namespace backend {

/// Who may see the console: a request carrying a valid session cookie. Sign-in trades the token
/// for such a cookie; wrong tokens are counted per client address.
class ConsoleGate {
public:
    /// How long a session lasts.
    static constexpr int SESSION_SECONDS = 8 * 3600;
    /// Wrong tokens one client address may try per window.
    static constexpr int FAILURES_PER_ADDRESS = 10;
    static constexpr int FAILURE_WINDOW_SECONDS = 600;

    enum class SignInResult { SignedIn, WrongToken, TooManyTries };

    ConsoleGate(const std::string& token, const std::string& signingKey, const Clock& clock);

    /// Whether req belongs to a signed-in operator.
    bool SignedIn(const httplib::Request& req) const;
    /// Checks the candidate token for the client at address; on success cookie receives the
    /// Set-Cookie header value of a new session.
    SignInResult SignIn(const std::string& candidate, const std::string& address, std::string& cookie);
    /// Whether a state-changing request comes from a page of this server: what a browser says of
    /// where it comes from (Sec-Fetch-Site, Origin) must be this very origin.
    static bool FromOwnPage(const httplib::Request& req);

private:
    ConsoleToken _token;
    ConsoleSessionCookie _cookie;
    const Clock& _clock;
    RateLimiter _failures;
};

}  // namespace backend
