#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace ringfort {

/// Opens the game's dialogs and short messages. Each show operation records its request; the
/// dialogs themselves are built by the popup framework.
class PWPopupController : public Component {
public:
    /// The end-of-run dialog.
    void ShowEndGamePopup();
    /// The rating dialog.
    void ShowRateUsPopup();
    /// A short message toast.
    void ShowWarning(const std::string& message);

    /// The show requests made so far, oldest first (for breadcrumbs and tests).
    const std::vector<std::string>& Requests() const { return _requests; }

private:
    std::vector<std::string> _requests;
};

}  // namespace ringfort
