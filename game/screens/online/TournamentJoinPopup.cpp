/*
 * Enters the player into a tournament and starts the first battle of it. Enter swaps the button
 * for a spinner and sends the join request, and OnJoined handles the answer. On success it copies
 * the tournament into the profile, marks the attempt as pending, saves, and opens the gameplay
 * scene. On failure it shows the error text and brings the button back. The rewards panel opens on
 * top of this flow without affecting it.
 */
#include "game/screens/online/TournamentJoinPopup.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/systems/online/FunctionsController.h"
#include "game/screens/online/LeagueDisplayUI.h"
#include "game/screens/online/TournamentRewardsPanelUI.h"
#include "game/rules/online/TournamentRules.h"
#include "game/screens/online/TournamentPopup.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/systems/battle/TournamentAttemptController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

void TournamentJoinPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<TournamentJoinPopup>();
    popup->_functions = context.Functions;
    popup->_userController = context.Users;
    popup->_scenes = context.Scenes;
    Image& panel = UiFactory::PopupPanel(root, "TournamentJoinPanel", {860.0f, 1000.0f}, "Tournament");
    Node& body = panel.GetNode();
    popup->League = &LeagueDisplayUI::Build(body, "JoinLeague", {0.0f, -260.0f});
    UiFactory::Label(body, "JoinInfoText", "Reach the highest wave you can before the tournament ends.", {0.5f, 1.0f},
                     {760, 120}, {0, -470}, UiPalette::BodySize, UiPalette::TextMuted);
    UiFactory::Label(body, "EntryFeeLabel", "Entry fee", {0.5f, 0.0f}, {300, 60}, {-150, 330}, UiPalette::BodySize,
                     UiPalette::TextMuted);
    popup->EntryFeeText = &UiFactory::Label(body, "EntryFeeText", "FREE", {0.5f, 0.0f}, {300, 60}, {150, 330},
                                            UiPalette::HeadingSize, UiPalette::Cash, true);
    popup->EnterButton = &UiFactory::LabelButton(body, "EnterButton", "Enter", {0.5f, 0.0f}, {460, 140}, {0, 170},
                                                 UiPalette::Accent, UiPalette::ButtonText);
    // The wording is fixed at build time; later code just shows or hides the node.
    popup->ErrorText = &UiFactory::Label(body, "JoinErrorText", JOIN_ERROR_TEXT, {0.5f, 0.0f}, {780, 60}, {0, 60},
                                         UiPalette::SmallSize, UiPalette::Danger, true);
    // Placed exactly where the Enter button is, since the two are shown in turn.
    Image& spinner = UiFactory::Panel(body, "Loading", {0.5f, 0.0f}, {80, 80}, {0, 170}, UiPalette::Gem, 0.0f);
    spinner.Icon = IconId::Clock;
    popup->Loading = &spinner.GetNode();
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
    UiFactory::IconButton(body, "RewardsButton", IconId::Gift, {0.0f, 1.0f}, 110.0f, {85, -85}, UiPalette::PanelLight,
                          UiPalette::Accent);
    popup->RewardsPanel = &TournamentRewardsPanelUI::Build(body);
}

void TournamentJoinPopup::Awake() {
    OnButtonClick("EnterButton", [this] { OnEnterClicked(); });
    OnButtonClick("CloseButton", [this] { OnCloseButtonClicked(); });
    OnButtonClick("RewardsButton", [this] { OnRewardsClicked(); });
}

void TournamentJoinPopup::OnDestroy() {
    // The spinner's tween loops without end and writes to the Loading node through a raw pointer,
    // so it has to stop before the popup goes away.
    if (_spin) _spin->Kill();
    Popup::OnDestroy();
}

// Puts the popup back into its starting state, so an error, spinner or open rewards panel from an
// earlier showing does not reappear. Without a user, league 0 is displayed.
void TournamentJoinPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    if (RewardsPanel) RewardsPanel->Close();
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (League) League->Show(user ? user->TournamentLeague : 0);
    if (EntryFeeText) EntryFeeText->SetText("FREE");
    if (EnterButton) EnterButton->GetNode().SetActive(true);
    if (ErrorText) ErrorText->GetNode().SetActive(false);
    ShowSpinner(false);
}

// Stops the previous tween before anything else, so repeated calls never leave two of them turning
// the same node. The rotation returns to 0, and each wait starts with the icon upright.
void TournamentJoinPopup::ShowSpinner(bool shown) {
    if (!Loading) return;
    if (_spin) _spin->Kill();
    _spin.reset();
    Loading->SetActive(shown);
    Loading->SetLocalRotation(0.0f);
    if (!shown) return;
    Node* loading = Loading;
    // A full turn of 360 degrees ends where it began, so with linear easing the endless loop has
    // no visible jump. The lambda captures the node, not this.
    _spin =
        Tween::Float(0.0f, -360.0f, SPINNER_TURN_SECONDS, [loading](float angle) { loading->SetLocalRotation(angle); });
    _spin->SetEase(Ease::Linear).SetLoops(-1).SetOwner(Loading);
}

void TournamentJoinPopup::OnEnterClicked() {
    // With the button hidden, no second join request can be started from it while one is pending.
    if (EnterButton) EnterButton->GetNode().SetActive(false);
    if (ErrorText) ErrorText->GetNode().SetActive(false);
    ShowSpinner(true);
    // A lacking backend takes the same path as a failed request, which restores the button and
    // shows the error.
    if (!_functions) return OnJoined(false, std::nullopt);
    _functions->JoinTournamentRequest(
        ComponentHandle(*this).Guard([this](bool ok, const auto& answer) { OnJoined(ok, answer); }));
}

// Restores the button and the spinner first, so they are right for both outcomes. The profile is
// written only when the request, the answer and the user are all good; otherwise it is left
// untouched and the player can try again.
void TournamentJoinPopup::OnJoined(bool ok, const std::optional<JoinTournamentResponseDTO>& answer) {
    if (EnterButton) EnterButton->GetNode().SetActive(true);
    ShowSpinner(false);
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!ok || !answer || !answer->success || !user) {
        if (ErrorText) ErrorText->GetNode().SetActive(true);
        return;
    }
    // Cleared after a successful join, so a failed attempt does not use it up.
    user->TournamentFreeJoin = false;
    TournamentPopup::TournamentDTO = answer->Tournament;
    // A fresh attempt starts at wave 1 with no best wave yet, whatever an earlier tournament left
    // in the profile.
    user->TournamentWave = 1;
    user->HighestTournamentWave = 0;
    user->TournamentId = answer->Tournament.tournamentId;
    user->TournamentFinishTime = answer->Tournament.finishTime;
    user->TournamentLeague = answer->Tournament.league;  // the league the backend placed the player in
    // The pending id is set and the profile saved before the scene is opened, so both are in place
    // when the battle starts.
    TournamentAttemptController::PendingTournamentId = user->TournamentId;
    _userController->SaveUser();
    if (_scenes) _scenes->OpenScene("GameplayScene", SceneTransition::Black);
    Close();
}

void TournamentJoinPopup::OnRewardsClicked() {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    // The panel is opened for the player's league, so without a user the click does nothing.
    if (RewardsPanel && user) RewardsPanel->Open(user->TournamentLeague, -1);
}

}  // namespace ringfort
