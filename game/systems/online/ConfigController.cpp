/*
 * Holds request timeouts and resolves service hosts, each from a chosen value first, then the
 * build setting, then the backend's base address.
 */
#include "game/systems/online/ConfigController.h"

#include "game/rules/online/BackendEndpoint.h"
#include "services/BuildSettings.h"

#include <algorithm>

namespace ringfort {

// Zero or negative timeouts are raised to 1.
ConfigController::ConfigController(int timeout, int connectionTimeout)
    : _timeout(std::max(1, timeout)), _connectionTimeout(std::max(1, connectionTimeout)) {}

std::string ConfigController::TimeServiceHost() const {
    return ResolveHost(_timeServiceHost, TIME_SERVICE_HOST_SETTING);
}

std::string ConfigController::ConnectivityProbeHost() const {
    return ResolveHost(_connectivityProbeHost, CONNECTIVITY_PROBE_HOST_SETTING);
}

// A chosen host wins even when it is an empty string, since only its presence is tested; an empty
// build setting counts as unset and falls through to the backend.
std::string ConfigController::ResolveHost(const std::optional<std::string>& chosen, const char* setting) {
    if (chosen) return BackendEndpoint::WithoutTrailingSlashes(*chosen);
    // Read at each request: start-up may learn the backend's address after the registry exists.
    std::string configured = BuildSettings::Main().GetOr(setting, "");
    if (!configured.empty()) return BackendEndpoint::WithoutTrailingSlashes(configured);
    return BackendEndpoint::Main().BaseUrl();
}

}  // namespace ringfort
