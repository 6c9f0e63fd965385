/*
 * Serves account requests over HTTP and leaves the decisions to AccountService. Register ties POST
 * paths to handlers that share one pattern: ReadBody yields a parsed object or has already
 * answered, the service returns an AccountOutcome, and either ReplyError or a success body is
 * written. Token differs by reading a form first and falling back to JSON. Handlers keep no state
 * between requests, so whatever one leaves behind lives in the service.
 */
#include "server/auth/AccountRoutes.h"

#include "server/http/HttpReply.h"
#include "server/http/NulCheck.h"

namespace backend {

using nlohmann::json;

// An empty result means the 400 reply is already written, so a caller must return without touching
// res. The NUL check is given the whole object, not just the fields a handler reads.
std::optional<json> AccountRoutes::ReadBody(const httplib::Request& req, httplib::Response& res) {
    auto body = HttpReply::ParseObject(req.body);
    if (body && NulCheck::Anywhere(*body)) return RefuseRequest(res, "TEXT_HOLDS_A_NUL");
    if (!body) RefuseRequest(res, "INVALID_JSON");
    return body;
}

// Returning nullopt lets ReadBody refuse and return in one statement; the void handler Token casts
// it away.
std::nullopt_t AccountRoutes::RefuseRequest(httplib::Response& res, const std::string& code) {
    AccountOutcome bad;
    bad.Error = code;
    bad.HttpStatus = 400;
    ReplyError(res, bad);
    return std::nullopt;
}

AccountRoutes::AccountRoutes(AccountService& accounts, const ClientAddress& addresses)
    : _accounts(accounts), _addresses(addresses) {}

void AccountRoutes::Register(RouteRegistrar& routes) {
    // Turns a member function pointer into a plain callable. The inner lambda holds this, so the
    // AccountRoutes object must outlive every route made from it.
    auto bind = [this](void (AccountRoutes::*method)(const httplib::Request&, httplib::Response&)) {
        return [this, method](const httplib::Request& req, httplib::Response& res) { (this->*method)(req, res); };
    };
    routes.Post("/v1/accounts:signUp", "accounts:signUp", MAX_BODY, bind(&AccountRoutes::SignUp));
    routes.Post("/v1/accounts:signInWithPassword", "accounts:signInWithPassword", MAX_BODY,
                bind(&AccountRoutes::SignIn));
    routes.Post("/v1/accounts:sendOobCode", "accounts:sendOobCode", MAX_BODY, bind(&AccountRoutes::SendOobCode));
    routes.Post("/v1/accounts:resetPassword", "accounts:resetPassword", MAX_BODY, bind(&AccountRoutes::ResetPassword));
    routes.Post("/v1/token", "token", MAX_BODY, bind(&AccountRoutes::Token));
}

// INVALID_EMAIL with status 400 becomes error.code 400, error.message INVALID_EMAIL and a single
// errors entry repeating that message. json::array keeps that entry in a list even though there is
// just one.
void AccountRoutes::ReplyError(httplib::Response& res, const AccountOutcome& outcome) {
    json detail = {{"message", outcome.Error}, {"domain", "global"}, {"reason", "invalid"}};
    HttpReply::Json(
        res, outcome.HttpStatus,
        {{"error", {{"code", outcome.HttpStatus}, {"message", outcome.Error}, {"errors", json::array({detail})}}}});
}

// Does not look at outcome.Ok(), so callers must turn failures away first. expiresIn is fixed
// text, as is expires_in in Token; neither is read from the signer.
void AccountRoutes::ReplySession(httplib::Response& res, const AccountOutcome& outcome, const char* kind,
                                 bool registered) {
    json body = {{"kind", kind},       {"localId", outcome.UserId},  {"email", outcome.Email},
                 {"displayName", ""},  {"idToken", outcome.IdToken}, {"refreshToken", outcome.RefreshToken},
                 {"expiresIn", "3600"}};
    // Left out rather than sent as false, so a sign-up reply has no such field.
    if (registered) body["registered"] = true;
    HttpReply::Json(res, 200, body);
}

void AccountRoutes::SignUp(const httplib::Request& req, httplib::Response& res) {
    auto body = ReadBody(req, res);
    if (!body) return;
    auto outcome = _accounts.SignUp(HttpReply::StringField(*body, "email"), HttpReply::StringField(*body, "password"),
                                    _addresses.Of(req));
    if (!outcome.Ok()) return ReplyError(res, outcome);
    ReplySession(res, outcome, "identitytoolkit#SignupNewUserResponse", false);
}

void AccountRoutes::SignIn(const httplib::Request& req, httplib::Response& res) {
    auto body = ReadBody(req, res);
    if (!body) return;
    auto outcome = _accounts.SignIn(HttpReply::StringField(*body, "email"), HttpReply::StringField(*body, "password"),
                                    _addresses.Of(req));
    if (!outcome.Ok()) return ReplyError(res, outcome);
    ReplySession(res, outcome, "identitytoolkit#VerifyPasswordResponse", true);
}

void AccountRoutes::SendOobCode(const httplib::Request& req, httplib::Response& res) {
    auto body = ReadBody(req, res);
    if (!body) return;
    auto outcome = _accounts.SendResetCode(HttpReply::StringField(*body, "requestType"),
                                           HttpReply::StringField(*body, "email"), _addresses.Of(req));
    if (!outcome.Ok()) return ReplyError(res, outcome);
    // outcome.Email is the stored, lower-cased address, which can differ in case from what the
    // client sent.
    HttpReply::Json(res, 200, {{"kind", "identitytoolkit#GetOobConfirmationCodeResponse"}, {"email", outcome.Email}});
}

void AccountRoutes::ResetPassword(const httplib::Request& req, httplib::Response& res) {
    auto body = ReadBody(req, res);
    if (!body) return;
    auto outcome = _accounts.ResetPassword(HttpReply::StringField(*body, "oobCode"),
                                           HttpReply::StringField(*body, "newPassword"), _addresses.Of(req));
    if (!outcome.Ok()) return ReplyError(res, outcome);
    // Carries no tokens: after a reset the client signs in with the new password. requestType can
    // be constant because SendResetCode accepts no other kind.
    HttpReply::Json(res, 200,
                    {{"kind", "identitytoolkit#ResetPasswordResponse"},
                     {"email", outcome.Email},
                     {"requestType", "PASSWORD_RESET"}});
}

void AccountRoutes::Token(const httplib::Request& req, httplib::Response& res) {
    // A refresh token in the URL would end up in access logs and proxies' histories: refused,
    // not just ignored, so a client doing it hears so at once.
    if (req.target.find('?') != std::string::npos) return (void)RefuseRequest(res, "REFRESH_TOKEN_IN_URL");
    // The token endpoint takes a form body; a JSON body is accepted too.
    httplib::Params form;
    // A prefix match, so a header with "; charset=utf-8" after the type still counts as a form.
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
        httplib::detail::parse_query_text(req.body, form);
    auto formValue = [&form](const char* key) {
        auto it = form.find(key);
        return it == form.end() ? std::string() : it->second;
    };
    std::string grantType = formValue("grant_type");
    std::string refreshToken = formValue("refresh_token");
    // Form values are percent-decoded, so "%00" arrives here as a real NUL; ReadBody makes the
    // matching check for JSON.
    if (grantType.find('\0') != std::string::npos || refreshToken.find('\0') != std::string::npos)
        return (void)RefuseRequest(res, "TEXT_HOLDS_A_NUL");
    // JSON is tried just when the form gave neither value. A form with grant_type alone stays a
    // form, and Refresh answers for the missing token.
    if (grantType.empty() && refreshToken.empty()) {
        auto body = ReadBody(req, res);
        if (!body) return;
        grantType = HttpReply::StringField(*body, "grant_type");
        refreshToken = HttpReply::StringField(*body, "refresh_token");
    }
    auto outcome = _accounts.Refresh(grantType, refreshToken);
    if (!outcome.Ok()) return ReplyError(res, outcome);
    HttpReply::Json(res, 200,
                    {{"expires_in", "3600"},
                     {"token_type", "Bearer"},
                     {"refresh_token", outcome.RefreshToken},
                     {"id_token", outcome.IdToken},
                     {"user_id", outcome.UserId}});
}

}  // namespace backend
