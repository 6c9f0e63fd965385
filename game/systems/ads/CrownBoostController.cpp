/*
 * Feeds the server time into Tick every frame and takes the seconds that passed off the boost time
 * stored in the user profile. The last accepted server time is the only state kept between ticks.
 */
#include "game/systems/ads/CrownBoostController.h"

#include "game/systems/online/TimeController.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/rules/store/CrownBoost.h"
#include "game/systems/registry/ControllerManager.h"

namespace ringfort {

void CrownBoostController::SetSources(TimeController* time, UserController* users) {
    _timeController = time;
    _userController = users;
}

void CrownBoostController::Start() {
    if (auto* registry = ControllerManager::Instance) {
        if (!_timeController) _timeController = registry->TimeController;
        if (!_userController) _userController = registry->UserController;
    }
}

void CrownBoostController::Update() {
    if (_timeController) Tick(_timeController->GetServerTime());
}

void CrownBoostController::Tick(int serverNow) {
    // An unknown time or a missing user leaves the baseline alone, so the gap is caught up later:
    // 100, -1, 105 gives 5 elapsed seconds.
    if (serverNow < 0 || !_userController) return;
    User* user = _userController->GetUser();
    if (!user) return;
    // The first reading, or one that went back, just sets a new baseline. From 100 to 90 nothing
    // is taken off; 93 after that takes 3.
    if (_lastServerTime < 0 || serverNow < _lastServerTime) {
        _lastServerTime = serverNow;
        return;
    }
    int elapsed = serverNow - _lastServerTime;
    if (elapsed == 0) return;
    _lastServerTime = serverNow;
    int before = user->CrownMultiplierRemainingTime;
    user->CrownMultiplierRemainingTime = CrownBoost::RunDown(before, elapsed);
    if (user->CrownMultiplierRemainingTime != before) BoostChanged.Raise(user->CrownMultiplierRemainingTime);
}

}  // namespace ringfort
