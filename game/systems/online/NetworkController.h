#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/rules/online/DateTimeResponseDTO.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ringfort {

class ConfigController;
class HttpClient;
struct HttpResponse;

/// Reachability of the internet and the request to the public time service. Requests run on the
/// worker pool; every callback runs on the main thread in a later frame, never inside the call.
class NetworkController : public Component {
public:
    /// Receives whether the probe got through.
    using ConnectivityCallback = std::function<void(bool isConnected)>;
    /// Receives whether the time service answered and its record (absent on failure).
    using TimeCallback = std::function<void(bool success, const std::optional<DateTimeResponseDTO>& response)>;
    /// Takes one breadcrumb line for the crash reporter.
    using BreadcrumbSink = std::function<void(const std::string& line)>;

    /// Raised when a probe's result differs from the last one known (the first result included).
    static inline thread_local Hook<bool> ConnectivityChanged;

    /// Path of the probe, an endpoint that answers any GET with an empty 204.
    static constexpr const char* PROBE_PATH = "/generate_204";
    /// Path and query of the time request.
    static constexpr const char* TIME_PATH = "/api/Time/current/zone?timeZone=UTC";
    /// Connect and whole-request time-out of the probe, in seconds.
    static constexpr int PROBE_TIMEOUT = 5;
    /// Largest time answer read; anything bigger is not the service's.
    static constexpr std::size_t MAX_TIME_ANSWER_BYTES = 64 * 1024;

    NetworkController();
    ~NetworkController() override;

    /// The time-outs and hosts to use (default: the registry's configuration controller).
    void SetConfigController(ConfigController* configController) { _configController = configController; }
    /// Where the "GetTimeRequest" / "GetTimeResponse" breadcrumbs go; none leaves no breadcrumbs.
    void SetBreadcrumbSink(BreadcrumbSink sink) { _breadcrumbs = std::move(sink); }

    /// Takes the configuration from the registry and makes the HTTP clients; called once by the
    /// registry when it is created (the requests run it first when it has not run).
    void Init();
    /// True once Init has run.
    bool IsInitialized() const { return _initialized; }

    /// GETs the probe; callback(true) when the request ended with an answer below status 400.
    void CheckHttpConnectivity(ConnectivityCallback callback);
    /// GETs the time service; onComplete(true, record) for a 200 whose body is the expected JSON,
    /// onComplete(false, none) otherwise. A later call replaces the pending callback: every answer
    /// still in flight reports to the newest one.
    void GetTimeRequest(TimeCallback onComplete);

private:
    void OnProbeAnswer(const HttpResponse& response, const ConnectivityCallback& callback);
    void OnTimeAnswer(const HttpResponse& response);
    void LeaveBreadcrumb(const std::string& line) const;

    ConfigController* _configController = nullptr;
    BreadcrumbSink _breadcrumbs;
    std::shared_ptr<HttpClient> _probeClient;
    std::shared_ptr<HttpClient> _timeClient;
    int _timeout = 0;
    TimeCallback _timeCallback;
    std::optional<bool> _lastConnectivity;
    bool _initialized = false;
};

}  // namespace ringfort
