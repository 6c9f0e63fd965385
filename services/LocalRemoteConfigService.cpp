#include "services/LocalRemoteConfigService.h"

#include "engine/core/Engine.h"
#include "engine/io/Json.h"

#include <iostream>

using nlohmann::ordered_json;

namespace ringfort {
namespace {

// The text the service hands out for a file value: remote values are texts, and switches are
// stored as "1" / "0". A null value stands for a key that is not configured.
std::optional<std::string> ToValueText(const ordered_json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::string(value.get<bool>() ? "1" : "0");
    return Json::Dump(value);
}

}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService(std::filesystem::path file, std::optional<double> deliveryDelay)
    : _file(std::move(file)), _deliveryDelay(deliveryDelay) {}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    if (_pendingWait != 0 && Engine::HasInstance()) Scheduler::Main().Cancel(_pendingWait);
}

void LocalRemoteConfigService::Start() {
    if (_initialized) return;  // one start per service, as the real one
    _initialized = true;
    if (!_deliveryDelay) return;
    _pendingWait = Scheduler::Main().After(*_deliveryDelay, [this] {
        _pendingWait = 0;
        Deliver();
    });
}

void LocalRemoteConfigService::SetUpdatedHandler(std::function<void()> handler) {
    _updated = std::move(handler);
    if (_updated && _delivered) _updated();
}

std::string LocalRemoteConfigService::GetValue(std::string_view key, std::string_view fallback) const {
    auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

bool LocalRemoteConfigService::Deliver() {
    auto parsed = Json::ReadFile(_file);
    bool read = parsed.Ok && parsed.Value.is_object();
    if (read) {
        _values.clear();
        for (const auto& [key, value] : parsed.Value.items())
            if (auto text = ToValueText(value)) _values[key] = std::move(*text);
    } else {
        std::cerr << "remote tuning: " << (parsed.Ok ? _file.string() + " is not a JSON object" : parsed.Error)
                  << "; keeping the values in force\n";
    }
    _delivered = true;
    if (_updated) _updated();
    return read;
}

}  // namespace ringfort
