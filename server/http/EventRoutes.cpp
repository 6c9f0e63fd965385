#include "server/http/EventRoutes.h"

#include "server/http/HttpReply.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr size_t MAX_NAME_LENGTH = 128;

void Refuse(httplib::Response& res, int status, const std::string& message) {
    HttpReply::Json(res, status, {{"error", {{"code", status}, {"message", message}}}});
}

std::string EventName(const json& event) {
    for (const char* key : {"name", "event", "eventName"}) {
        auto it = event.find(key);
        if (it != event.end() && it->is_string()) return it->get<std::string>();
    }
    return {};
}

}  // namespace

EventRoutes::EventRoutes(Storage& storage, AccountService& accounts, const Clock& clock)
    : _storage(storage), _accounts(accounts), _clock(clock) {}

void EventRoutes::Register(RouteRegistrar& routes) {
    routes.Post("/v1/events", "events", MAX_BODY,
                [this](const httplib::Request& req, httplib::Response& res) { Ingest(req, res); });
}

void EventRoutes::Ingest(const httplib::Request& req, httplib::Response& res) {
    // Signed-out players report too, so a token is optional; a token that is sent must be good.
    std::string userId;
    std::string authorization = req.get_header_value("Authorization");
    if (!authorization.empty()) {
        TokenClaims claims;
        if (authorization.rfind("Bearer ", 0) != 0 || _accounts.Authenticate(authorization.substr(7), claims) != TokenCheck::Valid)
            return Refuse(res, 401, "INVALID_ID_TOKEN");
        userId = claims.UserId;
    }
    json body = json::parse(req.body, nullptr, false);
    const json* events = &body;
    if (body.is_object() && body.contains("events")) events = &body["events"];
    if (body.is_discarded() || !events->is_array()) return Refuse(res, 400, "EVENTS_MUST_BE_AN_ARRAY");
    if (events->size() > MAX_EVENTS) return Refuse(res, 413, "TOO_MANY_EVENTS");
    std::vector<EventRecord> records;
    int64_t now = _clock.NowSeconds();
    for (const auto& event : *events) {
        std::string name = event.is_object() ? EventName(event) : "";
        if (name.empty() || name.size() > MAX_NAME_LENGTH) return Refuse(res, 400, "EVENT_NEEDS_A_NAME");
        records.push_back({userId, name, event.dump(-1, ' ', false, json::error_handler_t::replace), now});
    }
    if (!records.empty() && _storage.AppendEvents(records) != StoreStatus::Ok) return Refuse(res, 500, "INTERNAL_ERROR");
    HttpReply::Json(res, 200, {{"accepted", records.size()}});
}

}  // namespace backend
