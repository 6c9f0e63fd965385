#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ringfort {

/// The remote tuning service: it starts, reports when it is ready, and delivers text values by
/// key, announcing every delivery. Announcements run on the main thread.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    /// Starts the service; values follow whenever they arrive.
    virtual void Start() = 0;
    /// True once the service's own start has finished.
    virtual bool IsInitialized() const = 0;
    /// Sets the handler run after every delivery of values (replacing any earlier one); when values
    /// were delivered before it was set, it also runs once at once, so a late listener misses none.
    virtual void SetUpdatedHandler(std::function<void()> handler) = 0;
    /// The delivered text of key, or fallback when the key was never delivered.
    virtual std::string GetValue(std::string_view key, std::string_view fallback) const = 0;
};

}  // namespace ringfort
