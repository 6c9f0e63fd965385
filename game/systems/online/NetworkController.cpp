/*
 * Probes whether the internet can be reached and asks the time service for the current time. Both
 * requests run Init if needed, build a URL from the configured host and hand it to BackgroundHttp;
 * the matching answer method then judges the response. A probe's callback travels with its own
 * request, whereas the time callback sits in one member shared by all time requests in flight.
 */
#include "game/systems/online/NetworkController.h"

#include "engine/core/ComponentHandle.h"
#include "engine/io/HttpClient.h"
#include "game/systems/online/ConfigController.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/BackgroundHttp.h"

namespace ringfort {
namespace {

constexpr int HTTP_OK = 200;
constexpr int HTTP_ERROR_STATUS = 400;

}  // namespace

NetworkController::NetworkController() = default;
NetworkController::~NetworkController() = default;

// The time-outs are read once, here, while the hosts are read anew for each request. A
// configuration set after this therefore changes the hosts but not the time-outs.
void NetworkController::Init() {
    if (!_configController && ControllerManager::Instance)
        _configController = ControllerManager::Instance->ConfigController;
    int timeout = _configController ? _configController->Timeout() : ConfigController::DEFAULT_TIMEOUT;
    int connectionTimeout =
        _configController ? _configController->ConnectionTimeout() : ConfigController::DEFAULT_CONNECTION_TIMEOUT;
    _probeClient = std::make_shared<HttpClient>(PROBE_TIMEOUT, PROBE_TIMEOUT);
    _timeClient = std::make_shared<HttpClient>(connectionTimeout, timeout);
    _timeout = timeout;
    _initialized = true;
}

void NetworkController::CheckHttpConnectivity(ConnectivityCallback callback) {
    if (!_initialized) Init();
    // With no host the URL stays empty rather than becoming a bare path.
    std::string host = _configController ? _configController->ConnectivityProbeHost() : std::string();
    HttpClient::RequestOptions options;
    options.TotalTimeoutSeconds = PROBE_TIMEOUT;
    BackgroundHttp::Get(
        _probeClient, host.empty() ? host : host + PROBE_PATH, std::move(options), ComponentHandle(*this),
        [this, callback = std::move(callback)](HttpResponse response) { OnProbeAnswer(response, callback); });
}

void NetworkController::OnProbeAnswer(const HttpResponse& response, const ConnectivityCallback& callback) {
    bool isConnected = response.Ok && response.Status < HTTP_ERROR_STATUS;
    // An empty optional differs from both true and false, so the first result counts as a change.
    // The comparison must come before the new value is stored.
    bool changed = _lastConnectivity != isConnected;
    _lastConnectivity = isConnected;
    if (callback) callback(isConnected);
    if (changed) ConnectivityChanged.Raise(isConnected);
}

void NetworkController::GetTimeRequest(TimeCallback onComplete) {
    if (!_initialized) Init();
    _timeCallback = std::move(onComplete);
    std::string host = _configController ? _configController->TimeServiceHost() : std::string();
    HttpClient::RequestOptions options;
    options.TotalTimeoutSeconds = _timeout;
    LeaveBreadcrumb("GetTimeRequest");
    BackgroundHttp::Get(_timeClient, host.empty() ? host : host + TIME_PATH, std::move(options), ComponentHandle(*this),
                        [this](HttpResponse response) { OnTimeAnswer(response); });
}

void NetworkController::OnTimeAnswer(const HttpResponse& response) {
    LeaveBreadcrumb("GetTimeResponse");
    std::optional<DateTimeResponseDTO> record;
    // The status and size are checked before parsing; if a check or the parse fails, the record
    // stays empty and the callback gets false.
    if (response.Ok && response.Status == HTTP_OK && BackgroundHttp::IsWithinSize(response, MAX_TIME_ANSWER_BYTES))
        record = DateTimeResponseDTO::FromJson(response.Body);
    // Copied: the callback may ask for the time again and replace itself.
    TimeCallback callback = _timeCallback;
    if (callback) callback(record.has_value(), record);
}

void NetworkController::LeaveBreadcrumb(const std::string& line) const {
    if (_breadcrumbs) _breadcrumbs(line);
}

}  // namespace ringfort
