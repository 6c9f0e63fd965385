#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace ringfort {

/// Starts analytics, authentication and remote configuration. Start-up calls
/// InitializeFirebase once.
class AnalyticsController : public Component {
public:
    /// Raised when the signed-in state changes, with whether a player is signed in.
    static inline Hook<bool> FirebaseAuthStateChanged;

    /// Starts the analytics services; called once by start-up.
    void InitializeFirebase();
    bool IsFirebaseInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace ringfort
