#include "server/http/RouteRegistrar.h"

#include <chrono>

#include "engine/io/JsonNesting.h"
#include "server/http/HttpReply.h"
#include "server/storage/DatabaseTrouble.h"

using ringfort::JsonNesting;

namespace backend {
namespace {

void Refuse(httplib::Response& res, int status, const char* message) {
    HttpReply::Json(res, status, {{"error", {{"code", status}, {"message", message}}}});
}

// A database that is busy or down is the server's trouble, not the request's: 503 with a hint of
// when to come back, readable both as an identity error (message) and a callable one (status).
void ReplyUnavailable(httplib::Response& res, DatabaseTrouble::Kind trouble) {
    if (trouble == DatabaseTrouble::Kind::None) return;
    bool busy = trouble == DatabaseTrouble::Kind::Busy;
    HttpReply::Json(
        res, 503,
        {{"error",
          {{"code", 503}, {"message", busy ? "DATABASE_BUSY" : "DATABASE_UNAVAILABLE"}, {"status", "UNAVAILABLE"}}}});
    res.set_header("Retry-After", busy ? "1" : "5");
}

}  // namespace

RouteRegistrar::RouteRegistrar(RequestRouter& router, Metrics& metrics) : _router(router), _metrics(metrics) {}

RouteRegistrar::Handler RouteRegistrar::Instrument(const std::string& label, size_t maxBody, Handler handler) {
    int route = _metrics.AddRoute(label);
    // The registrar is short-lived; the handler keeps only the metrics, which outlive the server.
    Metrics& metrics = _metrics;
    return
        [&metrics, route, maxBody, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
            auto start = std::chrono::steady_clock::now();
            if (req.body.size() > maxBody) {
                Refuse(res, 413, "PAYLOAD_TOO_LARGE");
            } else if (!JsonNesting::Within(req.body, HttpReply::MAX_JSON_DEPTH)) {
                // Checked here, before any route parses, so no route can forget it.
                Refuse(res, 400, "BODY_NESTED_TOO_DEEP");
            } else {
                DatabaseTrouble::Clear();
                handler(req, res);
                if (res.status == 500) ReplyUnavailable(res, DatabaseTrouble::Current());
            }
            std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            metrics.Observe(route, res.status, spent.count());
        };
}

void RouteRegistrar::Get(const std::string& pattern, const std::string& label, Handler handler, Runs where) {
    _router.Add("GET", pattern, {Instrument(label, 0, std::move(handler)), 0, where});
}

void RouteRegistrar::Post(const std::string& pattern, const std::string& label, size_t maxBody, Handler handler) {
    _router.Add("POST", pattern, {Instrument(label, maxBody, std::move(handler)), maxBody, Runs::OnWorkers});
}

}  // namespace backend
