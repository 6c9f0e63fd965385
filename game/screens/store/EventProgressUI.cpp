/*
 * Builds one progress mark in the not-reached colour, for its owner to recolour later through
 * SetColor. A corner radius of half the side makes the square panel round, and level 3 gets the
 * node name "EventProgress3".
 */
#include "game/screens/store/EventProgressUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/screens/widgets/UiFactory.h"

#include <string>

namespace ringfort {

EventProgressUI& EventProgressUI::Build(Node& parent, int level, float x, float side) {
    Image& mark = UiFactory::Panel(parent, "EventProgress" + std::to_string(level), {0.0f, 0.5f}, {side, side},
                                   {x, 0.0f}, NOT_REACHED, side * 0.5f);
    auto* ui = mark.GetNode().AddComponent<EventProgressUI>();
    ui->Mark = &mark;
    return *ui;
}

void EventProgressUI::SetColor(Color colour) {
    if (Mark) Mark->Colour = colour;
}

}  // namespace ringfort
