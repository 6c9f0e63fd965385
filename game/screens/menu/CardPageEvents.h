#pragma once

#include "engine/core/Hook.h"

namespace ringfort {

/// The cards page's shortage hook, declared with the menu's tab bar that hears it; the cards
/// page (CardPageUI) offers it under the same name.
struct CardPageEvents {
    /// Raised when the player cannot pay a draw or a slot; the menu's tab bar opens the store.
    static inline thread_local Hook<> NotEnoughGem;
};

}  // namespace ringfort
