#pragma once

#include "server/auth/AccountService.h"
#include "server/http/ClientAddress.h"
#include "server/http/RouteRegistrar.h"

namespace backend {

/// The accounts endpoints in the request and response shapes of the common identity REST API.
class AccountRoutes {
public:
    /// Largest accepted body of an account request.
    static constexpr size_t MAX_BODY = 8 * 1024;

    AccountRoutes(AccountService& accounts, const ClientAddress& addresses);
    /// Adds /v1/accounts:* and /v1/token.
    void Register(RouteRegistrar& routes);

private:
    void SignUp(const httplib::Request& req, httplib::Response& res);
    void SignIn(const httplib::Request& req, httplib::Response& res);
    void SendOobCode(const httplib::Request& req, httplib::Response& res);
    void ResetPassword(const httplib::Request& req, httplib::Response& res);
    void Token(const httplib::Request& req, httplib::Response& res);
    static std::optional<nlohmann::json> ReadBody(const httplib::Request& req, httplib::Response& res);
    static void ReplyError(httplib::Response& res, const AccountOutcome& outcome);
    static std::nullopt_t RefuseRequest(httplib::Response& res, const std::string& code);
    static void ReplySession(httplib::Response& res, const AccountOutcome& outcome, const char* kind, bool registered);

    AccountService& _accounts;
    const ClientAddress& _addresses;
};

}  // namespace backend
