#include "game/ui/PopupTemplates.h"

#include "game/battle_ui/EndGamePopup.h"
#include "game/battle_ui/ResumePopup.h"
#include "game/ui/NetworkRequestPopup.h"
#include "game/ui/PWPopupController.h"
#include "game/ui/PopupController.h"
#include "game/ui/WarningUI.h"

namespace ringfort {

void PopupTemplates::RegisterDefaults(PopupController& controller) {
    controller.SetTemplate(PWPopupController::WARNING_TEMPLATE, &WarningUI::Build);
    controller.SetTemplate("NetworkRequestPopup", &NetworkRequestPopup::Build);
    controller.SetTemplate("EndGamePopup", &EndGamePopup::Build);
    controller.SetTemplate("ResumePopup", &ResumePopup::Build);
}

}  // namespace ringfort
