#pragma once

#include "engine/core/Hook.h"

namespace ringfort {

struct WorkshopUpgradeData;

/// The in-run upgrade hook, declared with the battle that hears it; the upgrade line on the
/// battle screen (RunUpgradeElementUI) offers it under the same name.
struct RunUpgradeEvents {
    /// Raised with the upgrade's record and its new run level when a level is bought.
    static inline thread_local Hook<const WorkshopUpgradeData&, int> OnRunUpgradeElementUpgraded;
};

}  // namespace ringfort
