#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <httplib.h>

#include "server/http/Metrics.h"

namespace backend {

/// Adds routes to an httplib server with a body-size limit and per-route metrics around each.
class RouteRegistrar {
public:
    /// Handler of one request.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    RouteRegistrar(httplib::Server& server, Metrics& metrics);
    /// A GET route; label names it in /metrics.
    void Get(const std::string& pattern, const std::string& label, Handler handler);
    /// A POST route whose body may not exceed maxBody bytes (413 otherwise).
    void Post(const std::string& pattern, const std::string& label, size_t maxBody, Handler handler);

private:
    Handler Instrument(const std::string& label, size_t maxBody, Handler handler);

    httplib::Server& _server;
    Metrics& _metrics;
};

}  // namespace backend
