#pragma once

#include "services/RemoteConfigService.h"

#include <map>
#include <memory>
#include <string>

namespace ringfort {

class HttpClient;
struct HttpResponse;

/// Remote tuning fetched from the backend's GET /v1/remote-config on the worker pool, delivered on
/// the main thread. The answer is {"entries": {key: text}, ...}; texts are delivered as they
/// stand, switches as "1" / "0", other values as their JSON text. A failed fetch delivers nothing
/// and keeps the values in force.
class BackendRemoteConfigService : public RemoteConfigService {
public:
    /// Path of the endpoint under the backend's base URL.
    static constexpr const char* REMOTE_CONFIG_PATH = "/v1/remote-config";
    /// Connect and whole-request time-out of the fetch, in seconds.
    static constexpr int DEFAULT_TIMEOUT_SECONDS = 10;
    /// Largest answer read; the five tuning texts are far smaller.
    static constexpr std::size_t MAX_ANSWER_BYTES = 256 * 1024;

    /// Fetches from the backend at baseUrl ("http://127.0.0.1:8787"); an empty baseUrl is
    /// offline: the service starts and never delivers.
    explicit BackendRemoteConfigService(std::string baseUrl, int timeoutSeconds = DEFAULT_TIMEOUT_SECONDS);
    ~BackendRemoteConfigService() override;

    /// Sends the fetch (once; a second Start while one is in flight does nothing).
    void Start() override;
    /// True once the first fetch has ended, whatever its outcome (at once when offline).
    bool IsInitialized() const override { return _initialized; }
    void SetUpdatedHandler(std::function<void()> handler) override;
    std::string GetValue(std::string_view key, std::string_view fallback) const override;

    /// Fetches again; the values are replaced and announced when the answer is usable.
    void Fetch();
    /// Why the last fetch delivered nothing; empty after a delivery.
    const std::string& LastError() const { return _lastError; }

    /// Takes the values of one answer of the endpoint in place of the ones in force; false, with
    /// the values kept and LastError set, when the answer is not usable. Announces nothing.
    bool ReadEntries(const HttpResponse& response);

private:
    void OnAnswer(const HttpResponse& response);

    std::string _baseUrl;
    int _timeoutSeconds;
    std::shared_ptr<HttpClient> _client;
    std::map<std::string, std::string, std::less<>> _values;
    std::function<void()> _updated;
    std::string _lastError;
    // Answers that arrive after the service is gone are dropped.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    bool _initialized = false;
    bool _delivered = false;
    bool _fetching = false;
};

}  // namespace ringfort
