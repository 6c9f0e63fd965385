#include "game/systems/economy/OfflineEarningsController.h"

#include "engine/core/Time.h"
#include "game/rules/online/BackendEndpoint.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/online/TimeController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

#include <cmath>
#include <utility>

namespace ringfort {

void OfflineEarningsController::SetSources(TimeController* time, UserController* users, const GameResources* resources,
                                           bool useDeviceClock) {
    _timeController = time;
    _userController = users;
    _gameResources = resources;
    _useDeviceClock = useDeviceClock;
}

void OfflineEarningsController::Start() {
    if (auto* registry = ControllerManager::Instance) {
        if (!_timeController) _timeController = registry->TimeController;
        if (!_userController) _userController = registry->UserController;
        if (!_gameResources) _gameResources = registry->GameResources;
    }
    // Without a backend no server time ever comes; the device clock is then the only clock, as
    // it is for the embedded backend's own answers.
    if (BackendEndpoint::Main().IsOffline()) _useDeviceClock = true;
}

int OfflineEarningsController::Now() const {
    if (_useDeviceClock) return Util::GetUTCNow();
    return _timeController ? _timeController->GetServerTime() : -1;
}

void OfflineEarningsController::Update() {
    int now = Now();
    if (now < 0 || !_userController) return;
    if (!_settled) {
        // The return began when this process started, however late the time answer came.
        int running = static_cast<int>(std::floor(Time::RealtimeSinceStartup()));
        Settle(now - running, now);
        return;
    }
    _userController->GetUser()->OfflineEarnings.SeeTime(now);
}

void OfflineEarningsController::Settle(int returnTime, int now) {
    if (_settled || !_userController || !_gameResources) return;
    _settled = true;
    User& user = *_userController->GetUser();
    const OfflineEarningsData& rule = _gameResources->OfflineEarnings;
    OfflineEarningsResult result = OfflineEarnings::Settle(rule, user.OfflineEarnings, returnTime,
                                                           OfflineEarnings::CapSeconds(rule, user, *_gameResources));
    user.OfflineEarnings.SeeTime(now);
    if (result.Crowns <= BigNumber(0)) return;
    user.TotalCrownEarned += result.Crowns;
    _userController->SetCrown(user.Crown + result.Crowns);
    // The crowns and the stamp reach the disk together, so no restart pays this absence again.
    _userController->SaveUser();
    _pending = result;
    EarningsPaid.Raise(result);
}

std::optional<OfflineEarningsResult> OfflineEarningsController::TakeReport() {
    return std::exchange(_pending, std::nullopt);
}

}  // namespace ringfort
