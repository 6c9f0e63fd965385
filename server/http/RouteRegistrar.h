#pragma once

#include <cstddef>
#include <string>

#include "server/http/Metrics.h"
#include "server/http/RequestRouter.h"

namespace backend {

/// Adds routes to the router with a body-size limit, a nesting bound on bodies and per-route
/// metrics around each.
class RouteRegistrar {
public:
    using Handler = RequestRouter::Handler;
    using Runs = RequestRouter::Runs;

    RouteRegistrar(RequestRouter& router, Metrics& metrics);
    /// A GET route; label names it in /metrics. Runs::OnEventLoop only for handlers that never wait.
    void Get(const std::string& pattern, const std::string& label, Handler handler, Runs where = Runs::OnWorkers);
    /// A POST route whose body may not exceed maxBody bytes, inflated (413 otherwise).
    void Post(const std::string& pattern, const std::string& label, size_t maxBody, Handler handler);

private:
    Handler Instrument(const std::string& label, size_t maxBody, Handler handler);

    RequestRouter& _router;
    Metrics& _metrics;
};

}  // namespace backend
