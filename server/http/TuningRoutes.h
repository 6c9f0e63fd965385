#pragma once

#include <nlohmann/json.hpp>

#include "server/http/RouteRegistrar.h"

namespace backend {

/// GET /v1/remote-config: the five remote tuning values, as the texts the game parses.
class TuningRoutes {
public:
    /// tuning: the tuning file's object, keyed by tuning key.
    explicit TuningRoutes(const nlohmann::json& tuning);
    /// Adds /v1/remote-config.
    void Register(RouteRegistrar& routes);
    /// {"entries": {key: text}, "state": "UPDATE"} for the five keys present in tuning.
    static nlohmann::json Entries(const nlohmann::json& tuning);

private:
    std::string _body;
};

}  // namespace backend
