#pragma once

#include "engine/core/Subscription.h"

#include <functional>
#include <type_traits>

#if __has_include("game/economy/RunUpgradeElementUI.h")
#include "game/economy/RunUpgradeElementUI.h"
#define RINGFORT_HAS_RUN_UPGRADE_HOOK 1
#elif __has_include("game/battle_ui/RunUpgradeElementUI.h")
#include "game/battle_ui/RunUpgradeElementUI.h"
#define RINGFORT_HAS_RUN_UPGRADE_HOOK 1
#endif

struct WorkshopUpgradeData;

namespace ringfort {

/// Connects a listener to the in-run upgrade hook of the upgrade page, whatever form its record
/// argument takes; an empty subscription while the page is not part of the build.
class CharacterUpgradeHook {
public:
    using Listener = std::function<void(const WorkshopUpgradeData&, int)>;

    /// Subscribes listener; it is called with the bought upgrade's record and its new level.
    static Subscription Subscribe(Listener listener) {
#ifdef RINGFORT_HAS_RUN_UPGRADE_HOOK
        return RunUpgradeElementUI::OnRunUpgradeElementUpgraded.Subscribe(
            [listener = std::move(listener)](const auto& data, int level) {
                if constexpr (std::is_pointer_v<std::decay_t<decltype(data)>>) {
                    if (data) listener(*data, level);
                } else {
                    listener(data, level);
                }
            });
#else
        (void)listener;
        return {};
#endif
    }
};

}  // namespace ringfort
