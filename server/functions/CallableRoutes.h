#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/auth/AccountService.h"
#include "server/functions/FunctionReply.h"
#include "server/http/RouteRegistrar.h"

namespace backend {

/// The callable-function protocol: POST /v1/functions/NAME with {"data": {...}} and a bearer ID
/// token; answers {"result": "<JSON text>"} or {"error": {"status", "message"}}.
class CallableRoutes {
public:
    /// A remote function.
    using Function = std::function<FunctionReply(const FunctionCall&)>;

    CallableRoutes(AccountService& accounts, const Clock& clock);
    /// Adds a function; maxBody bounds its request body.
    void Add(const std::string& name, size_t maxBody, Function function);
    /// Adds one route per function and a NOT_FOUND answer for other names.
    void Register(RouteRegistrar& routes);
    /// Runs a function for an already parsed request body (the HTTP handler's core).
    FunctionReply Call(const Function& function, const std::string& authorization, const std::string& body);

private:
    struct Entry {
        size_t MaxBody;
        Function Run;
    };
    static void Reply(httplib::Response& res, FunctionReply reply, int64_t now);

    AccountService& _accounts;
    const Clock& _clock;
    std::map<std::string, Entry> _functions;
};

}  // namespace backend
