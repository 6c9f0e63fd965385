#pragma once

#include "engine/core/Scheduler.h"
#include "services/RemoteConfigService.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace ringfort {

/// Remote tuning read from a local JSON file (a flat object of key to value), delivered a while
/// after Start on the engine's clock, as the real service would. Strings are delivered as they
/// stand, switches as "1" / "0", null as a key that is not configured, other values as their
/// JSON text.
class LocalRemoteConfigService : public RemoteConfigService {
public:
    /// The delay of a normal start, in seconds of real time.
    static constexpr double DEFAULT_DELIVERY_DELAY = 0.5;

    /// Reads file deliveryDelay seconds after Start; with no delay nothing is ever delivered
    /// unless Deliver is called.
    LocalRemoteConfigService(std::filesystem::path file, std::optional<double> deliveryDelay = DEFAULT_DELIVERY_DELAY);
    ~LocalRemoteConfigService() override;

    /// Starts once (a second call does nothing) and schedules the delivery.
    void Start() override;
    bool IsInitialized() const override { return _initialized; }
    void SetUpdatedHandler(std::function<void()> handler) override;
    std::string GetValue(std::string_view key, std::string_view fallback) const override;

    /// Reads the file now and announces the delivery (also when the file cannot be read: the
    /// values then stay as they were). Returns whether the file was read.
    bool Deliver();

private:
    std::filesystem::path _file;
    std::optional<double> _deliveryDelay;
    std::map<std::string, std::string, std::less<>> _values;
    std::function<void()> _updated;
    WaitHandle _pendingWait = 0;
    bool _initialized = false;
    bool _delivered = false;
};

}  // namespace ringfort
