#pragma once

#include <string>

#include "server/console/ConsoleApi.h"
#include "server/console/ConsoleGate.h"
#include "server/console/ConsolePages.h"
#include "server/console/MetricsHistory.h"
#include "server/console/MetricsSampler.h"
#include "server/http/ClientAddress.h"
#include "server/http/RouteRegistrar.h"

namespace backend {

/// The operator console under /console: a sign-in form, then a page of players, tournaments,
/// events and traffic. Everything but the sign-in form needs a session; the console changes
/// nothing but the operator's own session.
class OperatorConsole {
public:
    OperatorConsole(Storage& storage, const Metrics& metrics, const Clock& clock, const ClientAddress& addresses,
                    const std::string& token, const std::string& signingKey);
    void Register(RouteRegistrar& routes);

private:
    using ApiMethod = void (ConsoleApi::*)(const httplib::Request&, httplib::Response&);
    RouteRegistrar::Handler Data(ApiMethod method);
    RouteRegistrar::Handler File(const std::string& name);
    void Page(const httplib::Request& req, httplib::Response& res);
    void SignIn(const httplib::Request& req, httplib::Response& res);
    void SignOut(const httplib::Request& req, httplib::Response& res);

    const ClientAddress& _addresses;
    ConsoleGate _gate;
    ConsolePages _pages;
    MetricsHistory _history;
    MetricsSampler _sampler;
    ConsoleApi _api;
};

}  // namespace backend
