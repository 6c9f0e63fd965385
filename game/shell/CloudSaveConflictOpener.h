#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace ringfort {

class PWPopupController;
struct SyncResponseDTO;

/// Opens the cloud-save choice when an upload finds another save of the account in the cloud.
/// The sync client only reports the conflict; this puts it in front of the player.
class CloudSaveConflictOpener : public Component {
public:
    /// The popup controller it opens the choice with (set when the registry is built).
    void SetPopupController(PWPopupController* popups) { _popupController = popups; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Open(const SyncResponseDTO& answer);

    PWPopupController* _popupController = nullptr;
    Subscription _cloudSaveFound;
};

}  // namespace ringfort
