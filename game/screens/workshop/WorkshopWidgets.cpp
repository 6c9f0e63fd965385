/*
 * Builds the workshop's small UI parts from the shared factory and palette. Texts go through the
 * factory's fitted label. A price button is a PressButtonUI whose face and label are restyled
 * afterwards, and an information button is put together by hand from an image, a button and a text
 * made with AddText.
 */
#include "game/screens/workshop/WorkshopWidgets.h"

#include "engine/core/Node.h"
#include "engine/render/IconId.h"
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

constexpr float INFORMATION_SIDE = 48.0f;
// Taken once from each dimension, not once per side: a button 200 wide gets a label 186 wide,
// leaving 7 on either side of the centred text.
constexpr float LABEL_INSET = 14.0f;

}  // namespace

Text& WorkshopWidgets::AddText(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                               float fontSize, Color colour, bool bold, bool alignLeft) {
    return UiFactory::FittedLabel(parent, name, anchor, size, position, fontSize, colour, bold, alignLeft);
}

WorkshopWidgets::PriceButton WorkshopWidgets::AddPriceButton(Node& parent, const std::string& name, Vec2 anchor,
                                                             Vec2 size, Vec2 position, Color colour, Color rim) {
    PressButtonUI& press =
        PressButtonUI::Build(parent, name, "", anchor, size, position, colour, GameUtilities::WhiteColor);
    PriceButton button;
    button.Press = &press;
    button.Button = press.GetNode().GetComponent<Button>();
    // The label is reached by position: the button's first child is the face, and the face's first
    // child carries the Text. This depends on the child order PressButtonUI::Build produces.
    button.Label = press.GetNode().Children().front()->Children().front()->GetComponent<Text>();
    UiFactory::Rim(*press.GetNode().Children().front(), rim);
    // The crown and a four-digit price need nearly the whole face.
    if (auto* labelRect = button.Label->GetNode().GetComponent<RectTransform>())
        labelRect->SizeDelta = {size.x - LABEL_INSET, size.y - PressButtonUI::LIP_HEIGHT - LABEL_INSET};
    // The label starts from the body size and may shrink to the factory's minimum.
    button.Label->FontSize = UiPalette::BodySize;
    button.Label->MinFontSize = UiFactory::MIN_FITTED_FONT_SIZE;
    button.Label->IconSet = {IconId::Crown};
    // A dark edge keeps white and red prices readable on every face colour.
    button.Label->Shadow = true;
    button.Label->ShadowOffset = {2.0f, -2.0f};
    return button;
}

Button& WorkshopWidgets::AddInformationButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 position) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor(anchor, {INFORMATION_SIDE, INFORMATION_SIDE}, position);
    auto* image = node->AddComponent<Image>();
    image->Colour = UiPalette::Panel;
    // Half the side, 24 of 48, rounds the square into a full circle.
    image->CornerRadius = INFORMATION_SIDE / 2.0f;
    auto* button = node->AddComponent<Button>();
    AddText(*node, name + "Text", {0.5f, 0.5f}, {INFORMATION_SIDE, INFORMATION_SIDE}, {}, 30.0f, UiPalette::TextMuted,
            true)
        .SetText("i");
    return *button;
}

}  // namespace ringfort
