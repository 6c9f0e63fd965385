/*
 * Turns cloud-save conflicts reported by FunctionsController into a popup, listening from Awake
 * until OnDestroy.
 */
#include "game/shell/CloudSaveConflictOpener.h"

#include "game/screens/online/CloudSaveFoundPopup.h"
#include "game/systems/online/FunctionsController.h"
#include "game/screens/widgets/PWPopupController.h"

namespace ringfort {

void CloudSaveConflictOpener::Awake() {
    _cloudSaveFound = FunctionsController::CloudSaveFound.Subscribe([this](const SyncResponseDTO& a) { Open(a); });
}

void CloudSaveConflictOpener::OnDestroy() { _cloudSaveFound.Reset(); }

void CloudSaveConflictOpener::Open(const SyncResponseDTO& answer) {
    // With no popup controller set, the report is dropped; nothing is kept for later.
    if (_popupController) _popupController->ShowCloudSaveFoundPopup(answer);
}

}  // namespace ringfort
