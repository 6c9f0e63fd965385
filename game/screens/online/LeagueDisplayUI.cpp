/*
 * Shows a tournament league as a coloured trophy emblem with the league's name below it. Build
 * creates the nodes with an empty name, and Show then fills in the name and colours for a league
 * index, so it must be called before the display means anything. Both lookups share the same
 * resource source and fall back to neutral values for an unknown index.
 */
#include "game/screens/online/LeagueDisplayUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {
const GameResources* Resources() {
    // The live registry comes first; the static resources serve when there is no registry or it
    // holds none. The result can still be null, so callers check it.
    if (auto* registry = ControllerManager::Instance; registry && registry->GameResources)
        return registry->GameResources;
    return ControllerManager::LoadedGameResources;
}
}  // namespace

LeagueDisplayUI& LeagueDisplayUI::Build(Node& parent, const std::string& name, Vec2 position) {
    Image& holder = UiFactory::Panel(parent, name, {0.5f, 1.0f}, {700.0f, 200.0f}, position, Color{0, 0, 0, 0}, 0.0f);
    // The holder is a fully transparent 700 by 200 panel. Switching off its raycast target keeps
    // it from catching taps meant for what lies behind it.
    holder.RaycastTarget = false;
    auto* ui = holder.GetNode().AddComponent<LeagueDisplayUI>();
    // The emblem is 120 high and the name 70, together 190 of the holder's 200, so enlarging
    // either needs a taller holder.
    Image& emblem = UiFactory::Panel(holder.GetNode(), "LeagueImage", {0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -60.0f},
                                     UiPalette::PanelLight, 60.0f);
    emblem.Icon = IconId::Trophy;
    emblem.IconScale = 0.7f;
    ui->LeagueImage = &emblem;
    ui->LeagueNameText = &UiFactory::Label(holder.GetNode(), "LeagueNameText", "", {0.5f, 0.0f}, {700.0f, 70.0f},
                                           {0.0f, 35.0f}, UiPalette::HeadingSize, UiPalette::Text, true);
    return *ui;
}

Color LeagueDisplayUI::LeagueColor(int league) {
    const GameResources* resources = Resources();
    // With five colours, indexes 0 to 4 are valid, while -1 and 5 give white. Colours and names
    // are checked against their own list sizes, so one list may be shorter than the other.
    if (!resources || league < 0 || league >= static_cast<int>(resources->TournamentLeagueColors.size()))
        return Color::White();
    return resources->TournamentLeagueColors[league];
}

std::string LeagueDisplayUI::LeagueDisplayName(int league) {
    const GameResources* resources = Resources();
    if (!resources || league < 0 || league >= static_cast<int>(resources->TournamentLeagueNames.size())) return "";
    return resources->TournamentLeagueNames[league];
}

void LeagueDisplayUI::Show(int league) {
    Color colour = LeagueColor(league);
    if (LeagueImage) {
        LeagueImage->OutlineWidth = 6.0f;
        LeagueImage->OutlineColour = colour;
        LeagueImage->Colour = colour;
    }
    if (LeagueNameText) {
        LeagueNameText->SetText(LeagueDisplayName(league));
        LeagueNameText->Colour = colour;
    }
}

}  // namespace ringfort
