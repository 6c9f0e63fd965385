/*
 * Turns HTTP posts into calls of registered functions and their answers into JSON. Add fills the
 * map and Register then makes one route per entry. A request goes through Call, which checks the
 * token, the body and the user before running the function, and then Reply, which writes the
 * outcome. Functions must be added before Register, as later ones get no route.
 */
#include "server/functions/CallableRoutes.h"

#include "server/http/HttpReply.h"
#include "server/http/NulCheck.h"

namespace backend {
namespace {

using nlohmann::json;

// The catch-all route never reads its body, so a small limit is enough.
constexpr size_t UNKNOWN_FUNCTION_BODY = 1024;

std::string BearerToken(const std::string& authorization) {
    static const std::string scheme = "Bearer ";
    // The scheme is matched with exact case, and a header with nothing after it counts as no
    // token.
    if (authorization.size() <= scheme.size() || authorization.compare(0, scheme.size(), scheme) != 0) return {};
    return authorization.substr(scheme.size());
}

}  // namespace

CallableRoutes::CallableRoutes(AccountService& accounts, const Clock& clock) : _accounts(accounts), _clock(clock) {}

void CallableRoutes::Add(const std::string& name, size_t maxBody, Function function) {
    _functions[name] = {maxBody, std::move(function)};
}

void CallableRoutes::Register(RouteRegistrar& routes) {
    for (const auto& [name, entry] : _functions) {
        // The handler keeps a reference into the map; std::map nodes do not move, so it stays
        // valid while this object lives and the entry is not erased.
        const Function& function = entry.Run;
        routes.Post("/v1/functions/" + name, "functions/" + name, entry.MaxBody,
                    [this, &function](const httplib::Request& req, httplib::Response& res) {
                        Reply(res, Call(function, req.get_header_value("Authorization"), req.body),
                              _clock.NowSeconds());
                    });
    }
    // Registered last because the pattern also matches the real names and httplib takes the first
    // route that fits.
    routes.Post(R"(/v1/functions/[^/]*)", "functions/unknown", UNKNOWN_FUNCTION_BODY,
                [this](const httplib::Request&, httplib::Response& res) {
                    Reply(res, FunctionReply::Error(FunctionStatus::NotFound, "no such function"), _clock.NowSeconds());
                });
}

FunctionReply CallableRoutes::Call(const Function& function, const std::string& authorization,
                                   const std::string& body) {
    // The token is checked before the body is parsed, so a bad token gets 401 even when the body
    // is malformed too.
    std::string token = BearerToken(authorization);
    if (token.empty()) return FunctionReply::Error(FunctionStatus::Unauthenticated, "missing bearer token");
    TokenClaims claims;
    TokenCheck check = _accounts.Authenticate(token, claims);
    if (check == TokenCheck::Expired) return FunctionReply::Error(FunctionStatus::Unauthenticated, "token expired");
    if (check != TokenCheck::Valid) return FunctionReply::Error(FunctionStatus::Unauthenticated, "invalid token");
    auto request = HttpReply::ParseObject(body);
    if (!request) return FunctionReply::Error(FunctionStatus::InvalidArgument, "body must be a JSON object");
    if (NulCheck::Anywhere(*request))
        return FunctionReply::Error(FunctionStatus::InvalidArgument, "text must not hold a NUL");
    auto data = request->find("data");
    if (data == request->end() || !data->is_object())
        return FunctionReply::Error(FunctionStatus::InvalidArgument, "\"data\" must be an object");
    auto userId = data->find("userId");
    // A userId in the data is optional; it is only compared, and the call's UserId comes from the
    // token.
    if (userId != data->end()) {
        if (!userId->is_string())
            return FunctionReply::Error(FunctionStatus::InvalidArgument, "\"userId\" must be a string");
        if (userId->get_ref<const std::string&>() != claims.UserId)
            return FunctionReply::Error(FunctionStatus::PermissionDenied, "userId is not the signed-in user");
    }
    // One clock reading serves both fields, so seconds and milliseconds cannot disagree.
    int64_t nowMillis = _clock.NowMillis();
    return function(FunctionCall{claims.UserId, *data, nowMillis / 1000, nowMillis});
}

void CallableRoutes::Reply(httplib::Response& res, FunctionReply reply, int64_t now) {
    if (reply.Status != FunctionStatus::Ok) {
        HttpReply::Json(res, FunctionReply::HttpStatus(reply.Status),
                        {{"error", {{"status", FunctionReply::StatusName(reply.Status)}, {"message", reply.Message}}}});
        return;
    }
    // The game parses the function's answer as one JSON text, so the result is that text.
    if (!reply.RawResult.empty()) {
        HttpReply::Json(res, 200, {{"result", std::move(reply.RawResult)}});
        return;
    }
    reply.Result["serverTime"] = now;
    // By default dump() throws on invalid UTF-8; replace puts U+FFFD there instead.
    HttpReply::Json(res, 200, {{"result", reply.Result.dump(-1, ' ', false, json::error_handler_t::replace)}});
}

}  // namespace backend
