#pragma once

#include "engine/core/Hook.h"

namespace ringfort {

/// The battle settings' end-of-run hook, declared with the spawner that hears it; the settings
/// popup offers it under the same name.
struct BattleSettingsEvents {
    /// Raised when the player chose to end the run.
    static inline thread_local Hook<> EndRoundButtonClicked;
};

}  // namespace ringfort
