/*
 * Turns the run's growing crown count into per-frame income for the player's profile. Update
 * watches the battle and hands the frame's seconds and the current count to Record, which credits
 * the difference from the previous count. That remembered count is the shared state, and it also
 * follows the run while no battle is being played.
 */
#include "game/systems/battle/BattleIncomeRecorder.h"

#include "engine/core/Time.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

namespace ringfort {

void BattleIncomeRecorder::SetSources(GameController* game, UserController* users, const GameResources* resources) {
    _gameController = game;
    _userController = users;
    _gameResources = resources;
}

void BattleIncomeRecorder::Start() {
    // Only sources still null are looked up, so those given through SetSources before Start are
    // kept.
    if (!_gameController) _gameController = GameController::Instance;
    if (auto* registry = ControllerManager::Instance) {
        if (!_userController) _userController = registry->UserController;
        if (!_gameResources) _gameResources = registry->GameResources;
    }
}

void BattleIncomeRecorder::Update() {
    if (!_gameController || !_gameController->RunController) return;
    const BigNumber& crowns = _gameController->RunController->EarnedCrown;
    if (!_gameController->IsPlaying()) {
        // Paused or over: no battle time passes, and nothing counted now is battle income.
        _lastCrowns = crowns;
        _hasLastCrowns = true;
        return;
    }
    float speed = _gameController->EconomyController ? _gameController->EconomyController->GameSpeed : 1.0f;
    Record(Time::DeltaTime() * static_cast<double>(speed), crowns);
}

// With 100 remembered, a count of 130 earns 30. A count that fell, say from 130 to 0, earns
// nothing and becomes the new starting point.
void BattleIncomeRecorder::Record(double battleSeconds, const BigNumber& runCrowns) {
    // The first frame only learns where the run's count stands: a resumed run's crowns were earned before.
    BigNumber earned = _hasLastCrowns && runCrowns > _lastCrowns ? runCrowns - _lastCrowns : BigNumber(0);
    _lastCrowns = runCrowns;
    _hasLastCrowns = true;
    // The count is remembered before this exit, so crowns seen without a profile or rule are not
    // credited in a later frame.
    if (!_userController || !_gameResources) return;
    _userController->GetUser()->OfflineEarnings.AddBattle(earned, battleSeconds,
                                                          _gameResources->OfflineEarnings.RecentBattleMinutes);
}

}  // namespace ringfort
