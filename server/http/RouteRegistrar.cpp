#include "server/http/RouteRegistrar.h"

#include <chrono>

#include "server/http/HttpReply.h"

namespace backend {

RouteRegistrar::RouteRegistrar(httplib::Server& server, Metrics& metrics) : _server(server), _metrics(metrics) {}

RouteRegistrar::Handler RouteRegistrar::Instrument(const std::string& label, size_t maxBody, Handler handler) {
    int route = _metrics.AddRoute(label);
    // The registrar is short-lived; the handler keeps only the metrics, which outlive the server.
    Metrics& metrics = _metrics;
    return [&metrics, route, maxBody, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        auto start = std::chrono::steady_clock::now();
        if (req.body.size() > maxBody) {
            HttpReply::Json(res, 413, {{"error", {{"code", 413}, {"message", "PAYLOAD_TOO_LARGE"}}}});
        } else {
            handler(req, res);
        }
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        metrics.Observe(route, res.status, spent.count());
    };
}

void RouteRegistrar::Get(const std::string& pattern, const std::string& label, Handler handler) {
    _server.Get(pattern, Instrument(label, 0, std::move(handler)));
}

void RouteRegistrar::Post(const std::string& pattern, const std::string& label, size_t maxBody, Handler handler) {
    _server.Post(pattern, Instrument(label, maxBody, std::move(handler)));
}

}  // namespace backend
