/*
 * Measures play sessions and writes them into the user's profile. Init fills in missing
 * controllers, settles the registration time and opens the first session; from then on
 * OnApplicationFocus closes and reopens sessions. Times come from two clocks: Now gives calendar
 * seconds for registration and retention, while Time::RealtimeSinceStartup measures a session's
 * length. EndSession does the totals and the save, and _isSessionOpen keeps it from counting a
 * session twice.
 */
#include "game/systems/session/SessionController.h"

#include "engine/core/Time.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace ringfort {

void SessionController::SetControllers(UserController* userController, ByteBrewController* byteBrewController) {
    _userController = userController;
    _byteBrewController = byteBrewController;
}

void SessionController::SetClock(std::function<std::int64_t()> clock) { _clock = std::move(clock); }

void SessionController::Init() {
    TakeControllers();
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (user) {
        int now = Now();
        if (user->RegisterTime == -1) user->RegisterTime = now;
        // Whole days since registration, not calendar dates: 90000 seconds give 90000 / 86400 = 1
        // and send OpenD1. The subtraction is done in 64 bits because two int times can lie
        // further apart than an int holds.
        std::int64_t retentionDay = (std::int64_t{now} - user->RegisterTime) / SECONDS_PER_DAY;
        if (_byteBrewController && retentionDay == 0) _byteBrewController->SendCustomEvent("OpenD0");
        if (_byteBrewController && retentionDay == 1) _byteBrewController->SendCustomEvent("OpenD1");
    }
    OpenSession();
    _isFollowingFocus = true;
}

int SessionController::OpenSessionSeconds() const {
    if (!_isSessionOpen) return 0;
    double seconds = std::floor(Time::RealtimeSinceStartup() - _sessionStartTime);
    // Clamped before the cast, because converting a double outside int's range is undefined.
    return static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void SessionController::EndSession() {
    if (!_isSessionOpen) return;
    // Read before the flag is cleared, as OpenSessionSeconds returns 0 once no session is open.
    int length = OpenSessionSeconds();
    _isSessionOpen = false;
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    int sessionCount = User::NextCount(user->SessionCount);
    if (_byteBrewController) _byteBrewController->SendSessionLengthEvent(length, sessionCount);
    user->SessionCount = sessionCount;
    // Summed in 64 bits and capped: 2147483600 + 100 would pass the int limit, so 2147483647 is
    // stored.
    user->TotalPlaySeconds = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{user->TotalPlaySeconds} + length, std::numeric_limits<int>::max()));
    _userController->SaveUser();
}

void SessionController::OnApplicationFocus(bool focused) {
    if (!_isFollowingFocus) return;
    if (focused) {
        OpenSession();
        AppPaused.Raise(false);
    } else {
        EndSession();
        AppPaused.Raise(true);
    }
}

void SessionController::OnDestroy() {
    // Cleared first, so a focus change arriving later cannot open a new session.
    _isFollowingFocus = false;
    EndSession();
}

int SessionController::ToProfileTime(std::int64_t unixSeconds) {
    if (unixSeconds < std::numeric_limits<int>::min() || unixSeconds > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::min();
    return static_cast<int>(unixSeconds);
}

void SessionController::TakeControllers() {
    if (!ControllerManager::Instance) return;
    // Empty slots alone are filled, so controllers given through SetControllers before Init stay
    // in use.
    if (!_userController) _userController = ControllerManager::Instance->UserController;
    if (!_byteBrewController) _byteBrewController = ControllerManager::Instance->ByteBrewController;
}

void SessionController::OpenSession() {
    _sessionStartTime = Time::RealtimeSinceStartup();
    _isSessionOpen = true;
}

int SessionController::Now() const {
    if (_clock) return ToProfileTime(_clock());
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return ToProfileTime(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace ringfort
