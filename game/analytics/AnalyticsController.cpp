/*
 * Follows the account service's sign-in state and passes it on through a static hook. Initialising
 * attaches the shared service; each change then updates the flag before the hook is raised.
 */
#include "game/analytics/AnalyticsController.h"

#include "game/shell/ControllerManager.h"
#include "services/AccountService.h"

namespace ringfort {

void AnalyticsController::InitializeFirebase() {
    _initialized = true;
    // Start-up calls this once the profile is loaded, so a remembered session can sync it.
    SetAccounts(ControllerManager::SharedAccounts);
}

void AnalyticsController::SetAccounts(AccountService* accounts) {
    // Drops the former service's subscription and state first, so calling this again, or with
    // null, leaves nothing behind.
    _accountChanged.Reset();
    IsFirebaseUserLoggedIn = false;
    if (!accounts) return;
    _accountChanged = accounts->StateChanged.Subscribe([this](bool in) { OnAccountStateChanged(in); });
    // A player who is already signed in is reported at once, without waiting for a change.
    if (accounts->CurrentUser()) OnAccountStateChanged(true);
}

void AnalyticsController::OnAccountStateChanged(bool isSignedIn) {
    IsFirebaseUserLoggedIn = isSignedIn;
    FirebaseAuthStateChanged.Raise(isSignedIn);
}

void AnalyticsController::OnDestroy() {
    _accountChanged.Reset();
    IsFirebaseUserLoggedIn = false;
}

}  // namespace ringfort
