#include "server/http/OpsRoutes.h"

#include "server/http/HttpReply.h"

namespace backend {

OpsRoutes::OpsRoutes(Storage& storage, const Metrics& metrics) : _storage(storage), _metrics(metrics) {}

void OpsRoutes::Register(RouteRegistrar& routes) {
    routes.Get("/healthz", "healthz", [this](const httplib::Request&, httplib::Response& res) {
        bool up = _storage.Ping();
        HttpReply::Json(res, up ? 200 : 503, {{"status", up ? "ok" : "database unavailable"}});
    });
    routes.Get("/metrics", "metrics", [this](const httplib::Request&, httplib::Response& res) {
        res.status = 200;
        res.set_content(_metrics.Render(), "text/plain; version=0.0.4");
    }, RouteRegistrar::Runs::OnEventLoop);
}

}  // namespace backend
