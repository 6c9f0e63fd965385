#include "game/shell/PopupTemplates.h"

#include "game/screens/battle/EndGamePopup.h"
#include "game/screens/battle/ResumePopup.h"
#include "game/screens/online/CloudSaveFoundPopup.h"
#include "game/screens/online/CloudSavePopup.h"
#include "game/screens/online/CloudSaveWarningPopup.h"
#include "game/screens/online/NicknamePopup.h"
#include "game/screens/online/NoConnectionPopup.h"
#include "game/screens/online/TournamentClaimPopup.h"
#include "game/screens/online/TournamentJoinPopup.h"
#include "game/screens/online/TournamentPopup.h"
#include "game/screens/saves/BackupsPopup.h"
#include "game/screens/saves/SaveExportPopup.h"
#include "game/screens/saves/SaveImportPopup.h"
#include "game/screens/settings/MenuSettingsPopup.h"
#include "game/screens/settings/RateUsPopup.h"
#include "game/screens/statistics/StatisticsPopup.h"
#include "game/screens/widgets/NetworkRequestPopup.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/menu/OfflineEarningsPopup.h"
#include "game/screens/menu/TutorialRewardPopup.h"
#include "game/screens/widgets/WarningUI.h"
#include "game/screens/store/CrownMultiplierPopup.h"
#include "game/screens/store/EventJoinPopup.h"
#include "game/screens/store/EventsAreaPopup.h"
#include "game/screens/online/TournamentJoinPopup.h"
#include "game/screens/online/TournamentPopup.h"
#include "game/screens/settings/MenuSettingsPopup.h"
#include "game/screens/widgets/NetworkRequestPopup.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/menu/TutorialRewardPopup.h"
#include "game/screens/widgets/WarningUI.h"

namespace ringfort {

void PopupTemplates::RegisterDefaults(PopupController& controller) {
    controller.SetTemplate(PWPopupController::WARNING_TEMPLATE, &WarningUI::Build);
    controller.SetTemplate("NetworkRequestPopup", &NetworkRequestPopup::Build);
    controller.SetTemplate("EndGamePopup", &EndGamePopup::Build);
    controller.SetTemplate("ResumePopup", &ResumePopup::Build);
    controller.SetTemplate("MenuSettingsPopup", &MenuSettingsPopup::BuildTemplate);
    controller.SetTemplate("RateUsPopup", &RateUsPopup::BuildTemplate);
    controller.SetTemplate("SaveExportPopup", &SaveExportPopup::BuildTemplate);
    controller.SetTemplate("SaveImportPopup", &SaveImportPopup::BuildTemplate);
    controller.SetTemplate("BackupsPopup", &BackupsPopup::BuildTemplate);
    controller.SetTemplate("CloudSavePopup", &CloudSavePopup::BuildTemplate);
    controller.SetTemplate("CloudSaveFoundPopup", &CloudSaveFoundPopup::BuildTemplate);
    controller.SetTemplate("CloudSaveWarningPopup", &CloudSaveWarningPopup::BuildTemplate);
    controller.SetTemplate("NicknamePopup", &NicknamePopup::BuildTemplate);
    controller.SetTemplate("NoConnectionPopup", &NoConnectionPopup::BuildTemplate);
    controller.SetTemplate("TutorialRewardPopup", &TutorialRewardPopup::BuildTemplate);
    controller.SetTemplate("TournamentJoinPopup", &TournamentJoinPopup::BuildTemplate);
    controller.SetTemplate("TournamentPopup", &TournamentPopup::BuildTemplate);
    controller.SetTemplate("TournamentClaimPopup", &TournamentClaimPopup::BuildTemplate);
    controller.SetTemplate("CrownMultiplierPopup", &CrownMultiplierPopup::BuildTemplate);
    controller.SetTemplate("EventJoinPopup", &EventJoinPopup::BuildTemplate);
    controller.SetTemplate("EventsAreaPopup", &EventsAreaPopup::BuildTemplate);
    controller.SetTemplate("OfflineEarningsPopup", &OfflineEarningsPopup::BuildTemplate);
    controller.SetTemplate(StatisticsPopup::TEMPLATE_NAME, &StatisticsPopup::BuildTemplate);
}

}  // namespace ringfort
