#pragma once

#include "engine/core/Component.h"

#include <string>

namespace ringfort {

class AnalyticsSender;

/// Receives the advertising events of the game-analytics catalogue (to the program's sinks,
/// under the service name "GameAnalytics"): what happened to which kind of ad, from which
/// network and ad unit.
class GameAnalyticsController : public Component {
public:
    static constexpr const char* SERVICE_NAME = "GameAnalytics";
    /// Longest network name reported.
    static constexpr std::size_t MAX_NETWORK_NAME = 32;

    enum class AdAction { Loaded, Shown, FailedToShow };
    enum class AdType { Interstitial, RewardedVideo, Banner };

    /// Where events go (default: the program's sinks).
    void SetSender(AnalyticsSender* sender) { _sender = sender; }

    /// One advertising event; the network name is cut to MAX_NETWORK_NAME characters.
    void NewAdEvent(AdAction action, AdType type, const std::string& networkName, const std::string& adUnitId);

    static const char* ActionName(AdAction action);
    static const char* TypeName(AdType type);

private:
    AnalyticsSender* _sender = nullptr;
};

}  // namespace ringfort
