#pragma once

#include "server/http/Metrics.h"
#include "server/http/RouteRegistrar.h"
#include "server/storage/Storage.h"

namespace backend {

/// /healthz (the database answers) and /metrics (Prometheus text).
class OpsRoutes {
public:
    OpsRoutes(Storage& storage, const Metrics& metrics);
    /// Adds /healthz and /metrics.
    void Register(RouteRegistrar& routes);

private:
    Storage& _storage;
    const Metrics& _metrics;
};

}  // namespace backend
