#include "server/console/ConsoleGate.h"

namespace backend {

ConsoleGate::ConsoleGate(const std::string& token, const std::string& signingKey, const Clock& clock)
    : _token(token),
      _cookie(signingKey, token, SESSION_SECONDS),
      _clock(clock),
      _failures(FAILURES_PER_ADDRESS, FAILURE_WINDOW_SECONDS) {}

bool ConsoleGate::SignedIn(const httplib::Request& req) const {
    std::string value = ConsoleSessionCookie::ValueIn(req);
    return !value.empty() && _cookie.Verify(value, _clock.NowSeconds());
}

ConsoleGate::SignInResult ConsoleGate::SignIn(const std::string& candidate, const std::string& address,
                                              std::string& cookie) {
    int64_t now = _clock.NowSeconds();
    // Counted before the comparison and given back when right, so parallel guesses cannot all
    // slip under the limit.
    if (!_failures.TryTake(address, now)) return SignInResult::TooManyTries;
    if (!_token.Matches(candidate)) return SignInResult::WrongToken;
    _failures.Refund(address, now);
    cookie = _cookie.SetCookie(_cookie.Mint(now));
    return SignInResult::SignedIn;
}

bool ConsoleGate::FromOwnPage(const httplib::Request& req) {
    std::string site = req.get_header_value("Sec-Fetch-Site");
    if (!site.empty() && site != "same-origin") return false;
    std::string origin = req.get_header_value("Origin");
    if (origin.empty()) return true;  // no browser sends a form or fetch of another page without it
    std::string host = req.get_header_value("Host");
    return !host.empty() && (origin == "http://" + host || origin == "https://" + host);
}

}  // namespace backend
