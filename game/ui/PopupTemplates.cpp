#include "game/ui/PopupTemplates.h"

#include "game/ui/NetworkRequestPopup.h"
#include "game/ui/PWPopupController.h"
#include "game/ui/PopupController.h"
#include "game/ui/WarningUI.h"

namespace ringfort {

void PopupTemplates::RegisterDefaults(PopupController& controller) {
    controller.SetTemplate(PWPopupController::WARNING_TEMPLATE, &WarningUI::Build);
    controller.SetTemplate("NetworkRequestPopup", &NetworkRequestPopup::Build);
}

}  // namespace ringfort
