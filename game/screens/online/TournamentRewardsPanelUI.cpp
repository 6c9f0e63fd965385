/*
 * Builds the rewards panel once, hidden, and refills its prize rows from TournamentRules whenever
 * a league is chosen. Build makes the league buttons, rows and close button, and Awake connects
 * the clicks. Open stores the player's league and row, shows the panel and selects that league.
 * Later clicks on a league button go straight to SelectLeague, which compares against the stored
 * pair to decide which row is highlighted.
 */
#include "game/screens/online/TournamentRewardsPanelUI.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/online/LeagueDisplayUI.h"
#include "game/screens/online/TournamentPrizeElementUI.h"
#include "game/rules/online/TournamentRules.h"
#include "game/screens/widgets/Popup.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {
constexpr float ROW_WIDTH = 780.0f;
constexpr float LEAGUE_BUTTON_WIDTH = 150.0f;

// "Bronze League" reads "Bronze" on its button.
std::string ShortLeagueName(int league) {
    std::string name = TournamentRules::GetLeagueName(league);
    // A name without a space comes through whole: find then gives npos, and substr takes
    // everything.
    return name.substr(0, name.find(' '));
}
}  // namespace

TournamentRewardsPanelUI& TournamentRewardsPanelUI::Build(Node& parent) {
    Image& panel = UiFactory::Panel(parent, "RewardsPanel", {0.5f, 0.5f}, {860.0f, 980.0f}, {}, UiPalette::Panel,
                                    UiPalette::CornerRadius);
    panel.OutlineWidth = 6.0f;
    panel.OutlineColour = UiPalette::PanelLight;
    Node& node = panel.GetNode();
    auto* ui = node.AddComponent<TournamentRewardsPanelUI>();
    UiFactory::Label(node, "RewardsTitle", "Rewards", {0.5f, 1.0f}, {600, 90}, {0, -75}, UiPalette::HeadingSize,
                     UiPalette::Text, true);
    for (int league = 0; league < TournamentRules::LEAGUE_COUNT; ++league) {
        // Centres the buttons on league 2 with a step of 162: league 0 sits at -324 and league 4
        // at 324. The 2 is the middle of five leagues, so another LEAGUE_COUNT would leave the
        // buttons off centre.
        float x = (league - 2) * (LEAGUE_BUTTON_WIDTH + 12.0f);
        Button& button = UiFactory::LabelButton(node, "LeagueButton" + std::to_string(league), ShortLeagueName(league),
                                                {0.5f, 1.0f}, {LEAGUE_BUTTON_WIDTH, 70}, {x, -190},
                                                UiPalette::PanelLight, LeagueDisplayUI::LeagueColor(league));
        // The label is looked up by the button's name plus "Text"; without a match the text style
        // stays as it was built.
        if (Node* label = button.GetNode().FindDescendant("LeagueButton" + std::to_string(league) + "Text"))
            if (auto* text = label->GetComponent<Text>()) {
                text->FontSize = 28.0f;
                text->Wrap = false;
                text->AutoSize = true;
            }
        ui->LeagueButtons.push_back(&button);
    }
    for (int row = 0; row < TournamentRules::PRIZE_ROW_COUNT; ++row)
        ui->PrizeRows.push_back(&TournamentPrizeElementUI::Build(
            node, row, ROW_WIDTH, {0, -270.0f - row * TournamentPrizeElementUI::HEIGHT}));
    UiFactory::IconButton(node, "RewardsCloseButton", IconId::Close, {1.0f, 1.0f}, 100.0f, {-75, -75},
                          UiPalette::PanelLight, UiPalette::Text);
    node.SetActive(false);
    return *ui;
}

void TournamentRewardsPanelUI::Awake() {
    // Each handler copies its own i, so a button's place in LeagueButtons is its league number.
    for (std::size_t i = 0; i < LeagueButtons.size(); ++i)
        _clicks.push_back(LeagueButtons[i]->OnClick.Subscribe([this, i] { SelectLeague(static_cast<int>(i)); }));
    if (Node* close = GetNode().FindDescendant("RewardsCloseButton"))
        _clicks.push_back(close->GetComponent<Button>()->OnClick.Subscribe([this] { Close(); }));
}

void TournamentRewardsPanelUI::Open(int playerLeague, int highlightRow) {
    // Both are set before SelectLeague, which reads them to highlight the player's row.
    _playerLeague = playerLeague;
    _highlightRow = highlightRow;
    GetNode().SetActive(true);
    GetNode().SetLocalScale({1.0f, 1.0f});
    SelectLeague(playerLeague);
    NodeTweens::Scale(GetNode(), Popup::SHOW_PULSE_SCALE, Popup::SHOW_PULSE_DURATION)
        ->SetEase(Ease::OutQuad)
        .SetLoops(2, LoopType::Yoyo)
        .SetOwner(&GetNode());
}

void TournamentRewardsPanelUI::Close() { GetNode().SetActive(false); }

void TournamentRewardsPanelUI::SelectLeague(int league) {
    _selected = league;
    for (std::size_t i = 0; i < LeagueButtons.size(); ++i)
        LeagueButtons[i]->Interactable = static_cast<int>(i) != league;
    auto gems = TournamentRules::GetGemPrizesForLeague(league);
    auto potions = TournamentRules::GetPotionPrizesForLeague(league);
    for (std::size_t k = 0; k < PrizeRows.size(); ++k) {
        TournamentPrizeElementUI& row = *PrizeRows[k];
        // A league without a potion list shows just the sprite. A list that exists must hold at
        // least as many prizes as there are rows, since k runs over them all; the gems below work
        // alike.
        if (row.PotionText) row.PotionText->SetText((potions ? std::to_string((*potions)[k]) : "") + " <sprite=0>");
        if (row.GemText) row.GemText->SetText((gems ? std::to_string((*gems)[k]) : "") + " <sprite=0>");
        // A _highlightRow of -1 matches no k, so no row is marked.
        row.SetMe(league == _playerLeague && static_cast<int>(k) == _highlightRow);
    }
}

}  // namespace ringfort
