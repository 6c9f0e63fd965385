/*
 * Polls for a waiting time-away report and hands it to a popup when the menu is free to show one.
 */
#include "game/screens/menu/OfflineEarningsNotice.h"

#include "game/screens/menu/OfflineEarningsPopup.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/systems/economy/OfflineEarningsController.h"
#include "engine/core/Node.h"
#include "game/systems/registry/GameContext.h"

namespace ringfort {

OfflineEarningsNotice& OfflineEarningsNotice::Build(Node& node, const GameContext& context) {
    auto* notice = node.AddComponent<OfflineEarningsNotice>();
    notice->_earnings = context.OfflineEarnings;
    notice->_popups = context.Popups;
    return *notice;
}

void OfflineEarningsNotice::Update() {
    if (!_earnings || !_popups || !_earnings->PendingReport() || _popups->IsPopupActive()) return;
    // Tested before the report is taken; otherwise a missing template would use up the report with
    // nothing shown.
    if (!_popups->HasTemplate(TEMPLATE)) return;
    // Copied out and captured by value, so the popup's setup does not depend on this call's
    // locals.
    OfflineEarningsResult result = *_earnings->TakeReport();
    _popups->ShowPopup<OfflineEarningsPopup>(TEMPLATE,
                                             [result](OfflineEarningsPopup& popup) { popup.Result = result; });
}

}  // namespace ringfort
