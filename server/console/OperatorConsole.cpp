/*
 * Wires the console's routes to its parts: the gate decides who is signed in, the pages supply
 * HTML and assets, and the API answers data requests from storage and the metrics history. Data
 * and asset routes are wrapped so that the session is checked on every request before anything is
 * served. The page route picks between the console and the sign-in form, and the two POST routes
 * first require that the form came from the console's own page.
 */
#include "server/console/OperatorConsole.h"

#include "server/console/ConsoleHeaders.h"
#include "server/http/HttpReply.h"

namespace backend {
namespace {

// A form with one token field; far more than any token needs.
constexpr size_t SIGN_IN_BODY = 2048;

// Answers in JSON, not with the form, because the data and asset routes are requested by the page
// and not opened by hand.
void SignInRequired(httplib::Response& res) {
    HttpReply::Json(res, 401, {{"error", "SIGN_IN_REQUIRED"}});
    ConsoleHeaders::Apply(res);
}

// 303 makes the browser follow with a GET, so reloading the console afterwards does not send the
// form again.
void SeeConsole(httplib::Response& res) {
    res.status = 303;
    res.set_header("Location", "/console");
    ConsoleHeaders::Apply(res);
}

}  // namespace

// Members are built in the order the class declares them, which matters here: the sampler starts
// its thread at once, and that thread uses the history. The history must stay declared before the
// sampler, so that it exists first and is destroyed only after the thread has been joined.
OperatorConsole::OperatorConsole(Storage& storage, const Metrics& metrics, const Clock& clock,
                                 const ClientAddress& addresses, const std::string& token,
                                 const std::string& signingKey)
    : _addresses(addresses),
      _gate(token, signingKey, clock),
      _history(metrics, clock.NowSeconds()),
      _sampler(_history, clock),
      _api(storage, _history, clock) {}

// The handlers capture this, so the console must outlive the routes registered here.
void OperatorConsole::Register(RouteRegistrar& routes) {
    routes.Get("/console", "console", [this](const httplib::Request& req, httplib::Response& res) { Page(req, res); });
    routes.Post("/console/session", "console_sign_in", SIGN_IN_BODY,
                [this](const httplib::Request& req, httplib::Response& res) { SignIn(req, res); });
    routes.Post("/console/session/end", "console_sign_out", SIGN_IN_BODY,
                [this](const httplib::Request& req, httplib::Response& res) { SignOut(req, res); });
    routes.Get("/console/console.js", "console_script", File("console.js"));
    routes.Get("/console/console.css", "console_style", File("console.css"));
    routes.Get("/console/api/players", "console_players", Data(&ConsoleApi::Players));
    routes.Get("/console/api/tournaments", "console_tournaments", Data(&ConsoleApi::Tournaments));
    routes.Get("/console/api/tournament", "console_tournament", Data(&ConsoleApi::Tournament));
    routes.Get("/console/api/events", "console_events", Data(&ConsoleApi::Events));
    routes.Get("/console/api/traffic", "console_traffic", Data(&ConsoleApi::Traffic));
}

// Wraps a ConsoleApi method, given as a member pointer, behind the session check; a new data route
// registered through here is covered as well.
RouteRegistrar::Handler OperatorConsole::Data(ApiMethod method) {
    return [this, method](const httplib::Request& req, httplib::Response& res) {
        if (!_gate.SignedIn(req)) return SignInRequired(res);
        (_api.*method)(req, res);
    };
}

RouteRegistrar::Handler OperatorConsole::File(const std::string& name) {
    // name is captured by value: the reference is to a temporary string that is gone by the time a
    // request arrives.
    return [this, name](const httplib::Request& req, httplib::Response& res) {
        if (!_gate.SignedIn(req)) return SignInRequired(res);
        _pages.File(res, name);
    };
}

// Both outcomes share one address, so the redirect after signing in or out leads to the right page
// by itself.
void OperatorConsole::Page(const httplib::Request& req, httplib::Response& res) {
    if (_gate.SignedIn(req))
        _pages.App(res);
    else
        _pages.SignIn(res, 401);
}

void OperatorConsole::SignIn(const httplib::Request& req, httplib::Response& res) {
    // Tested before the gate sees the token, so a form posted from elsewhere is never passed on as
    // a try.
    if (!ConsoleGate::FromOwnPage(req)) return _pages.SignIn(res, 403, "Sign in from this server's own page.");
    std::string cookie;
    switch (_gate.SignIn(req.get_param_value("token"), _addresses.Of(req), cookie)) {
        case ConsoleGate::SignInResult::SignedIn:
            SeeConsole(res);
            // The cookie is filled in by the gate and used only in this case; the refusals send
            // none.
            res.set_header("Set-Cookie", cookie);
            return;
        case ConsoleGate::SignInResult::WrongToken:
            return _pages.SignIn(res, 401, "That is not the operator token.");
        case ConsoleGate::SignInResult::TooManyTries:
            _pages.SignIn(res, 429, "Too many wrong tokens from this address; try again in a few minutes.");
            res.set_header("Retry-After", std::to_string(ConsoleGate::FAILURE_WINDOW_SECONDS));
            return;
    }
}

// Needs no valid session: clearing a cookie that has expired or is absent changes nothing, and the
// redirect then shows the sign-in form.
void OperatorConsole::SignOut(const httplib::Request& req, httplib::Response& res) {
    if (!ConsoleGate::FromOwnPage(req)) {
        HttpReply::Json(res, 403, {{"error", "CROSS_SITE_REQUEST"}});
        ConsoleHeaders::Apply(res);
        return;
    }
    SeeConsole(res);
    res.set_header("Set-Cookie", ConsoleSessionCookie::ClearCookie());
}

}  // namespace backend
