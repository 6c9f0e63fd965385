#pragma once

namespace ringfort {

class PopupController;

/// The templates of the popups the framework itself ships, by name.
class PopupTemplates {
public:
    /// Registers the toast, the network overlay and the end-of-run and resume popups.
    static void RegisterDefaults(PopupController& controller);
};

}  // namespace ringfort
