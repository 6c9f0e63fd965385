/*
 * Takes remote tuning for enemy growth, difficulty curves and the tutorial switch, and turns game
 * happenings into named analytics events with text parameters. Init fills in the services not yet
 * set, starts the tuning service and polls its ready flag; once that is up, an update handler
 * carries deliveries into the public fields and then raises RemoteConfigsUpdated. The event
 * methods do not wait for this: they build a parameter list, often with figures from Profile(),
 * and pass it to Send, which needs only a sender. OnDestroy ends the polling and takes the handler
 * back.
 */
#include "game/systems/analytics/ByteBrewController.h"

#include "engine/core/Node.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/BuildSettings.h"
#include "services/AnalyticsSinks.h"
#include "services/JsonLinesAnalyticsSink.h"
#include "services/LocalRemoteConfigService.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include "SourceDir.h"

namespace ringfort {
namespace {

constexpr const char* SERVICE_NAME = "ByteBrew";

// The text with surrounding white space removed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A float in the invariant form ("1.07", "-2e3"), whatever the process locale; the whole text
// must be the number.
std::optional<float> ParseInvariantFloat(std::string_view text) {
    text = Trim(text);
    // std::from_chars rejects a leading plus, so it is dropped first: " +1.07 " is read as 1.07.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end pointer refuses partly numeric text: "1,07" stops at the comma after 1 and
    // gives no value.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A growth factor per wave as the remote tuning may set it: finite and positive, so that enemy
// health and damage stay positive numbers.
constexpr float FEWEST_GROWTH = 0.01f;
constexpr float MOST_GROWTH = 100.0f;

std::optional<float> ParseGrowth(std::string_view text) {
    auto value = ParseInvariantFloat(text);
    // The range test is negated so that NaN, which from_chars accepts as "nan" and which fails
    // both comparisons, is refused too. "0" and "inf" fall outside the bounds; 0.01 and 100
    // themselves pass.
    if (!value || !(*value >= FEWEST_GROWTH && *value <= MOST_GROWTH)) return std::nullopt;
    return value;
}

}  // namespace

ByteBrewController::ByteBrewController() = default;
// Defined here, where the service types are complete, because the header only forward-declares
// what the unique_ptr members delete.
ByteBrewController::~ByteBrewController() = default;

// The pointers are borrowed, so the caller keeps them alive while this controller uses them. Call
// it before Init, which replaces only those still null and puts the update handler on the service
// set by then.
void ByteBrewController::SetServices(UserController* userController, RemoteConfigService* remoteConfig,
                                     AnalyticsSender* sender) {
    _userController = userController;
    _remoteConfig = remoteConfig;
    _sender = sender;
}

void ByteBrewController::Init() {
    // A waiting poll and an installed handler are the two stages after a start, so together they
    // stop a second Init from polling twice. OnDestroy clears both.
    if (_poll != 0 || _listening) return;  // started already
    if (!_userController && ControllerManager::Instance) _userController = ControllerManager::Instance->UserController;
    // Must come before Start: it leaves _remoteConfig non-null, which the next call and the poll
    // callback rely on.
    MakeMissingServices();
    _remoteConfig->Start();
    PollReady();
}

void ByteBrewController::MakeMissingServices() {
    if (!_remoteConfig) {
        const char* gameData = std::getenv("RINGFORT_GAME_DATA");
        // A variable that is set but empty counts as unset, so the source tree's data folder is
        // used.
        std::filesystem::path folder = gameData && *gameData ? std::filesystem::path(gameData)
                                                             : std::filesystem::path(RINGFORT_SOURCE_DIR) / "data";
        _ownedRemoteConfig = std::make_unique<LocalRemoteConfigService>(folder / REMOTE_TUNING_FILE_NAME);
        _remoteConfig = _ownedRemoteConfig.get();
    }
    // The shared sender is preferred; an own file sink is made only when there is none.
    if (!_sender) _sender = ControllerManager::SharedAnalytics;
    if (!_sender) {
        _ownedSender = std::make_unique<JsonLinesAnalyticsSink>(BuildSettings::PlayerDataFolder() /
                                                                JsonLinesAnalyticsSink::FILE_NAME);
        _sender = _ownedSender.get();
    }
}

bool ByteBrewController::IsInitialized() const { return _remoteConfig && _remoteConfig->IsInitialized(); }

// Each round reads the flag, waits one interval and acts on the earlier reading. A service that
// gets ready at 0.3 s is seen as not ready at 0 and 0.25, as ready at 0.5, and gets its handler at
// about 0.75.
void ByteBrewController::PollReady() {
    // The flag is read before the wait and acted on after it, as the service asks.
    bool ready = IsInitialized();
    _poll = Scheduler::Main().After(
        READY_POLL_INTERVAL,
        [this, ready] {
            // This wait has run out, so its handle is forgotten before PollReady may store the
            // next one; OnDestroy then cancels only a wait that is still pending.
            _poll = 0;
            if (!ready) {
                PollReady();
                return;
            }
            _listening = true;
            _remoteConfig->SetUpdatedHandler([this] { OnRemoteConfigsUpdated(); });
        },
        &GetNode());
}

// Both the poll callback and the update handler capture this, so neither may outlive the
// component. The handler is cleared only if this controller got as far as installing it.
void ByteBrewController::OnDestroy() {
    if (_poll != 0) Scheduler::Main().Cancel(_poll);
    _poll = 0;
    if (_listening && _remoteConfig) _remoteConfig->SetUpdatedHandler(nullptr);
    _listening = false;
}

void ByteBrewController::OnRemoteConfigsUpdated() {
    if (!ReadRemoteValues())
        std::cerr << "ByteBrewController: a remote tuning value did not parse; later values kept\n";
    // Raised after a failed reading as well, because the values ahead of the failure have already
    // been replaced.
    RemoteConfigsUpdated.Raise();
}

// Values are taken in a fixed order: damage growth, health growth, tutorial switch, damage curve,
// health curve. If the health growth reads "abc", the new damage growth stays in force and the
// other four fields keep what they held.
bool ByteBrewController::ReadRemoteValues() {
    if (!_remoteConfig) return false;
    // One guard around all five: the first value that fails stops the reading there.
    auto damageGrowth = ParseGrowth(_remoteConfig->GetValue("EnemyDamageGrowth", "1.07"));
    if (!damageGrowth) return false;
    EnemyDamageGrowth = *damageGrowth;
    auto healthGrowth = ParseGrowth(_remoteConfig->GetValue("EnemyHealthGrowth", "1.13"));
    if (!healthGrowth) return false;
    EnemyHealthGrowth = *healthGrowth;
    // Only the exact text "1" turns the tutorial on; other text, such as "true", turns it off and
    // does not stop the reading.
    IsTutorialEnabled = _remoteConfig->GetValue("IsTutorialEnabled", "1") == "1";
    // The && keeps the order: a damage curve that fails to parse leaves the health curve unread.
    return ReadDifficulty("EnemyDamageDifficulty", EnemyDamageDifficulty) &&
           ReadDifficulty("EnemyHealthDifficulty", EnemyHealthDifficulty);
}

// Empty text counts as success and leaves the field alone, so the reading goes on. The field is
// assigned only after a complete parse, so a malformed curve does not disturb the one in use.
bool ByteBrewController::ReadDifficulty(const char* key, std::optional<ringfort::WaveDifficultyDTO>& field) {
    std::string text = _remoteConfig->GetValue(key, "");
    if (text.empty()) return true;
    auto dto = ringfort::WaveDifficultyDTO::FromJson(text);
    if (!dto) return false;
    field = std::move(*dto);
    return true;
}

// The crown is the caller's figure, while the tiers and the total earned are read from the profile
// at the moment of sending.
void ByteBrewController::SendLevelEvent(int levelId, int status, const BigNumber& crown) {
    const User& user = Profile();
    const char* statusText = status == 1 ? "Completed" : status == 2 ? "Failed" : "Started";
    Send("Level", {{"LevelID", ToText(levelId)},
                   {"status", statusText},
                   {"CurrentTier", ToText(user.CurrentTier)},
                   {"HighestTier", ToText(user.HighestTier)},
                   {"Crown", ToText(crown)},
                   {"TotalCrownEarned", ToText(user.TotalCrownEarned)}});
}

void ByteBrewController::SendRunEvent(int runCount, int wave, int status, const BigNumber& crown, int highestWave) {
    const User& user = Profile();
    Send("Run", {{"RunCount", ToText(runCount)},
                 {"Wave", ToText(wave)},
                 {"Status", status == 1 ? "Completed" : "Started"},
                 {"Crown", ToText(crown)},
                 {"HighestWave", ToText(highestWave)},
                 {"CurrentTier", ToText(user.CurrentTier)},
                 {"HighestTier", ToText(user.HighestTier)},
                 {"TotalCrownEarned", ToText(user.TotalCrownEarned)}});
}

void ByteBrewController::SendCustomEvent(const std::string& eventName) { Send(eventName, {}); }

void ByteBrewController::SendTutorialStepCompletedEvent(const std::string& stepInfo) {
    Send("TutorialStepCompleted", {{"stepInfo", stepInfo}});
}

// Unlike the level and run events, the crown here is the profile's current one.
void ByteBrewController::SendSessionLengthEvent(int sessionLength, int sessionCount) {
    Send("SessionLength", {{"SessionLength", ToText(sessionLength)},
                           {"SessionCount", ToText(sessionCount)},
                           {"Crown", ToText(Profile().Crown)}});
}

void ByteBrewController::SendWorkshopUpgradeEvent(const std::string& workshopUpgrade, int level) {
    Send("WorkshopUpgrade", UpgradeParameters("WorkshopUpgrade", workshopUpgrade, level));
}

void ByteBrewController::SendRunWorkshopUpgradeEvent(const std::string& runWorkshopUpgrade, int level) {
    Send("RunWorkshopUpgrade", UpgradeParameters("RunWorkshopUpgrade", runWorkshopUpgrade, level));
}

void ByteBrewController::SendCharacterObtainedEvent(const std::string& characterName, int count, int highestWave) {
    const User& user = Profile();
    Send("CharacterObtained", {{"CharacterName", characterName},
                               {"Count", ToText(count)},
                               {"HighestWave", ToText(highestWave)},
                               {"CurrentTier", ToText(user.CurrentTier)},
                               {"HighestTier", ToText(user.HighestTier)},
                               {"Crown", ToText(user.Crown)},
                               {"TotalCrownEarned", ToText(user.TotalCrownEarned)}});
}

void ByteBrewController::SendCardObtainedEvent(const std::string& cardName, int cardCount, int starCount) {
    const User& user = Profile();
    Send("CardObtained", {{"CardName", cardName},
                          {"CardCount", ToText(cardCount)},
                          {"StarCount", ToText(starCount)},
                          {"CurrentTier", ToText(user.CurrentTier)},
                          {"HighestTier", ToText(user.HighestTier)},
                          {"Crown", ToText(user.Crown)}});
}

void ByteBrewController::SendResearchEvent(const std::string& researchType, int level) {
    const User& user = Profile();
    Send("Research", {{"ResearchType", researchType},
                      {"Level", ToText(level)},
                      {"CurrentTier", ToText(user.CurrentTier)},
                      {"HighestTier", ToText(user.HighestTier)},
                      {"Crown", ToText(user.Crown)},
                      {"TotalCrownEarned", ToText(user.TotalCrownEarned)}});
}

// Shared by the two workshop events. The key repeats the event's name, so the upgrade's name
// travels under "WorkshopUpgrade" or "RunWorkshopUpgrade".
ByteBrewController::Parameters ByteBrewController::UpgradeParameters(const char* key, const std::string& upgrade,
                                                                     int level) const {
    const User& user = Profile();
    return {{key, upgrade},
            {"Level", ToText(level)},
            {"CurrentTier", ToText(user.CurrentTier)},
            {"HighestTier", ToText(user.HighestTier)},
            {"Crown", ToText(user.Crown)}};
}

std::string ByteBrewController::ToText(long long value) { return std::to_string(value); }

std::string ByteBrewController::ToText(const BigNumber& value) {
    // The shortest form of a double takes at most 24 characters, so 64 are enough and the error
    // code needs no check. 1500 gives "1500" and 1e30 gives "1e+30", whatever the locale.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value.ToDouble());
    return std::string(buffer, result.ptr);
}

// Without a sender the event is dropped, not queued. Before Init that is the case unless
// SetServices gave one.
void ByteBrewController::Send(std::string name, Parameters parameters) {
    if (!_sender) return;
    _sender->Send(AnalyticsEvent{SERVICE_NAME, std::move(name), std::move(parameters)});
}

// Looks the user up on each call, so events follow a profile that is loaded or replaced later.
// With no controller or no user it returns a default profile, which is static so that the
// reference stays valid.
const User& ByteBrewController::Profile() const {
    static const User DEFAULTS;
    if (_userController) {
        if (const User* user = _userController->GetUser()) return *user;
    }
    return DEFAULTS;
}

}  // namespace ringfort
