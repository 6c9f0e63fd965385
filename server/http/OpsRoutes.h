#pragma once

#include "server/http/Metrics.h"
#include "server/http/RouteRegistrar.h"
#include "server/storage/DatabaseHealth.h"

namespace backend {

/// /healthz (whether the database answered lately, read without waiting on it) and /metrics
/// (Prometheus text).
class OpsRoutes {
public:
    OpsRoutes(const DatabaseHealth& health, const Metrics& metrics);
    /// Adds /healthz and /metrics.
    void Register(RouteRegistrar& routes);

private:
    const DatabaseHealth& _health;
    const Metrics& _metrics;
};

}  // namespace backend
