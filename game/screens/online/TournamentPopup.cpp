/*
 * Shows a joined tournament with its countdown and standings, and starts an attempt when joining
 * is enabled. Init shows what the profile knows, starts a one-second ticker and calls Fetch, which
 * either reuses the static TournamentDTO or requests a new one. Both paths meet in
 * ApplyTournament, which fills the list and, in join mode, arms a wait that closes the popup at
 * the finish time. The opener has to set IsJoinEnabled before Init, since it decides the layout,
 * the source of the player's points and the automatic closing.
 */
#include "game/screens/online/TournamentPopup.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/online/FunctionsController.h"
#include "game/screens/online/LeagueDisplayUI.h"
#include "game/screens/online/TournamentRewardsPanelUI.h"
#include "game/screens/online/TournamentListUI.h"
#include "game/rules/online/TournamentRules.h"
#include "game/rules/online/TournamentStandings.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/systems/battle/TournamentAttemptController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

void TournamentPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<TournamentPopup>();
    popup->_functions = context.Functions;
    popup->_userController = context.Users;
    popup->_scenes = context.Scenes;
    Image& panel = UiFactory::PopupPanel(root, "TournamentPanel", {900.0f, 1060.0f}, "Tournament");
    Node& body = panel.GetNode();
    popup->ContentRectTransform = body.GetComponent<RectTransform>();
    popup->League = &LeagueDisplayUI::Build(body, "TournamentLeague", {0.0f, -235.0f});
    popup->TimeText = &UiFactory::Label(body, "TimeText", "", {0.5f, 1.0f}, {800, 60}, {0, -440}, UiPalette::BodySize,
                                        UiPalette::TextMuted, true);
    popup->List = &TournamentListUI::Build(body, "StandingsList", {840.0f, 440.0f}, {0, -700});
    Image& spinner = UiFactory::Panel(body, "Loading", {0.5f, 1.0f}, {80, 80}, {0, -700}, UiPalette::Gem, 0.0f);
    spinner.Icon = IconId::Clock;
    popup->Loading = &spinner.GetNode();
    Image& join = UiFactory::Panel(body, "JoinArea", {0.5f, 0.0f}, {840, 160}, {0, 120}, Color{0, 0, 0, 0}, 0.0f);
    // The area is transparent and only groups its children, so it is kept from taking touches
    // itself.
    join.RaycastTarget = false;
    popup->JoinArea = &join.GetNode();
    UiFactory::Label(join.GetNode(), "EntryFeeText", "FREE", {0.0f, 0.5f}, {260, 60}, {150, 0}, UiPalette::HeadingSize,
                     UiPalette::Cash, true);
    popup->EnterButton = &UiFactory::LabelButton(join.GetNode(), "EnterButton", "Enter", {1.0f, 0.5f}, {420, 140},
                                                 {-230, 0}, UiPalette::Accent, UiPalette::ButtonText);
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
    UiFactory::IconButton(body, "RewardsButton", IconId::Gift, {0.0f, 1.0f}, 110.0f, {85, -85}, UiPalette::PanelLight,
                          UiPalette::Accent);
    popup->RewardsPanel = &TournamentRewardsPanelUI::Build(body);
}

void TournamentPopup::Awake() {
    OnButtonClick("EnterButton", [this] { OnEnterClicked(); });
    OnButtonClick("CloseButton", [this] { OnCloseButtonClicked(); });
    OnButtonClick("RewardsButton", [this] { OnRewardsClicked(); });
}

void TournamentPopup::OnDestroy() {
    CancelWaits();
    Popup::OnDestroy();
}

int TournamentPopup::Now() const { return _clock ? _clock() : Util::GetUTCNow(); }

// The rewards panel is closed first so that a reopened popup starts on the standings. Finish time
// and league come from the profile, giving the header content before any answer arrives. Without a
// user only the callback and the panel are handled.
void TournamentPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    if (RewardsPanel) RewardsPanel->Close();
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    _finishTime = user->TournamentFinishTime;
    if (League) League->Show(user->TournamentLeague);
    if (JoinArea) JoinArea->SetActive(IsJoinEnabled);
    if (IsJoinEnabled && ContentRectTransform) ContentRectTransform->SizeDelta.y = JOIN_CONTENT_HEIGHT;
    if (Loading) Loading->SetActive(false);
    RefreshTimeText();
    _ticker = Engine::Instance().GetScheduler().Every(
        1.0, [this] { RefreshTimeText(); }, ComponentHandle(*this));
    Fetch();
}

// A finish time of -1 means none is known and hides the text. Exactly 0 seconds left still shows
// as time left; the ended text starts at -1.
void TournamentPopup::RefreshTimeText() {
    if (!TimeText) return;
    TimeText->GetNode().SetActive(_finishTime != -1);
    if (_finishTime == -1) return;
    int left = _finishTime - Now();
    TimeText->SetText(left < 0 ? "Tournament Ended" : "Time left: " + Util::GetHoursMinutesSecondsFromSeconds(left));
}

