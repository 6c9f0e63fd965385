/*
 * Builds the menu's battle page and settles what became of the last run. Build wires in the
 * controllers and child widgets, Awake connects the play button, and Init passes the menu
 * controller on to the tier line. Start then takes one of two paths: it offers to resume a saved
 * run, or it records that run as left and considers asking for a rating. Pressing play marks the
 * profile as in a run, counts and reports the run, and opens the battle scene. The profile held by
 * the user controller is the state these steps share.
 */
#include "game/screens/menu/MainPageUI.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/profile/RatingPrompt.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/RunModel.h"
#include "game/rules/profile/User.h"
#include "game/screens/settings/RateUsPopup.h"
#include "game/screens/online/TournamentMenuButtonUI.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/menu/TierPictureView.h"
#include "game/screens/menu/TierUI.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/screens/store/EventsButtonUI.h"
#include "game/screens/statistics/StatisticsButtonUI.h"

#include <algorithm>

namespace ringfort {

MainPageUI& MainPageUI::Build(Node& page, const GameContext& context) {
    auto* main = page.AddComponent<MainPageUI>();
    main->_userController = context.Users;
    main->_byteBrewController = context.ByteBrew;
    main->_popupController = context.Popups;
    main->_scenes = context.Scenes;
    main->TierUI = &TierUI::Build(page, 30.0f, context);
    // The corner radius of 260 is half the 520 side, which turns the panel into a circle.
    Image& ring =
        UiFactory::Panel(page, "ArenaPreview", {0.5f, 0.5f}, {520.0f, 520.0f}, {0.0f, 20.0f}, UiPalette::Panel, 260.0f);
    ring.OutlineWidth = 10.0f;
    ring.OutlineColour = UiPalette::Accent;
    // The arena shows the emblem of the tier the next run is played in.
    Node* emblem = ring.GetNode().CreateChild("ArenaBase");
    emblem->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {260.0f, 260.0f}, {});
    // The picture hangs in the ring but belongs to the tier line, so TierUI has to be built before
    // this point.
    main->TierUI->Picture = emblem->AddComponent<TierPictureView>();
    PressButtonUI& play = PressButtonUI::Build(page, "PlayButton", "PLAY", {0.5f, 0.0f}, {560.0f, 190.0f},
                                               {0.0f, 200.0f}, UiPalette::Accent, UiPalette::ButtonText);
    main->PlayButton = play.GetNode().GetComponent<Button>();
    main->SettingsButton = &UiFactory::IconButton(page, "SettingsButton", IconId::Gear, {1.0f, 0.0f}, 100.0f,
                                                  {-90.0f, 200.0f}, UiPalette::Panel, UiPalette::Text);
    TournamentMenuButtonUI::Build(page, {0.0f, 0.5f}, {150.0f, -330.0f}, context);
    EventsButtonUI::Build(page, {1.0f, 0.5f}, {-150.0f, -330.0f}, context);
    StatisticsButtonUI::Build(page, {1.0f, 0.5f}, {-150.0f, 260.0f}, context.Popups);
    return *main;
}

void MainPageUI::Awake() {
    // PlayButton must be assigned by now; a button set later would get no click handler.
    if (PlayButton) _playClicked = PlayButton->OnClick.Subscribe([this] { OnPlayButtonClicked(); });
}

void MainPageUI::Init(MenuSceneController& menuSceneController) {
    _menuSceneController = &menuSceneController;
    if (TierUI) TierUI->Init(menuSceneController);
}

void MainPageUI::Start() {
    if (SettingsButton) SettingsButton->GetNode().SetActive(false);
    // Without a popup controller nothing can be offered, so the code goes on below; RecordLeftRun
    // then still leaves a resumable run alone.
    bool resumeOffered = IsSavedRunResumable() && _popupController;
    if (resumeOffered) {
        _popupController->ShowResumePopup();
        return;
    }
    RecordLeftRun();
    // The prompt would replace the resume offer; its threshold waits for a later visit.
    RunRatingCheck();
}

void MainPageUI::RunRatingCheck() {
    if (!_userController || !_popupController) return;
    int due = RatingPrompt::Due(*_userController->GetUser(), _userController->IsRateUsRequestedCurrentSession);
    if (due == RatingPrompt::NONE) return;
    // The popup spends the threshold when it really opens, not when it is asked for.
    _popupController->ShowPopup<RateUsPopup>("RateUsPopup", [due](RateUsPopup& popup) { popup.SpendThreshold = due; });
}

void MainPageUI::RecordLeftRun() {
    if (!_userController) return;
    User& user = *_userController->GetUser();
    // A saved run that is not offered for resuming is over: it counts as left unfinished.
    if (user.RunModel && !IsSavedRunResumable()) user.RunHistory.AddIfLeft(*user.RunModel, Util::GetUTCNow());
}

bool MainPageUI::IsSavedRunResumable() const {
    if (!_userController) return false;
    const User& user = *_userController->GetUser();
    // A run still at level 1 is not worth a resume offer and counts as over. The RunModel check
    // must come before its Level is read.
    return user.IsInGame && user.RunModel && user.RunModel->Level != 1;
}

void MainPageUI::Update() {
    if (Input::DeveloperKeysActive()) OnDeveloperKeys();
}

void MainPageUI::OnDeveloperKeys() {
    if (!_userController) return;
    User& user = *_userController->GetUser();
    bool changed = false;
    if (Input::GetKeyDown(Key::S)) {
        // Both lists grow together, by one entry with no attempts and a best wave of 1.
        user.EpisodeAttemptCounts.push_back(0);
        user.HighestWaves.push_back(1);
        changed = true;
    }
    if (Input::GetKeyDown(Key::T)) {
        // The cap holds at the top: 12 becomes 13, and 13 stays 13.
        user.HighestTier = std::min(user.HighestTier + 1, MAX_DEVELOPER_TIER);
        changed = true;
    }
    // The tier line would otherwise keep showing the old best wave and arrows.
    if (changed && TierUI) TierUI->Refresh();
}

// Works without a user controller too: the battle still opens, but nothing is counted or reported.
void MainPageUI::OnPlayButtonClicked() {
    if (_userController) {
        User& user = *_userController->GetUser();
        user.IsInGame = true;
        // Counted before the event is sent, so the report carries the number of the run now
        // starting.
        user.RunCount = User::NextCount(user.RunCount);
        // An ordinary run counts for no event, whatever was entered before.
        user.EventRunType = -1;
        // Calling front() on an empty list is undefined, so a profile with no waves reports 0.
        int highestWave = user.HighestWaves.empty() ? 0 : user.HighestWaves.front();
        if (_byteBrewController)
            _byteBrewController->SendRunEvent(user.RunCount, 1, RUN_STATUS_STARTED, user.Crown, highestWave);
    }
    // The flag is static and would carry an earlier value into this run, so it is cleared before
    // the scene opens.
    RunController::IsRunNeedsToLoad = false;
    if (_scenes) _scenes->OpenScene("GameplayScene", SceneTransition::Black);
}

}  // namespace ringfort
