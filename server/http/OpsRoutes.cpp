#include "server/http/OpsRoutes.h"

#include "server/http/HttpReply.h"

namespace backend {

OpsRoutes::OpsRoutes(const DatabaseHealth& health, const Metrics& metrics) : _health(health), _metrics(metrics) {}

void OpsRoutes::Register(RouteRegistrar& routes) {
    // Reads the background ping's verdict, so it never waits and answers even while every
    // worker is stuck on the database.
    routes.Get(
        "/healthz", "healthz",
        [this](const httplib::Request&, httplib::Response& res) {
            bool up = _health.IsUp();
            HttpReply::Json(res, up ? 200 : 503, {{"status", up ? "ok" : "database unavailable"}});
        },
        RouteRegistrar::Runs::OnEventLoop);
    routes.Get(
        "/metrics", "metrics",
        [this](const httplib::Request&, httplib::Response& res) {
            res.status = 200;
            res.set_content(_metrics.Render(), "text/plain; version=0.0.4");
        },
        RouteRegistrar::Runs::OnEventLoop);
}

}  // namespace backend
