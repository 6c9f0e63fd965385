#include "game/systems/analytics/AnalyticsController.h"

#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/AccountService.h"

namespace ringfort {

void AnalyticsController::InitializeFirebase() {
    _initialized = true;
    // Start-up calls this once the profile is loaded, so a remembered session can sync it.
    SetAccounts(ControllerManager::SharedAccounts);
}

void AnalyticsController::SetAccounts(AccountService* accounts) {
    _accountChanged.Reset();
    IsFirebaseUserLoggedIn = false;
    _accounts = accounts;
    if (!accounts) return;
    _accountChanged = accounts->StateChanged.Subscribe([this](bool in) { OnAccountStateChanged(in); });
    if (accounts->CurrentUser()) OnAccountStateChanged(true);
}

void AnalyticsController::OnAccountStateChanged(bool isSignedIn) {
    IsFirebaseUserLoggedIn = isSignedIn;
    // The profile carries the account's e-mail, for the account popup.
    auto* registry = ControllerManager::Instance;
    if (registry && registry->UserController && registry->UserController->GetUser()) {
        auto account = _accounts ? _accounts->CurrentUser() : std::nullopt;
        registry->UserController->GetUser()->Email = isSignedIn && account ? account->Email : "";
    }
    FirebaseAuthStateChanged.Raise(isSignedIn);
}

void AnalyticsController::OnDestroy() {
    _accountChanged.Reset();
    IsFirebaseUserLoggedIn = false;
}

}  // namespace ringfort
