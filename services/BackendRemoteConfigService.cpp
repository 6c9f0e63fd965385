/*
 * Fetches a set of key and text pairs from the backend and serves them from memory. Start or Fetch
 * sends the request, OnAnswer takes the response on the main thread, and ReadEntries checks it
 * before it replaces _values, so an unusable answer leaves the old set whole. The updated handler
 * runs after a usable answer only, while _initialized is set by any outcome.
 */
#include "services/BackendRemoteConfigService.h"

#include "engine/io/HttpClient.h"
#include "engine/io/Json.h"
#include "services/BackgroundHttp.h"

#include <algorithm>
#include <iostream>
#include <optional>

using nlohmann::ordered_json;

namespace ringfort {
namespace {

constexpr int HTTP_OK = 200;

// The text the service hands out for an entry; a null entry stands for a key not configured.
std::optional<std::string> ToValueText(const ordered_json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::string(value.get<bool>() ? "1" : "0");
    // Numbers, arrays and nested objects become their JSON text, so 3 is handed out as "3".
    return Json::Dump(value);
}

}  // namespace

// A time-out below 1 is raised to 1 second. Trailing slashes are cut because REMOTE_CONFIG_PATH
// begins with one.
BackendRemoteConfigService::BackendRemoteConfigService(std::string baseUrl, int timeoutSeconds)
    : _baseUrl(std::move(baseUrl)),
      _timeoutSeconds(std::max(1, timeoutSeconds)),
      _client(std::make_shared<HttpClient>(_timeoutSeconds, _timeoutSeconds)) {
    while (!_baseUrl.empty() && _baseUrl.back() == '/') _baseUrl.pop_back();
}

BackendRemoteConfigService::~BackendRemoteConfigService() = default;

void BackendRemoteConfigService::Start() {
    if (_baseUrl.empty()) {
        _initialized = true;
        return;
    }
    if (!_initialized) Fetch();
}

void BackendRemoteConfigService::Fetch() {
    if (_baseUrl.empty() || _fetching) return;
    _fetching = true;
    HttpClient::RequestOptions options;
    options.TotalTimeoutSeconds = _timeoutSeconds;
    // The callback can hold a bare pointer because BackgroundHttp drops the answer once _alive is
    // gone.
    BackgroundHttp::Get(_client, _baseUrl + REMOTE_CONFIG_PATH, std::move(options), _alive,
                        [this](HttpResponse response) { OnAnswer(response); });
}

void BackendRemoteConfigService::OnAnswer(const HttpResponse& response) {
    _fetching = false;
    _initialized = true;
    if (!ReadEntries(response)) {
        std::cerr << "remote tuning: " << _lastError << "; keeping the values in force\n";
        return;
    }
    _lastError.clear();
    _delivered = true;
    if (_updated) _updated();
}

bool BackendRemoteConfigService::ReadEntries(const HttpResponse& response) {
    if (!response.Ok) {
        _lastError = response.Error;
        return false;
    }
    if (response.Status != HTTP_OK) {
        _lastError = "the backend answered status " + std::to_string(response.Status);
        return false;
    }
    if (!BackgroundHttp::IsWithinSize(response, MAX_ANSWER_BYTES)) {
        _lastError = "the answer is larger than " + std::to_string(MAX_ANSWER_BYTES) + " bytes";
        return false;
    }
    auto parsed = Json::Parse(response.Body, REMOTE_CONFIG_PATH);
    if (!parsed.Ok) {
        _lastError = parsed.Error;
        return false;
    }
    auto entries = parsed.Value.is_object() ? parsed.Value.find("entries") : parsed.Value.end();
    if (!parsed.Value.is_object() || entries == parsed.Value.end() || !entries->is_object()) {
        _lastError = "the answer has no \"entries\" object";
        return false;
    }
    // Cleared only after every check has passed. A key that is absent from the new answer, or null
    // in it, goes back to the caller's fallback.
    _values.clear();
    for (const auto& [key, value] : entries->items())
        if (auto text = ToValueText(value)) _values[key] = std::move(*text);
    return true;
}

void BackendRemoteConfigService::SetUpdatedHandler(std::function<void()> handler) {
    _updated = std::move(handler);
    // A handler set after a delivery is called at once, so it does not miss values that came
    // before it.
    if (_updated && _delivered) _updated();
}

// A key configured with an empty text returns that text, not the fallback.
std::string BackendRemoteConfigService::GetValue(std::string_view key, std::string_view fallback) const {
    auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

}  // namespace ringfort
