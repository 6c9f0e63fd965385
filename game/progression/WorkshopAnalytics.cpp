/*
 * Turns a bought workshop level into analytics events. Each event goes first to the ByteBrew
 * controller, if that class has the send operations and an instance is set. Otherwise the event is
 * built here from the profile and passed to a sender: the one given to SetSender, or a JSON-lines
 * sink made on first need. A sender set by SetSender bypasses the controller altogether.
 */
#include "game/progression/WorkshopAnalytics.h"

#include "game/analytics/ByteBrewController.h"
#include "game/economy/EnumNames.h"
#include "game/economy/GameUtilities.h"
#include "game/economy/WorkshopUpgradeData.h"
#include "game/profile/User.h"
#include "game/profile/UserController.h"
#include "game/shell/ControllerManager.h"
#include "services/AnalyticsSender.h"
#include "services/BuildSettings.h"
#include "services/JsonLinesAnalyticsSink.h"

#include <utility>

namespace ringfort {

namespace {

constexpr const char* SERVICE_NAME = "ByteBrew";

// The ByteBrew controller gains the workshop's send operations separately; while it lacks them
// the events are written by this reporter itself.
template <class Sender>
constexpr bool HAS_WORKSHOP_EVENTS = requires(Sender& sender, const std::string& name) {
    // Both calls must compile for the constant to be true; a controller with just one of them is
    // treated as having neither, so the two events take the same route.
    sender.SendWorkshopUpgradeEvent(name, 1);
    sender.SendCharacterObtainedEvent(name, 1, 1);
};

// Returns true when the controller took the event; false tells the caller to write it itself. The
// if constexpr sits in a template so that the call is not compiled for a controller type that
// lacks the operation.
template <class Sender>
bool SendWorkshopUpgradeThrough(Sender* sender, const std::string& upgrade, int level) {
    if constexpr (HAS_WORKSHOP_EVENTS<Sender>) {
        if (sender) sender->SendWorkshopUpgradeEvent(upgrade, level);
        return sender != nullptr;
    }
    return false;
}

template <class Sender>
bool SendCharacterObtainedThrough(Sender* sender, const std::string& name, int count, int highestWave) {
    if constexpr (HAS_WORKSHOP_EVENTS<Sender>) {
        if (sender) sender->SendCharacterObtainedEvent(name, count, highestWave);
        return sender != nullptr;
    }
    return false;
}

}  // namespace

WorkshopAnalytics::WorkshopAnalytics() {
    if (auto* registry = ControllerManager::Instance) {
        _userController = registry->UserController;
        _byteBrewController = registry->ByteBrewController;
    }
}

// Defaulted here and not in the header, where AnalyticsSender is merely declared: deleting the
// owned sender needs the complete type.
WorkshopAnalytics::~WorkshopAnalytics() = default;

void WorkshopAnalytics::SetControllers(UserController* userController, ByteBrewController* byteBrewController) {
    _userController = userController;
    _byteBrewController = byteBrewController;
}

bool WorkshopAnalytics::IsQuantityUpgrade(const WorkshopUpgradeData& data) {
    // A negative unit id means that the upgrade does not add units.
    return GameUtilities::GetQuantityUpgradeUnitId(data.WorkshopUpgrade) >= 0;
}

// The upgrade's enum name serves as the character name and the new level as the count, so reaching
// level 3 of a quantity upgrade reports Count 3.
void WorkshopAnalytics::OnWorkshopUpgradeElementUpgraded(const WorkshopUpgradeData& data, int level) {
    std::string name(EnumName(data.WorkshopUpgrade));
    SendWorkshopUpgradeEvent(name, level);
    if (IsQuantityUpgrade(data)) SendCharacterObtainedEvent(name, level, HighestWave());
}

int WorkshopAnalytics::HighestWave() const {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    // Takes the last entry of the list, not its maximum; no profile or an empty list gives 0.
    return user && !user->HighestWaves.empty() ? user->HighestWaves.back() : 0;
}

AnalyticsSender* WorkshopAnalytics::Sender() {
    if (_sender) return _sender;
    // Created once and then reused, so no sink exists until an event has to be written here.
    if (!_ownedSender)
        _ownedSender = std::make_unique<JsonLinesAnalyticsSink>(BuildSettings::PlayerDataFolder() /
                                                                JsonLinesAnalyticsSink::FILE_NAME);
    return _ownedSender.get();
}

void WorkshopAnalytics::SendWorkshopUpgradeEvent(const std::string& workshopUpgrade, int level) {
    if (!_sender && SendWorkshopUpgradeThrough(_byteBrewController, workshopUpgrade, level)) return;
    const User* user = _userController ? _userController->GetUser() : nullptr;
    // The parameters below come from the profile, so without a user the event is dropped, before
    // Sender() can create the sink.
    if (!user) return;
    Sender()->Send(AnalyticsEvent{SERVICE_NAME, "WorkshopUpgrade",
                                  {{"WorkshopUpgrade", workshopUpgrade},
                                   {"Level", ByteBrewController::ToText(level)},
                                   {"CurrentTier", ByteBrewController::ToText(user->CurrentTier)},
                                   {"HighestTier", ByteBrewController::ToText(user->HighestTier)},
                                   {"Crown", ByteBrewController::ToText(user->Crown)}}});
}

void WorkshopAnalytics::SendCharacterObtainedEvent(const std::string& characterName, int count, int highestWave) {
    // Same route as the upgrade event: controller first unless a sender was set, then the
    // profile-based event.
    if (!_sender && SendCharacterObtainedThrough(_byteBrewController, characterName, count, highestWave)) return;
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    Sender()->Send(AnalyticsEvent{SERVICE_NAME, "CharacterObtained",
                                  {{"CharacterName", characterName},
                                   {"Count", ByteBrewController::ToText(count)},
                                   {"HighestWave", ByteBrewController::ToText(highestWave)},
                                   {"CurrentTier", ByteBrewController::ToText(user->CurrentTier)},
                                   {"HighestTier", ByteBrewController::ToText(user->HighestTier)},
                                   {"Crown", ByteBrewController::ToText(user->Crown)},
                                   {"TotalCrownEarned", ByteBrewController::ToText(user->TotalCrownEarned)}}});
}

}  // namespace ringfort
