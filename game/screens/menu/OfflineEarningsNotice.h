#pragma once

#include "engine/core/Component.h"

namespace ringfort {

struct GameContext;
class Node;
class OfflineEarningsController;
class PWPopupController;

/// Opens the time-away popup on the menu once a payment waits for it and no other popup shows,
/// so it neither replaces the resume offer nor is lost while a battle runs.
class OfflineEarningsNotice : public Component {
public:
    /// Name of the popup's template.
    static constexpr const char* TEMPLATE = "OfflineEarningsPopup";

    /// The notice on node, over the context's payments and popups.
    static OfflineEarningsNotice& Build(Node& node, const GameContext& context);

    void Update() override;

private:
    OfflineEarningsController* _earnings = nullptr;
    PWPopupController* _popups = nullptr;
};

}  // namespace ringfort
