/*
 * Links each popup name to the function that builds it. Registering stores the function and builds
 * nothing; PopupController looks the name up when a popup is asked for and passes the function a
 * new root node. For popups opened through OpenNow, the function must put a Popup component on
 * that root, or the node is destroyed again. Names are compared exactly, so one that is changed
 * here must be changed at its callers too.
 */
#include "game/ui/PopupTemplates.h"

#include "game/battle_ui/EndGamePopup.h"
#include "game/battle_ui/ResumePopup.h"
#include "game/online/CloudSaveFoundPopup.h"
#include "game/online/CloudSavePopup.h"
#include "game/online/CloudSaveWarningPopup.h"
#include "game/online/NicknamePopup.h"
#include "game/online/NoConnectionPopup.h"
#include "game/online/TournamentClaimPopup.h"
#include "game/online/TournamentJoinPopup.h"
#include "game/online/TournamentPopup.h"
#include "game/ui/MenuSettingsPopup.h"
#include "game/ui/NetworkRequestPopup.h"
#include "game/ui/PWPopupController.h"
#include "game/ui/PopupController.h"
#include "game/ui/TutorialRewardPopup.h"
#include "game/ui/WarningUI.h"

namespace ringfort {

// Call it before the first popup is requested, as a name not yet registered opens nothing.
void PopupTemplates::RegisterDefaults(PopupController& controller) {
    controller.SetTemplate(PWPopupController::WARNING_TEMPLATE, &WarningUI::Build);
    // ShowNetworkRequestPopup looks for this exact name and expects a NetworkRequestPopup
    // component on the root.
    controller.SetTemplate("NetworkRequestPopup", &NetworkRequestPopup::Build);
    controller.SetTemplate("EndGamePopup", &EndGamePopup::Build);
    controller.SetTemplate("ResumePopup", &ResumePopup::Build);
    controller.SetTemplate("MenuSettingsPopup", &MenuSettingsPopup::BuildTemplate);
    controller.SetTemplate("CloudSavePopup", &CloudSavePopup::BuildTemplate);
    controller.SetTemplate("CloudSaveFoundPopup", &CloudSaveFoundPopup::BuildTemplate);
    controller.SetTemplate("CloudSaveWarningPopup", &CloudSaveWarningPopup::BuildTemplate);
    controller.SetTemplate("NicknamePopup", &NicknamePopup::BuildTemplate);
    controller.SetTemplate("NoConnectionPopup", &NoConnectionPopup::BuildTemplate);
    controller.SetTemplate("TutorialRewardPopup", &TutorialRewardPopup::BuildTemplate);
    controller.SetTemplate("TournamentJoinPopup", &TournamentJoinPopup::BuildTemplate);
    controller.SetTemplate("TournamentPopup", &TournamentPopup::BuildTemplate);
    controller.SetTemplate("TournamentClaimPopup", &TournamentClaimPopup::BuildTemplate);
}

}  // namespace ringfort
