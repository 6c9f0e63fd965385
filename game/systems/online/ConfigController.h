#pragma once

#include "engine/core/Component.h"

#include <map>
#include <optional>
#include <string>

namespace ringfort {

/// The network time-outs and the hosts of the time service and the connectivity probe, plus the
/// remote-configuration defaults handed to the analytics start-up.
class ConfigController : public Component {
public:
    /// The kinds a remote-configuration default can have.
    enum class ValueType { String, Boolean, Number, Json };

    /// Whole-request time-out of plain HTTP requests, in seconds.
    static constexpr int DEFAULT_TIMEOUT = 10;
    /// Connect time-out of plain HTTP requests, in seconds.
    static constexpr int DEFAULT_CONNECTION_TIMEOUT = 10;
    /// Build setting with the time service's base URL; empty or absent: the backend's.
    static constexpr const char* TIME_SERVICE_HOST_SETTING = "TimeServiceHost";
    /// Build setting with the probe's base URL; empty or absent: the backend's.
    static constexpr const char* CONNECTIVITY_PROBE_HOST_SETTING = "ConnectivityProbeHost";

    /// Remote-configuration defaults by key (none are defined).
    std::map<std::string, std::string> RemoteConfigDefaultsDictionary;
    /// Remote-configuration value kinds by key (none are defined).
    std::map<std::string, ValueType> RemoteConfigTypesDictionary;

    /// Time-outs in seconds, fixed for the controller's life (values below 1 become 1).
    explicit ConfigController(int timeout = DEFAULT_TIMEOUT, int connectionTimeout = DEFAULT_CONNECTION_TIMEOUT);

    /// Whole-request time-out in seconds.
    int Timeout() const { return _timeout; }
    /// Connect time-out in seconds.
    int ConnectionTimeout() const { return _connectionTimeout; }

    /// Base URL of the public time service: the one set, else the build setting, else the
    /// backend's; empty when there is none (offline).
    std::string TimeServiceHost() const;
    /// Base URL of the connectivity probe, chosen as TimeServiceHost is.
    std::string ConnectivityProbeHost() const;
    /// Uses host as the time service's base URL (tests, tools).
    void SetTimeServiceHost(std::string host) { _timeServiceHost = std::move(host); }
    /// Uses host as the probe's base URL (tests, tools).
    void SetConnectivityProbeHost(std::string host) { _connectivityProbeHost = std::move(host); }

private:
    static std::string ResolveHost(const std::optional<std::string>& chosen, const char* setting);

    int _timeout;
    int _connectionTimeout;
    std::optional<std::string> _timeServiceHost;
    std::optional<std::string> _connectivityProbeHost;
};

}  // namespace ringfort
