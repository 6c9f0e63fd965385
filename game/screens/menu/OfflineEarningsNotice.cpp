#include "game/screens/menu/OfflineEarningsNotice.h"

#include "game/screens/menu/OfflineEarningsPopup.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/systems/economy/OfflineEarningsController.h"
#include "game/systems/registry/ControllerManager.h"

namespace ringfort {

void OfflineEarningsNotice::SetSources(OfflineEarningsController* earnings, PWPopupController* popups) {
    _earnings = earnings;
    _popups = popups;
}

void OfflineEarningsNotice::Start() {
    if (auto* registry = ControllerManager::Instance) {
        if (!_earnings) _earnings = registry->OfflineEarningsController;
        if (!_popups) _popups = registry->PopupController;
    }
}

void OfflineEarningsNotice::Update() {
    if (!_earnings || !_popups || !_earnings->PendingReport() || _popups->IsPopupActive()) return;
    if (!_popups->HasTemplate(TEMPLATE)) return;
    OfflineEarningsResult result = *_earnings->TakeReport();
    _popups->ShowPopup<OfflineEarningsPopup>(TEMPLATE, [result](OfflineEarningsPopup& popup) { popup.Result = result; });
}

}  // namespace ringfort
