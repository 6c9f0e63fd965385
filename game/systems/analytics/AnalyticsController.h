#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Subscription.h"

namespace ringfort {

class AccountService;

/// Starts analytics, authentication and remote configuration. Start-up calls
/// InitializeFirebase once.
class AnalyticsController : public Component {
public:
    /// Raised when the signed-in state changes, with whether a player is signed in.
    static inline thread_local Hook<bool> FirebaseAuthStateChanged;
    /// Whether the accounts service has a signed-in player.
    static inline thread_local bool IsFirebaseUserLoggedIn = false;

    /// Follows the accounts service's signed-in state (and takes it over now).
    void SetAccounts(AccountService* accounts);

    /// Starts the analytics services and follows the program's accounts service; called once by
    /// start-up.
    void InitializeFirebase();
    bool IsFirebaseInitialized() const { return _initialized; }

    void OnDestroy() override;

private:
    void OnAccountStateChanged(bool isSignedIn);

    bool _initialized = false;
    AccountService* _accounts = nullptr;
    Subscription _accountChanged;
};

}  // namespace ringfort
