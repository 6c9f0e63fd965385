/*
 * Sends attribution events that have a token, beginning with a single "launch_app". Awake builds
 * the token table and subscribes to the consent hook; the hook or Start, whichever comes first,
 * opens the sending. Later events pass through SendAdjustEvent, which looks up the token and then
 * the sender.
 */
#include "game/systems/analytics/TrackingController.h"

#include "game/systems/analytics/TrackingConsentEvents.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSender.h"
#include "services/BuildSettings.h"
#include "services/AnalyticsSinks.h"
#include "services/JsonLinesAnalyticsSink.h"

namespace ringfort {

TrackingController::TrackingController() = default;
TrackingController::~TrackingController() = default;

void TrackingController::SetServices(AnalyticsSender* sender,
                                     std::optional<std::map<std::string, std::string>> tokens) {
    _sender = sender;
    _tokenOverride = std::move(tokens);
    // Rebuilt at once, so new tokens also take effect after Awake.
    BuildTokenTable();
}

void TrackingController::Awake() {
    BuildTokenTable();
    _trackingEnabled =
        TrackingConsentEvents::TrackingEnabled.Subscribe([this](bool allowed) { OnTrackingEnabled(allowed); });
}

void TrackingController::BuildTokenTable() {
    // An override replaces the whole table, even when it is empty; the build settings are then not
    // consulted.
    if (_tokenOverride) {
        _tokens = *_tokenOverride;
        return;
    }
    _tokens.clear();
    const BuildSettings& settings = BuildSettings::Main();
    const std::pair<const char*, const char*> events[] = {{"launch_app", LAUNCH_APP_TOKEN_SETTING},
                                                          {"achieve_level", ACHIEVE_LEVEL_TOKEN_SETTING},
                                                          {"registration", REGISTRATION_TOKEN_SETTING}};
    // An event whose setting is absent or empty gets no entry, and SendAdjustEvent then skips it.
    for (const auto& [name, setting] : events)
        if (auto token = settings.Get(setting); token && !token->empty()) _tokens[name] = *token;
}

void TrackingController::Start() {
    // Attribution starts with the app; the ad service's answer, whenever it comes, changes nothing.
    OnTrackingEnabled(true);
}

void TrackingController::OnTrackingEnabled(bool allowed) {
    (void)allowed;  // attribution starts either way; the service itself honours the choice
    if (_initialized) return;
    // Set before sending, because SendAdjustEvent returns early while the flag is false.
    _initialized = true;
    SendAdjustEvent("launch_app");
}

void TrackingController::SendAdjustEvent(const std::string& eventName) {
    // Events before the start are dropped, not kept for later.
    if (!_initialized) return;
    std::optional<std::string> token = TokenOf(eventName);
    if (!token) return;
    if (AnalyticsSender* sender = Sender()) sender->Send(AnalyticsEvent{SERVICE_NAME, eventName, {{"Token", *token}}});
}

std::optional<std::string> TrackingController::TokenOf(const std::string& eventName) const {
    auto found = _tokens.find(eventName);
    if (found == _tokens.end()) return std::nullopt;
    return found->second;
}

// Picks the sender on first need and keeps it, so a shared sender that appears after the file sink
// was made is not taken up.
AnalyticsSender* TrackingController::Sender() {
    if (!_sender) _sender = ControllerManager::SharedAnalytics;
    if (!_sender) {
        _ownedSender = std::make_unique<JsonLinesAnalyticsSink>(BuildSettings::PlayerDataFolder() /
                                                                JsonLinesAnalyticsSink::FILE_NAME);
        _sender = _ownedSender.get();
    }
    return _sender;
}

}  // namespace ringfort
