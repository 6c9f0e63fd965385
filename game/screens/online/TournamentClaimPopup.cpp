/*
 * Shows how a finished tournament ended for the player and settles the claim. Init fills the texts
 * from the result and tournament data held statically by TournamentMenuButtonUI. A claim goes to
 * the backend, and OnClaimAnswered either passes the answered gems and league to FinishClaim or
 * re-enables the button for another try. FinishClaim updates and saves the profile, raises
 * TournamentClaimed and closes the popup. The leaderboard is a panel inside the same popup, opened
 * and closed without touching the claim.
 */
#include "game/screens/online/TournamentClaimPopup.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/systems/online/FunctionsController.h"
#include "game/screens/online/LeagueDisplayUI.h"
#include "game/screens/online/TournamentListUI.h"
#include "game/screens/online/TournamentMenuButtonUI.h"
#include "game/rules/online/TournamentRules.h"
#include "game/rules/online/TournamentStandings.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

// Without a result the defaults stand: rank 0, no promotion and no rewards.
TournamentClaimPopup::Result TournamentClaimPopup::FromBackend(const std::optional<TournamentResultDTO>& result) {
    if (!result) return {};
    return {result->rank, result->promoted, result->gem, result->potion};
}

void TournamentClaimPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<TournamentClaimPopup>();
    popup->_userController = context.Users;
    popup->_functions = context.Functions;
    Image& panel = UiFactory::PopupPanel(root, "TournamentClaimPanel", {900.0f, 1100.0f}, "Tournament Ended");
    Node& body = panel.GetNode();
    popup->League = &LeagueDisplayUI::Build(body, "ClaimLeague", {0.0f, -270.0f});
    popup->PlaceText = &UiFactory::Label(body, "PlaceText", "", {0.5f, 1.0f}, {800, 110}, {0, -440},
                                         UiPalette::TitleSize * 0.8f, UiPalette::Accent, true);
    popup->GemText = &UiFactory::Label(body, "GemRewardText", "", {0.5f, 1.0f}, {380, 80}, {-200, -570},
                                       UiPalette::HeadingSize, UiPalette::Gem, true);
    // The label's icon set holds a single icon, so the "<sprite=0>" that Init appends refers to
    // the gem here and to the flask in PotionText.
    popup->GemText->IconSet = {IconId::Gem};
    popup->PotionText = &UiFactory::Label(body, "PotionRewardText", "", {0.5f, 1.0f}, {380, 80}, {200, -570},
                                          UiPalette::HeadingSize, UiPalette::Cash, true);
    popup->PotionText->IconSet = {IconId::Flask};
    popup->PromotionText = &UiFactory::Label(body, "PromotionText", "", {0.5f, 1.0f}, {800, 70}, {0, -670},
                                             UiPalette::BodySize, UiPalette::Cash, true);
    UiFactory::LabelButton(body, "LeaderboardButton", "Leaderboard", {0.5f, 0.0f}, {600, 110}, {0, 270},
                           UiPalette::PanelLight, UiPalette::Text);
    popup->_claimButton = &UiFactory::LabelButton(body, "ClaimButton", "Claim", {0.5f, 0.0f}, {460, 130}, {0, 120},
                                                  UiPalette::Accent, UiPalette::ButtonText);

    // Has the popup panel's own size of 900 by 1100 and is centred on it, so the standings take
    // the place of the result while they are open.
    Image& board = UiFactory::Panel(body, "LeaderboardPanel", {0.5f, 0.5f}, {900.0f, 1100.0f}, {}, UiPalette::Panel,
                                    UiPalette::CornerRadius);
    board.OutlineWidth = 6.0f;
    board.OutlineColour = UiPalette::PanelLight;
    popup->LeaderboardPanel = &board.GetNode();
    popup->LeaderboardLeague = &LeagueDisplayUI::Build(board.GetNode(), "LeaderboardLeague", {0.0f, -120.0f});
    popup->Leaderboard = &TournamentListUI::Build(board.GetNode(), "LeaderboardList", {840.0f, 760.0f}, {0, -240});
    UiFactory::IconButton(board.GetNode(), "LeaderboardCloseButton", IconId::Close, {1.0f, 1.0f}, 100.0f, {-75, -75},
                          UiPalette::PanelLight, UiPalette::Text);
}

void TournamentClaimPopup::Awake() {
    // A click on the dark background must not dismiss an unsettled prize; in this class
    // FinishClaim is what closes the popup.
    CloseOnClickDark = false;
    OnButtonClick("ClaimButton", [this] { OnClaimClicked(); });
    OnButtonClick("LeaderboardButton", [this] { OnLeaderboardClicked(); });
    OnButtonClick("LeaderboardCloseButton", [this] { OnLeaderboardCloseClicked(); });
}

void TournamentClaimPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    if (LeaderboardPanel) LeaderboardPanel->SetActive(false);
    // A successful claim leaves the button disabled, so it has to be enabled again each time the
    // popup is initialised.
    if (_claimButton) _claimButton->Interactable = true;
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    // The league the tournament was played in; the player's own may have changed since.
    int league = TournamentMenuButtonUI::TournamentDTO.league;
    // This copy feeds the texts below. The amount credited later comes from the answer to the
    // claim, not from here.
    _result = FromBackend(TournamentMenuButtonUI::TournamentResult);
    Color colour = LeagueDisplayUI::LeagueColor(league);
    if (League) League->Show(league);
    if (PlaceText) {
        PlaceText->SetText(TournamentRules::PlaceText(_result.Rank));
        PlaceText->Colour = colour;
    }
    if (GemText) GemText->SetText(std::to_string(_result.GemReward) + "<sprite=0>");
    if (PotionText) PotionText->SetText(std::to_string(_result.PotionReward) + "<sprite=0>");
    if (PromotionText) {
        PromotionText->GetNode().SetActive(_result.Promoted);
        // Promotion moves up one league, so a tournament played in league 2 names league 3. The
        // text is set even when its node is hidden.
        PromotionText->SetText("You are promoted to " + TournamentRules::GetLeagueName(league + 1));
    }
}

void TournamentClaimPopup::OnClaimClicked() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user || !_functions) return;
    // The backend pays: one claim in flight, and only what it answers is credited.
    if (_claimButton && !_claimButton->Interactable) return;
    // Interactable doubles as the in-flight flag that the line above tests. A failed answer or the
    // next Init sets it again.
    if (_claimButton) _claimButton->Interactable = false;
    _functions->ClaimTournamentRequest(
        user->TournamentId,
        ComponentHandle(*this).Guard([this](bool ok, const auto& answer) { OnClaimAnswered(ok, answer); }));
}

// Sorts the answer into three outcomes: paid, paid earlier, or failed. The first two finish the
// claim; the last changes nothing in the profile, so the player can claim again.
void TournamentClaimPopup::OnClaimAnswered(bool ok, const std::optional<ClaimTournamentResponseDTO>& answer) {
    // A successful answer that carries no Result still finishes the claim, with 0 gems.
    if (ok && answer && answer->success)
        return FinishClaim(answer->Result ? answer->Result->gem : 0, answer->playerLeague);
    if (ok && answer && answer->message == "ALREADY_CLAIMED") {
        // The ended tournament still has to be cleared from the profile, so this case finishes as
        // well, but with 0 gems so that nothing is credited twice.
        Warn(ALREADY_CLAIMED_TEXT);
        return FinishClaim(0, answer->playerLeague);
    }
    if (_claimButton) _claimButton->Interactable = true;
    Warn(CLAIM_FAILED_TEXT);
}

// Applies a settled claim in a fixed order. Gems, league and the tournament reset all come before
// SaveUser, so one save holds them together, and the event follows so that its listeners read the
// settled profile. Without a user nothing happens and the popup stays open.
void TournamentClaimPopup::FinishClaim(int gems, int league) {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    // Adds to the current balance: with 120 gems and an answer of 30 the profile is set to 150.
    if (gems > 0) _userController->SetGem(user->Gem + gems);
    // A negative league leaves the player's league as it is.
    if (league >= 0) user->TournamentLeague = league;
    TournamentRules::ResetTournament(*user);
    _userController->SaveUser();
    TournamentClaimed.Raise();
    Close();
}

void TournamentClaimPopup::Warn(const std::string& message) {
    // The cast yields null when the controller is of another type or absent, and the warning is
    // then dropped.
    if (auto* popups = dynamic_cast<PWPopupController*>(Controller())) popups->ShowWarning(message);
}

void TournamentClaimPopup::OnLeaderboardClicked() {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user || !LeaderboardPanel) return;
    LeaderboardPanel->SetActive(true);
    // An earlier pulse may have been cut short by closing the panel, so the new one starts from
    // normal size.
    LeaderboardPanel->SetLocalScale({1.0f, 1.0f});
    int league = TournamentMenuButtonUI::TournamentDTO.league;
    if (LeaderboardLeague) LeaderboardLeague->Show(league);
    if (Leaderboard)
        Leaderboard->Fill(
            TournamentStandings::Lines(TournamentMenuButtonUI::TournamentDTO, {.UserId = user->UserId,
                                                                               .Nickname = user->Nickname,
                                                                               .BadgeIndex = user->SelectedBadgeIndex,
                                                                               .League = league}));
    // Two yoyo loops scale the panel up and back again, so it ends at the size it started from.
    NodeTweens::Scale(*LeaderboardPanel, Popup::SHOW_PULSE_SCALE, Popup::SHOW_PULSE_DURATION)
        ->SetLoops(2, LoopType::Yoyo)
        .SetOwner(LeaderboardPanel);
}

void TournamentClaimPopup::OnLeaderboardCloseClicked() {
    if (LeaderboardPanel) LeaderboardPanel->SetActive(false);
}

}  // namespace ringfort
