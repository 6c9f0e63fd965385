#pragma once

#include <nlohmann/json.hpp>

#include "server/core/Clock.h"
#include "server/http/RouteRegistrar.h"

namespace backend {

/// The public time service's endpoint (UTC only) and the connectivity probe.
class TimeRoutes {
public:
    explicit TimeRoutes(const Clock& clock);
    /// Adds /api/Time/current/zone and /generate_204.
    void Register(RouteRegistrar& routes);
    /// The time service's answer for a moment, in its JSON shape.
    static nlohmann::json TimeJson(int64_t millis);

private:
    const Clock& _clock;
};

}  // namespace backend
