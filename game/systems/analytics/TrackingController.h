#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ringfort {

class AnalyticsSender;

/// The attribution tracker: when it first runs it starts attribution and sends "launch_app"
/// (without waiting for the ad service, whose tracking answer may never come); from then on it
/// sends the attribution events it has a token for ("launch_app", "achieve_level",
/// "registration"), under the service name "Adjust".
class TrackingController : public Component {
public:
    /// The service name the events are reported under.
    static constexpr const char* SERVICE_NAME = "Adjust";
    /// Build settings holding the token of each event.
    static constexpr const char* LAUNCH_APP_TOKEN_SETTING = "AdjustLaunchAppToken";
    static constexpr const char* ACHIEVE_LEVEL_TOKEN_SETTING = "AdjustAchieveLevelToken";
    static constexpr const char* REGISTRATION_TOKEN_SETTING = "AdjustRegistrationToken";

    TrackingController();
    ~TrackingController() override;

    /// Where events go (default: the analytics file of the player's data folder) and, for tests
    /// and tools, the tokens to use in place of the build settings'.
    void SetServices(AnalyticsSender* sender, std::optional<std::map<std::string, std::string>> tokens = {});

    /// Builds the table of tokens and listens for the ad service's tracking answer.
    void Awake() override;
    /// Starts attribution.
    void Start() override;

    /// Starts the service once per app start (whatever allowed says), then sends "launch_app".
    void OnTrackingEnabled(bool allowed);
    /// Sends the named event with its token; nothing before the start or for a name without one.
    void SendAdjustEvent(const std::string& eventName);

    bool IsInitialized() const { return _initialized; }
    /// The token of an event name, if the table has one.
    std::optional<std::string> TokenOf(const std::string& eventName) const;

private:
    void BuildTokenTable();
    AnalyticsSender* Sender();

    std::map<std::string, std::string> _tokens;
    std::optional<std::map<std::string, std::string>> _tokenOverride;
    AnalyticsSender* _sender = nullptr;
    std::unique_ptr<AnalyticsSender> _ownedSender;
    bool _initialized = false;
    Subscription _trackingEnabled;
};

}  // namespace ringfort
