/*
 * Builds the promotion line: a translucent green strip with one centred label of the same size.
 * Both are 8 units shorter than HEIGHT, so a list that gives the line its 56 units shows a 48 unit
 * strip.
 */
#include "game/screens/online/TournamentPromoteUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

TournamentPromoteUI& TournamentPromoteUI::Build(Node& parent, const std::string& name, float width, Vec2 position) {
    Image& line = UiFactory::Panel(parent, name, {0.5f, 1.0f}, {width, HEIGHT - 8.0f}, position,
                                   Color{0.36f, 0.82f, 0.43f, 0.18f}, 10.0f);
    Node& node = line.GetNode();
    auto* ui = node.AddComponent<TournamentPromoteUI>();
    UiFactory::Label(node, "PromoteText", TEXT, {0.5f, 0.5f}, {width, HEIGHT - 8.0f}, {}, 30.0f, UiPalette::Cash, true);
    return *ui;
}

}  // namespace ringfort
