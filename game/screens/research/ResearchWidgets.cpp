/*
 * Puts together the texts, icons and buttons that the research screens are made of. The methods
 * keep no state: each adds nodes under the parent it is given and leaves the drawing to UiFactory
 * or PressButtonUI. Both kinds of button come back without a click handler, so the caller
 * subscribes to them, and a price button also comes back with an empty label for the caller to
 * fill.
 */
#include "game/screens/research/ResearchWidgets.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

// Width and height of the round button. Half of it, 36, is the corner radius, which turns the
// square panel into a circle.
constexpr float INFORMATION_SIDE = 72.0f;

}  // namespace

Text& ResearchWidgets::AddText(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                               float fontSize, Color colour, bool bold, bool alignLeft) {
    return UiFactory::FittedLabel(parent, name, anchor, size, position, fontSize, colour, bold, alignLeft);
}

void ResearchWidgets::AddIcon(Node& parent, const std::string& name, IconId icon, Vec2 anchor, float side,
                              Vec2 position, Color colour) {
    UiFactory::Panel(parent, name, anchor, {side, side}, position, colour, 0.0f).Icon = icon;
}

ResearchWidgets::PriceButton ResearchWidgets::AddPriceButton(Node& parent, const std::string& name, Vec2 anchor,
                                                             Vec2 size, Vec2 position, Color colour, Color rim,
                                                             IconId icon) {
    PressButtonUI& press =
        PressButtonUI::Build(parent, name, "", anchor, size, position, colour, GameUtilities::WhiteColor);
    PriceButton button;
    button.Button = press.GetNode().GetComponent<Button>();
    // The face is the first child of the press button and the label is the first child of the
    // face, so this lookup and the rim below depend on the order in which PressButtonUI::Build
    // creates its nodes. Another node put in front of either would break them.
    button.Label = press.GetNode().Children().front()->Children().front()->GetComponent<Text>();
    UiFactory::Rim(*press.GetNode().Children().front(), rim);
    button.Label->FontSize = UiPalette::BodySize;
    button.Label->MinFontSize = UiFactory::MIN_FITTED_FONT_SIZE;
    button.Label->IconSet = {icon};
    // A dark edge keeps white and red prices readable on every face colour.
    button.Label->Shadow = true;
    button.Label->ShadowOffset = {2.0f, -2.0f};
    return button;
}

Button& ResearchWidgets::AddInformationButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 position) {
    Image& body = UiFactory::Panel(parent, name, anchor, {INFORMATION_SIDE, INFORMATION_SIDE}, position,
                                   UiPalette::PanelLight, INFORMATION_SIDE / 2.0f);
    body.RaycastTarget = true;
    auto* button = body.GetNode().AddComponent<Button>();
    AddText(body.GetNode(), name + "Text", {0.5f, 0.5f}, {INFORMATION_SIDE, INFORMATION_SIDE}, {}, 44.0f,
            UiPalette::Text, true)
        .SetText("i");
    return *button;
}

}  // namespace ringfort
