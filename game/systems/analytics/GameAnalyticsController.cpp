/*
 * Turns an advertising happening into one "AdEvent" with four text parameters and sends it at
 * once; without a sender it is dropped.
 */
#include "game/systems/analytics/GameAnalyticsController.h"

#include "game/rules/online/Util.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/AnalyticsSinks.h"

namespace ringfort {

// The reported texts differ from the enumerator names: Shown gives "Show" and FailedToShow gives
// "FailedShow". A value outside the enumeration gives empty text.
const char* GameAnalyticsController::ActionName(AdAction action) {
    switch (action) {
        case AdAction::Loaded:
            return "Loaded";
        case AdAction::Shown:
            return "Show";
        case AdAction::FailedToShow:
            return "FailedShow";
    }
    return "";
}

const char* GameAnalyticsController::TypeName(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Banner:
            return "Banner";
    }
    return "";
}

void GameAnalyticsController::NewAdEvent(AdAction action, AdType type, const std::string& networkName,
                                         const std::string& adUnitId) {
    // An own sender wins over the shared one, which is looked up anew for each event.
    AnalyticsSender* sender = _sender ? _sender : ControllerManager::SharedAnalytics;
    if (!sender) return;
    sender->Send(AnalyticsEvent{SERVICE_NAME,
                                "AdEvent",
                                {{"action", ActionName(action)},
                                 {"adType", TypeName(type)},
                                 {"network", Util::LimitTo(networkName, static_cast<int>(MAX_NETWORK_NAME))},
                                 {"adUnitId", adUnitId}}});
}

}  // namespace ringfort
