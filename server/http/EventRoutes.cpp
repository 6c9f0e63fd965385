/*
 * Takes batches of events over HTTP and hands out the install keys that senders without a token
 * need. A batch passes through sender identification, checks of its shape, the store's room and
 * the quota before it reaches storage. A step that refuses has already written the answer, so its
 * caller just returns. The quota and the limiter for new keys live in the object and carry over
 * from one request to the next.
 */
#include "server/http/EventRoutes.h"

#include "server/http/HttpReply.h"
#include "server/http/NulCheck.h"

namespace backend {
namespace {

using nlohmann::json;

// In bytes, since it is compared with std::string::size(): a name in a multi-byte script gets
// fewer characters.
constexpr size_t MAX_NAME_LENGTH = 128;
constexpr size_t INSTALL_BODY = 64;
constexpr int HOUR = 3600;

void Refuse(httplib::Response& res, int status, const std::string& message) {
    HttpReply::Json(res, status, {{"error", {{"code", status}, {"message", message}}}});
}

void RefuseForNow(httplib::Response& res, const std::string& message, int64_t retryAfterSeconds) {
    Refuse(res, 429, message);
    res.set_header("Retry-After", std::to_string(retryAfterSeconds));
}

// The first key that holds a string wins, and other types are passed over: {"name": 5, "event":
// "jump"} gives "jump". An empty string also wins, so {"name": "", "event": "jump"} gives "" and
// Ingest refuses the batch.
std::string EventName(const json& event) {
    for (const char* key : {"name", "event", "eventName"}) {
        auto it = event.find(key);
        if (it != event.end() && it->is_string()) return it->get<std::string>();
    }
    return {};
}

EventAllowance Allowance(int events, long long bytes) {
    return {static_cast<double>(events), static_cast<double>(bytes)};
}

}  // namespace

EventRoutes::EventRoutes(Storage& storage, AccountService& accounts, const InstallKeys& installKeys,
                         EventRetention& retention, const ClientAddress& addresses, const Clock& clock,
                         const ServerSettings& settings)
    : _storage(storage),
      _accounts(accounts),
      _installKeys(installKeys),
      _retention(retention),
      _addresses(addresses),
      _clock(clock),
      _quota(Allowance(settings.EventsPerSenderPerHour, settings.EventBytesPerSenderPerHour),
             Allowance(settings.EventsPerAddressPerHour, settings.EventBytesPerAddressPerHour)),
      _newInstalls(settings.InstallKeysPerAddress, HOUR) {}

// The handlers capture this, so the object must stay at its address for as long as the routes can
// be called.
void EventRoutes::Register(RouteRegistrar& routes) {
    routes.Post("/v1/events", "events", MAX_BODY,
                [this](const httplib::Request& req, httplib::Response& res) { Ingest(req, res); });
    routes.Post("/v1/installs", "installs", INSTALL_BODY,
                [this](const httplib::Request& req, httplib::Response& res) { NewInstall(req, res); });
}

void EventRoutes::NewInstall(const httplib::Request& req, httplib::Response& res) {
    int64_t now = _clock.NowSeconds();
    // The limit counts by client address because a caller asking for its first key has no other
    // identity yet.
    if (!_newInstalls.TryTake(_addresses.Of(req), now)) return RefuseForNow(res, "TOO_MANY_INSTALL_KEYS", HOUR);
    HttpReply::Json(res, 200, {{"installKey", _installKeys.Issue()}});
}

std::string EventRoutes::Sender(const httplib::Request& req, httplib::Response& res, std::string& userId) {
    std::string authorization = req.get_header_value("Authorization");
    // An Authorization header settles the matter alone: a bad token gets 401 even when a valid
    // install key came with it.
    if (!authorization.empty()) {
        TokenClaims claims;
        // The prefix must stand at position 0, and "Bearer " is 7 characters long. The test comes
        // first because substr(7) throws on a shorter string.
        if (authorization.rfind("Bearer ", 0) != 0 ||
            _accounts.Authenticate(authorization.substr(7), claims) != TokenCheck::Valid) {
            Refuse(res, 401, "INVALID_ID_TOKEN");
            return {};
        }
        userId = claims.UserId;
        return "u:" + claims.UserId;
    }
    std::string key = req.get_header_value("X-Install-Key");
    if (key.empty()) {
        Refuse(res, 401, "EVENTS_NEED_A_KEY");
        return {};
    }
    auto install = _installKeys.Verify(key);
    if (!install) {
        Refuse(res, 401, "INVALID_INSTALL_KEY");
        return {};
    }
    // The prefixes keep a user and an installation with the same id on separate quotas. userId
    // stays empty here, so the stored records name no user.
    return "i:" + *install;
}

bool EventRoutes::Charge(const std::string& sender, const httplib::Request& req, size_t events,
                         httplib::Response& res) {
    // Asked before the quota, so a batch turned away for a full store costs its sender nothing.
    if (!_retention.HasRoomFor(static_cast<long long>(events))) {
        RefuseForNow(res, "EVENT_STORE_FULL", STORE_FULL_RETRY_SECONDS);
        return false;
    }
    auto verdict = _quota.Charge(sender, _addresses.Of(req), static_cast<double>(events),
                                 static_cast<double>(req.body.size()), _clock.NowMillis());
    if (verdict.TooLarge) Refuse(res, 413, "TOO_MANY_EVENTS");
    if (!verdict.Taken && !verdict.TooLarge) RefuseForNow(res, "EVENT_QUOTA_EXCEEDED", verdict.RetryAfterSeconds);
    return verdict.Taken;
}

void EventRoutes::Ingest(const httplib::Request& req, httplib::Response& res) {
    std::string userId;
    std::string sender = Sender(req, res, userId);
    if (sender.empty()) return;
    // With exceptions off, a syntax error yields a discarded value, which is neither object nor
    // array and ends in the 400 below.
    json body = json::parse(req.body, nullptr, false);
    const json* events = &body;
    if (body.is_object() && body.contains("events")) events = &body["events"];
    if (body.is_discarded() || !events->is_array()) return Refuse(res, 400, "EVENTS_MUST_BE_AN_ARRAY");
    if (events->size() > MAX_EVENTS) return Refuse(res, 413, "TOO_MANY_EVENTS");
    if (NulCheck::Anywhere(*events)) return Refuse(res, 400, "TEXT_HOLDS_A_NUL");
    std::vector<EventRecord> records;
    int64_t now = _clock.NowSeconds();
    for (const auto& event : *events) {
        // An element that is not an object counts as nameless. One bad event refuses the whole
        // batch, as nothing is stored until the loop has finished.
        std::string name = event.is_object() ? EventName(event) : "";
        if (name.empty() || name.size() > MAX_NAME_LENGTH) return Refuse(res, 400, "EVENT_NEEDS_A_NAME");
        records.push_back({userId, name, event.dump(-1, ' ', false, json::error_handler_t::replace), now});
    }
    // Malformed batches are refused above without using the quota; only what would be stored counts.
    if (records.empty()) return HttpReply::Json(res, 200, {{"accepted", 0}});
    if (!Charge(sender, req, records.size(), res)) return;
    if (_storage.AppendEvents(records) != StoreStatus::Ok) return Refuse(res, 500, "INTERNAL_ERROR");
    // Reported once the store has succeeded, so that HasRoomFor takes these rows into account
    // before the next sweep recounts them.
    _retention.Added(static_cast<long long>(records.size()));
    HttpReply::Json(res, 200, {{"accepted", records.size()}});
}

}  // namespace backend
