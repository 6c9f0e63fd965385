#pragma once

#include "engine/core/Component.h"

namespace ringfort {

class OfflineEarningsController;
class PWPopupController;

/// Opens the time-away popup on the menu once a payment waits for it and no other popup shows,
/// so it neither replaces the resume offer nor is lost while a battle runs.
class OfflineEarningsNotice : public Component {
public:
    /// Name of the popup's template.
    static constexpr const char* TEMPLATE = "OfflineEarningsPopup";

    /// The payments and popups to use (unset ones: the registry's).
    void SetSources(OfflineEarningsController* earnings, PWPopupController* popups);

    void Start() override;
    void Update() override;

private:
    OfflineEarningsController* _earnings = nullptr;
    PWPopupController* _popups = nullptr;
};

}  // namespace ringfort