void TournamentPopup::Fetch() {
    float now = static_cast<float>(Time::RealtimeSinceStartup());
    // A score stored since the last fetch (a finished attempt) makes the standings out of date.
    bool fresh = LastFetchTime >= 0.0f && now - LastFetchTime < REFETCH_AFTER_SECONDS &&
                 FunctionsController::LastPointStoredTime < LastFetchTime;
    if (fresh) return ApplyTournament();
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (!_functions || !user) return;
    if (Loading) Loading->SetActive(true);
    _functions->GetTournamentRequest(
        user->TournamentId,
        ComponentHandle(*this).Guard([this](bool ok, const auto& answer) { OnFetched(ok, answer); }));
}

void TournamentPopup::OnFetched(bool ok, const std::optional<GetTournamentResponseDTO>& answer) {
    if (Loading) Loading->SetActive(false);
    // LastFetchTime is not advanced on failure, so the failed attempt never counts as fresh data.
    if (!ok || !answer || !answer->success) return;  // the last data stays shown
    LastFetchTime = static_cast<float>(Time::RealtimeSinceStartup());
    TournamentDTO = answer->Tournament;
    _finishTime = answer->Tournament.finishTime;
    if (User* user = _userController ? _userController->GetUser() : nullptr) {
        user->TournamentFinishTime = answer->Tournament.finishTime;
        if (answer->playerLeague >= 0) user->TournamentLeague = answer->playerLeague;  // the backend's league holds
    }
    RefreshTimeText();
    ApplyTournament();
}

// Runs for both reused and newly fetched data. The wave is only ever raised here, to the user's
// highest one. The list is filled before the close wait is armed, because that step closes the
// popup at once if the tournament is over.
void TournamentPopup::ApplyTournament() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    user->TournamentWave = std::max(user->TournamentWave, user->HighestTournamentWave);
    ShowList();
    if (IsJoinEnabled) RestartCloseWait();
}

void TournamentPopup::ShowList() {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    int liveWave = std::max(user->TournamentWave, user->HighestTournamentWave);
    // Only the view-only popup of a tournament still running puts the local wave in place of the
    // player's listed points; in join mode or after the end the flag is off.
    bool overrides = !IsJoinEnabled && TournamentRules::IsTournamentActive(TournamentDTO.finishTime, Now());
    TournamentStandings::Me me{.UserId = user->UserId,
                               .Nickname = user->Nickname,
                               .BadgeIndex = user->SelectedBadgeIndex,
                               .League = user->TournamentLeague,
                               .OverridePoint = overrides,
                               .Point = liveWave};
    std::vector<TournamentStandingLine> lines = TournamentStandings::Lines(TournamentDTO, me);
    // Order counts from 1 and the index from 0, so Order 4 gives 3. Resetting first leaves -1 when
    // the player is not in the lines.
    _playerIndex = -1;
    for (const TournamentStandingLine& line : lines)
        if (line.IsMe) _playerIndex = line.Order - 1;
    if (List) List->Fill(lines);
}

// Any earlier wait is cancelled so that just one can close the popup. With 90 seconds left it
// closes in 90 seconds; with none left it closes immediately and arms nothing.
void TournamentPopup::RestartCloseWait() {
    Scheduler& scheduler = Engine::Instance().GetScheduler();
    if (_closeWait != 0) scheduler.Cancel(_closeWait);
    _closeWait = 0;
    int left = TournamentDTO.finishTime - Now();
    if (left <= 0) return Close();
    _closeWait = scheduler.After(
        left,
        [this] {
            // Cleared before Close so that the fired handle is not cancelled later.
            _closeWait = 0;
            Close();
        },
        ComponentHandle(*this));
}

bool TournamentPopup::IsCloseWaitPending() const {
    return _closeWait != 0 && Engine::Instance().GetScheduler().IsPending(_closeWait);
}

// Called on destruction, when the engine may already be gone; its scheduler is then not touched.
// Zeroed handles make a second call harmless.
void TournamentPopup::CancelWaits() {
    if (!Engine::HasInstance()) return;
    Scheduler& scheduler = Engine::Instance().GetScheduler();
    if (_ticker != 0) scheduler.Cancel(_ticker);
    if (_closeWait != 0) scheduler.Cancel(_closeWait);
    _ticker = _closeWait = 0;
}

// The profile and PendingTournamentId are written before the scene is opened, so the attempt's
// data is in place by the time the battle scene can look for it. The wave restarts at 1 for the
// new attempt.
void TournamentPopup::OnEnterClicked() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    user->TournamentFreeJoin = false;
    user->TournamentWave = 1;
    TournamentAttemptController::PendingTournamentId = user->TournamentId;
    if (_scenes) _scenes->OpenScene("GameplayScene", SceneTransition::Black);
    Close();
}

void TournamentPopup::OnRewardsClicked() {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (RewardsPanel && user)
        RewardsPanel->Open(user->TournamentLeague,
                           _playerIndex >= 0 ? TournamentRules::GetPrizeElementIndexForRankIndex(_playerIndex) : -1);
}

}  // namespace ringfort
