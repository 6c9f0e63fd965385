#pragma once

namespace ringfort {

struct GameContext;
class PopupController;

/// The templates of every popup the game opens by name. The shell registers them on the
/// registry's popup controller, which sits below the screens that own the popups.
class PopupTemplates {
public:
    /// Registers the toast, the network overlay, and the battle, menu and account popups; the
    /// popups work with the context's controllers.
    static void RegisterDefaults(PopupController& controller, const GameContext& context);
};

}  // namespace ringfort
