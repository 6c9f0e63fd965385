#pragma once

#include "server/ServerSettings.h"
#include "server/auth/AccountService.h"
#include "server/auth/InstallKeys.h"
#include "server/auth/RateLimiter.h"
#include "server/http/ClientAddress.h"
#include "server/http/EventQuota.h"
#include "server/http/EventRetention.h"
#include "server/http/RouteRegistrar.h"
#include "server/storage/Storage.h"

namespace backend {

/// POST /v1/events: analytics events in batches from a signed-in player or a known installation,
/// within per-sender and per-address quotas; POST /v1/installs hands out installation keys.
class EventRoutes {
public:
    /// Largest batch body in bytes.
    static constexpr size_t MAX_BODY = 256 * 1024;
    /// Most events in one batch.
    static constexpr size_t MAX_EVENTS = 500;
    /// Seconds a sender is told to wait while the database is full of events.
    static constexpr int STORE_FULL_RETRY_SECONDS = 3600;

    EventRoutes(Storage& storage, AccountService& accounts, const InstallKeys& installKeys, EventRetention& retention,
                const ClientAddress& addresses, const Clock& clock, const ServerSettings& settings);
    /// Adds /v1/events and /v1/installs.
    void Register(RouteRegistrar& routes);

private:
    void Ingest(const httplib::Request& req, httplib::Response& res);
    void NewInstall(const httplib::Request& req, httplib::Response& res);
    /// The quota key of the sender ("u:" user id or "i:" install id); empty after answering 401.
    std::string Sender(const httplib::Request& req, httplib::Response& res, std::string& userId);
    /// Charges the batch; false after answering 413 or 429.
    bool Charge(const std::string& sender, const httplib::Request& req, size_t events, httplib::Response& res);

    Storage& _storage;
    AccountService& _accounts;
    const InstallKeys& _installKeys;
    EventRetention& _retention;
    const ClientAddress& _addresses;
    const Clock& _clock;
    EventQuota _quota;
    RateLimiter _newInstalls;
};

}  // namespace backend
