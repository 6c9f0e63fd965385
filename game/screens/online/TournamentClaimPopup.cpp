#include "game/screens/online/TournamentClaimPopup.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/online/LeagueDisplayUI.h"
#include "game/screens/online/TournamentListUI.h"
#include "game/screens/online/TournamentMenuButtonUI.h"
#include "game/rules/online/TournamentRules.h"
#include "game/rules/online/TournamentStandings.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

TournamentClaimPopup::Result TournamentClaimPopup::ResultFor(const TournamentDTO& tournament,
                                                             const std::string& userId, int league) {
    Result result;
    result.Rank = 1 + TournamentRules::IndexOf(TournamentRules::Sorted(tournament.users, userId), userId);
    if (result.Rank == 0) return result;  // not listed: nothing won
    std::optional<int> order = TournamentRules::GetPromotionOrder(league);
    result.Promoted = order && result.Rank <= *order;
    int row = TournamentRules::GetPrizeElementIndexForRankIndex(result.Rank - 1);
    if (auto gems = TournamentRules::GetGemPrizesForLeague(league)) result.GemReward = (*gems)[row];
    if (auto potions = TournamentRules::GetPotionPrizesForLeague(league)) result.PotionReward = (*potions)[row];
    return result;
}

void TournamentClaimPopup::BuildTemplate(Node& root) {
    auto* popup = root.AddComponent<TournamentClaimPopup>();
    Image& panel = UiFactory::PopupPanel(root, "TournamentClaimPanel", {900.0f, 1100.0f}, "Tournament Ended");
    Node& body = panel.GetNode();
    popup->League = &LeagueDisplayUI::Build(body, "ClaimLeague", {0.0f, -270.0f});
    popup->PlaceText = &UiFactory::Label(body, "PlaceText", "", {0.5f, 1.0f}, {800, 110}, {0, -440},
                                         UiPalette::TitleSize * 0.8f, UiPalette::Accent, true);
    popup->GemText = &UiFactory::Label(body, "GemRewardText", "", {0.5f, 1.0f}, {380, 80}, {-200, -570},
                                       UiPalette::HeadingSize, UiPalette::Gem, true);
    popup->GemText->IconSet = {IconId::Gem};
    popup->PotionText = &UiFactory::Label(body, "PotionRewardText", "", {0.5f, 1.0f}, {380, 80}, {200, -570},
                                          UiPalette::HeadingSize, UiPalette::Cash, true);
    popup->PotionText->IconSet = {IconId::Flask};
    popup->PromotionText = &UiFactory::Label(body, "PromotionText", "", {0.5f, 1.0f}, {800, 70}, {0, -670},
                                             UiPalette::BodySize, UiPalette::Cash, true);
    UiFactory::LabelButton(body, "LeaderboardButton", "Leaderboard", {0.5f, 0.0f}, {460, 110}, {0, 270},
                           UiPalette::PanelLight, UiPalette::Text);
    UiFactory::LabelButton(body, "ClaimButton", "Claim", {0.5f, 0.0f}, {460, 130}, {0, 120}, UiPalette::Accent,
                           UiPalette::ButtonText);

    Image& board = UiFactory::Panel(body, "LeaderboardPanel", {0.5f, 0.5f}, {900.0f, 1100.0f}, {}, UiPalette::Panel,
                                    UiPalette::CornerRadius);
    board.OutlineWidth = 6.0f;
    board.OutlineColour = UiPalette::PanelLight;
    popup->LeaderboardPanel = &board.GetNode();
    popup->LeaderboardLeague = &LeagueDisplayUI::Build(board.GetNode(), "LeaderboardLeague", {0.0f, -120.0f});
    popup->Leaderboard = &TournamentListUI::Build(board.GetNode(), "LeaderboardList", {840.0f, 760.0f}, {0, -240});
    UiFactory::IconButton(board.GetNode(), "LeaderboardCloseButton", IconId::Close, {1.0f, 1.0f}, 100.0f,
                          {-75, -75}, UiPalette::PanelLight, UiPalette::Text);
}

void TournamentClaimPopup::Awake() {
    CloseOnClickDark = false;
    OnButtonClick("ClaimButton", [this] { OnClaimClicked(); });
    OnButtonClick("LeaderboardButton", [this] { OnLeaderboardClicked(); });
    OnButtonClick("LeaderboardCloseButton", [this] { OnLeaderboardCloseClicked(); });
}

void TournamentClaimPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    if (!_userController)
        if (auto* registry = ControllerManager::Instance) _userController = registry->UserController;
    if (LeaderboardPanel) LeaderboardPanel->SetActive(false);
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    int league = user->TournamentLeague;
    _result = ResultFor(TournamentMenuButtonUI::TournamentDTO, user->UserId, league);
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
        PromotionText->SetText("You are promoted to " + TournamentRules::GetLeagueName(league + 1));
    }
}

void TournamentClaimPopup::OnClaimClicked() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    _userController->SetGem(user->Gem + _result.GemReward);
    if (_result.Promoted) user->TournamentLeague += 1;
    TournamentRules::ResetTournament(*user);
    _userController->SaveUser();
    TournamentClaimed.Raise();
    Close();
}

void TournamentClaimPopup::OnLeaderboardClicked() {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user || !LeaderboardPanel) return;
    LeaderboardPanel->SetActive(true);
    LeaderboardPanel->SetLocalScale({1.0f, 1.0f});
    if (LeaderboardLeague) LeaderboardLeague->Show(user->TournamentLeague);
    if (Leaderboard)
        Leaderboard->Fill(TournamentStandings::Lines(TournamentMenuButtonUI::TournamentDTO,
                                                     {.UserId = user->UserId,
                                                      .Nickname = user->Nickname,
                                                      .BadgeIndex = user->SelectedBadgeIndex,
                                                      .League = user->TournamentLeague}));
    NodeTweens::Scale(*LeaderboardPanel, Popup::SHOW_PULSE_SCALE, Popup::SHOW_PULSE_DURATION)
        ->SetLoops(2, LoopType::Yoyo)
        .SetOwner(LeaderboardPanel);
}

void TournamentClaimPopup::OnLeaderboardCloseClicked() {
    if (LeaderboardPanel) LeaderboardPanel->SetActive(false);
}

}  // namespace ringfort
