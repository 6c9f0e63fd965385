#pragma once

#include <functional>

namespace ringfort {

/// What the live systems ask of the popup controller, which is built by the screens above them.
class PopupRequests {
public:
    virtual ~PopupRequests() = default;
    /// Opens the end-of-run popup.
    virtual void ShowEndGamePopup(std::function<void()> onComplete = {}) = 0;
    /// Closes the popup showing now, and the backdrop with it when closeDark.
    virtual void CloseActivePopup(bool closeDark, std::function<void()> onComplete = {}) = 0;
};

}  // namespace ringfort
