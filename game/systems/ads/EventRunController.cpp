/*
 * Settles an event run when the battle reaches EndGame. The subscription made in Awake leads to
 * OnRunEnded, which has EventRules record the wave, adds the payout to the user's balances, saves
 * and then announces it. A negative EventRunType in the profile marks a run without an event,
 * which is left alone.
 */
#include "game/systems/ads/EventRunController.h"

#include "game/systems/battle/GameController.h"
#include "game/rules/battle/GameState.h"
#include "game/systems/battle/LevelController.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

namespace ringfort {

void EventRunController::SetSources(UserController* users, const GameResources* resources) {
    _userController = users;
    _resources = resources;
}

void EventRunController::Awake() {
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
}

void EventRunController::Start() {
    auto* registry = ControllerManager::Instance;
    if (!registry) return;
    if (!_userController) _userController = registry->UserController;
    if (!_resources) _resources = registry->GameResources;
}

void EventRunController::OnStateChanged(GameState state) {
    if (state == GameState::EndGame) OnRunEnded(LevelController ? LevelController->CurrentWave() : 0);
}

void EventRunController::OnRunEnded(int waveReached) {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user || user->EventRunType < 0) return;
    auto type = static_cast<EventTypeEnum>(user->EventRunType);
    // Cleared before anything is paid, so a second call for the same run stops at the check above.
    user->EventRunType = -1;
    const EventData* data = _resources ? _resources->GetEventData(type) : nullptr;
    int maxLevel = data ? data->MaxLevel : 0;
    EventPayout payout = EventRules::RecordRun(*user, type, waveReached, maxLevel);
    // The setters take the new total, not the gain: 40 gems and a payout of 5 give SetGem(45).
    if (payout.Gems > 0) _userController->SetGem(user->Gem + payout.Gems);
    if (payout.Crowns > 0) _userController->SetCrown(user->Crown + BigNumber(static_cast<double>(payout.Crowns)));
    _userController->SaveUser();
    // Raised after the save, and also when the payout is zero.
    EventRewardsPaid.Raise(payout);
}

}  // namespace ringfort
