/*
 * Fills a popup controller with its default templates, each a name paired with a function that
 * builds the popup under a given node. Registration builds no popup; it only stores how to make
 * one. Builders that take just a node are passed directly, while those that also need the game's
 * controllers go through WithContext, which turns them into the same one-argument shape.
 */
#include "game/shell/PopupTemplates.h"

#include "game/systems/registry/GameContext.h"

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

namespace ringfort {

namespace {

// A template whose popup is built with the controllers of the context.
PopupTemplate WithContext(void (*build)(Node&, const GameContext&), const GameContext& context) {
    // The context is captured by value, so the template stays usable after the caller's context is
    // gone, even if that was a temporary. The copy is made at registration: a field filled in the
    // original afterwards is not seen here. Controllers the context points to are not copied and
    // must outlive the template.
    return [build, context](Node& root) { build(root, context); };
}

}  // namespace

void PopupTemplates::RegisterDefaults(PopupController& controller, const GameContext& context) {
    // The name comes from the popup controller's own constant, so registration and the code using
    // that constant cannot drift apart.
    controller.SetTemplate(PWPopupController::WARNING_TEMPLATE, &WarningUI::Build);
    controller.SetTemplate("NetworkRequestPopup", &NetworkRequestPopup::Build);
    // The wrapper accepts only a static builder that returns void and takes a node and a context;
    // one with another signature does not compile here. The method's name is free, which is why
    // Build and BuildTemplate both fit.
    controller.SetTemplate("EndGamePopup", WithContext(&EndGamePopup::Build, context));
    controller.SetTemplate("ResumePopup", WithContext(&ResumePopup::Build, context));
    controller.SetTemplate("MenuSettingsPopup", WithContext(&MenuSettingsPopup::BuildTemplate, context));
    controller.SetTemplate("RateUsPopup", WithContext(&RateUsPopup::BuildTemplate, context));
    controller.SetTemplate("SaveExportPopup", WithContext(&SaveExportPopup::BuildTemplate, context));
    controller.SetTemplate("SaveImportPopup", WithContext(&SaveImportPopup::BuildTemplate, context));
    controller.SetTemplate("BackupsPopup", WithContext(&BackupsPopup::BuildTemplate, context));
    controller.SetTemplate("CloudSavePopup", WithContext(&CloudSavePopup::BuildTemplate, context));
    // Names written as literals are not checked by the compiler. A popup must be requested with
    // exactly the same spelling, so rename both sides together.
    controller.SetTemplate("CloudSaveFoundPopup", WithContext(&CloudSaveFoundPopup::BuildTemplate, context));
    controller.SetTemplate("CloudSaveWarningPopup", WithContext(&CloudSaveWarningPopup::BuildTemplate, context));
    controller.SetTemplate("NicknamePopup", WithContext(&NicknamePopup::BuildTemplate, context));
    controller.SetTemplate("NoConnectionPopup", WithContext(&NoConnectionPopup::BuildTemplate, context));
    controller.SetTemplate("TutorialRewardPopup", WithContext(&TutorialRewardPopup::BuildTemplate, context));
    controller.SetTemplate("TournamentJoinPopup", WithContext(&TournamentJoinPopup::BuildTemplate, context));
    controller.SetTemplate("TournamentPopup", WithContext(&TournamentPopup::BuildTemplate, context));
    controller.SetTemplate("TournamentClaimPopup", WithContext(&TournamentClaimPopup::BuildTemplate, context));
    controller.SetTemplate("CrownMultiplierPopup", WithContext(&CrownMultiplierPopup::BuildTemplate, context));
    controller.SetTemplate("EventJoinPopup", WithContext(&EventJoinPopup::BuildTemplate, context));
    controller.SetTemplate("EventsAreaPopup", WithContext(&EventsAreaPopup::BuildTemplate, context));
    // Takes no context, so it is registered without the wrapper, like the network request popup.
    controller.SetTemplate("OfflineEarningsPopup", &OfflineEarningsPopup::BuildTemplate);
    // Uses the popup's own constant as the key, so a rename there carries over to this line.
    controller.SetTemplate(StatisticsPopup::TEMPLATE_NAME, WithContext(&StatisticsPopup::BuildTemplate, context));
}

}  // namespace ringfort
