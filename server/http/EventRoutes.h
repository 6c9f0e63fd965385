#pragma once

#include "server/auth/AccountService.h"
#include "server/http/RouteRegistrar.h"
#include "server/storage/Storage.h"

namespace backend {

/// POST /v1/events: analytics events in batches, stored as received.
class EventRoutes {
public:
    /// Largest batch body in bytes.
    static constexpr size_t MAX_BODY = 256 * 1024;
    /// Most events in one batch.
    static constexpr size_t MAX_EVENTS = 500;

    EventRoutes(Storage& storage, AccountService& accounts, const Clock& clock);
    /// Adds /v1/events.
    void Register(RouteRegistrar& routes);

private:
    void Ingest(const httplib::Request& req, httplib::Response& res);

    Storage& _storage;
    AccountService& _accounts;
    const Clock& _clock;
};

}  // namespace backend
