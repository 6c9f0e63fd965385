#pragma once

#include "engine/core/Component.h"
#include "services/AnalyticsEvent.h"

#include <string>
#include <utility>
#include <vector>

namespace ringfort {

class AnalyticsSender;

/// Sends the social network's app events (to the program's sinks, under the service name
/// "Facebook"). It starts when it first runs, without waiting for the advertising service;
/// events sent before that are kept and go out when it starts.
class FacebookController : public Component {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* SERVICE_NAME = "Facebook";

    /// Where events go (default: the program's sinks).
    void SetSender(AnalyticsSender* sender) { _sender = sender; }

    /// Starts the events (once) and sends those kept until now.
    void Init();
    bool IsInitialized() const { return _initialized; }

    /// An app event with text parameters.
    void CustomEvent(const std::string& name, Parameters parameters);
    /// An app event with a value to sum ("valueToSum" among its parameters).
    void CustomEvent(const std::string& name, Parameters parameters, double valueToSum);
    /// Events waiting for the start.
    std::size_t Deferred() const { return _deferred.size(); }

    void Start() override { Init(); }

private:
    void Log(AnalyticsEvent event);

    AnalyticsSender* _sender = nullptr;
    bool _initialized = false;
    std::vector<AnalyticsEvent> _deferred;
};

}  // namespace ringfort
