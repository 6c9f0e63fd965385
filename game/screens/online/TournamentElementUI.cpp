/*
 * Builds and fills one row of a tournament list. Build lays out the place, badge, name and wave
 * labels on a panel, and SetData then writes a player's values into them. SetMe highlights the row
 * and must follow SetData, which resets the background and decides whether a badge is shown. Each
 * setter skips elements that are null.
 */
#include "game/screens/online/TournamentElementUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/rules/economy/Methods.h"

namespace ringfort {

TournamentElementUI& TournamentElementUI::Build(Node& parent, const std::string& name, float width, Vec2 position) {
    // The panel is 8 units lower than HEIGHT, which leaves a gap between rows placed HEIGHT apart.
    Image& background =
        UiFactory::Panel(parent, name, {0.5f, 1.0f}, {width, HEIGHT - 8.0f}, position, UiPalette::Panel, 14.0f);
    Node& row = background.GetNode();
    auto* ui = row.AddComponent<TournamentElementUI>();
    ui->Background = &background;
    ui->OrderText = &UiFactory::Label(row, "OrderText", "", {0.0f, 0.5f}, {90.0f, 60.0f}, {60.0f, 0.0f},
                                      UiPalette::SmallSize, UiPalette::Text, true);
    Image& badge =
        UiFactory::Panel(row, "BadgeImage", {0.0f, 0.5f}, {56.0f, 56.0f}, {145.0f, 0.0f}, UiPalette::Gem, 28.0f);
    badge.Icon = IconId::Star;
    ui->BadgeImage = &badge;
    // The label takes what the fixed columns leave. At a width of 840 it is 440 wide and centred
    // at 410, so it runs from 190 to 630, between the badge and the wave column.
    ui->NameText = &UiFactory::Label(row, "NameText", "", {0.0f, 0.5f}, {width - 400.0f, 60.0f},
                                     {190.0f + (width - 400.0f) / 2.0f, 0.0f}, UiPalette::SmallSize, UiPalette::Text);
    ui->NameText->AlignH = TextAlignH::Left;
    ui->WaveText = &UiFactory::Label(row, "WaveText", "", {1.0f, 0.5f}, {170.0f, 60.0f}, {-105.0f, 0.0f},
                                     UiPalette::SmallSize, UiPalette::Text, true);
    return *ui;
}

// Accepts indices that have a sprite: with 5 sprites, 0 to 4 pass, while -1 and 5 do not.
// Resources of the live registry take precedence over the loaded ones, and with neither present no
// index counts as a badge.
bool TournamentElementUI::IsBadge(int badgeIndex) {
    const GameResources* resources = ControllerManager::LoadedGameResources;
    if (auto* registry = ControllerManager::Instance; registry && registry->GameResources)
        resources = registry->GameResources;
    return resources && badgeIndex >= 0 && badgeIndex < static_cast<int>(resources->BadgeSprites.size());
}

void TournamentElementUI::SetData(int order, const std::string& nickname, int score, int badgeIndex) {
    if (Background) Background->Colour = DarkBackgroundColor;
    if (OrderText) OrderText->SetText(std::to_string(order) + ".");
    SetNameText(nickname);
    SetPoint(score);
    _showsBadge = IsBadge(badgeIndex);
    if (BadgeImage) BadgeImage->GetNode().SetActive(_showsBadge);
}

void TournamentElementUI::SetMe() {
    if (Background) Background->Colour = LightBackgroundColor;
    if (WaveText) WaveText->Colour = MeTextColor;
    if (OrderText) OrderText->Colour = MeTextColor;
    // A name with a badge keeps the diamond colour even in the player's own row.
    if (NameText) NameText->Colour = _showsBadge ? DiamondTextColor : MeTextColor;
}

void TournamentElementUI::SetPoint(int score) {
    if (WaveText) WaveText->SetText(Methods::NotateInt(BigNumber(score)));
}

void TournamentElementUI::SetNameText(const std::string& name) {
    if (NameText) NameText->SetText(name);
}

// An index without a sprite leaves the badge as it was, but the name turns to the diamond colour
// either way.
void TournamentElementUI::SetBadgeAndDiamond(int badgeIndex) {
    if (IsBadge(badgeIndex) && BadgeImage) {
        BadgeImage->GetNode().SetActive(true);
        _showsBadge = true;
    }
    if (NameText) NameText->Colour = DiamondTextColor;
}

}  // namespace ringfort
