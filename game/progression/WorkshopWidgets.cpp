/*
 * Builds workshop UI pieces as child nodes of a given parent and hands back a reference to the
 * component the caller goes on to configure. AddText and AddButton each create a node, anchor it
 * and attach its components; AddCrownLabel and AddInformationButton are layered on them and adjust
 * the result. ShowEnabled works on a button built earlier, finding its image again through the
 * button's node.
 */
#include "game/progression/WorkshopWidgets.h"

#include "engine/core/Node.h"
#include "engine/render/IconId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/GameUtilities.h"
#include "game/ui/UiPalette.h"

namespace ringfort {

namespace {

constexpr float BUTTON_CORNER = 18.0f;
// Used for the button and its label's box; the corner radius is derived from it, so another size
// stays round.
constexpr float INFORMATION_SIDE = 48.0f;
constexpr float MIN_FONT_SIZE = 20.0f;

}  // namespace

Text& WorkshopWidgets::AddText(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                               float fontSize, Color colour, bool bold, bool alignLeft) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor(anchor, size, position);
    auto* text = node->AddComponent<Text>();
    text->FontSize = fontSize;
    text->AlignH = alignLeft ? TextAlignH::Left : TextAlignH::Center;
    text->Colour = colour;
    text->Bold = bold;
    text->Wrap = false;
    text->AutoSize = true;
    text->MinFontSize = MIN_FONT_SIZE;
    return *text;
}

Button& WorkshopWidgets::AddButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                                   Color colour) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor(anchor, size, position);
    auto* image = node->AddComponent<Image>();
    image->Colour = colour;
    image->CornerRadius = BUTTON_CORNER;
    return *node->AddComponent<Button>();
}

Text& WorkshopWidgets::AddCrownLabel(Button& button, const std::string& name, Vec2 size) {
    Text& text = AddText(button.GetNode(), name, {0.5f, 0.5f}, size, {}, UiPalette::BodySize,
                         GameUtilities::WhiteColor, true);
    // The set holds the crown alone, so index 0 in the label's text picks it.
    text.IconSet = {IconId::Crown};
    return text;
}

Button& WorkshopWidgets::AddInformationButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 position) {
    Button& button = AddButton(parent, name, anchor, {INFORMATION_SIDE, INFORMATION_SIDE}, position, UiPalette::Panel);
    // AddButton has already set a corner of 18; half the side, 24, turns the square into a circle.
    if (auto* image = button.GetNode().GetComponent<Image>()) image->CornerRadius = INFORMATION_SIDE / 2.0f;
    AddText(button.GetNode(), name + "Text", {0.5f, 0.5f}, {INFORMATION_SIDE, INFORMATION_SIDE}, {}, 30.0f,
            UiPalette::TextMuted, true)
        .SetText("i");
    return button;
}

void WorkshopWidgets::ShowEnabled(Button& button, bool enabled, Color enabledColour) {
    // Set before and apart from the colour, so a button without an image is still switched.
    button.Interactable = enabled;
    if (auto* image = button.GetNode().GetComponent<Image>()) image->Colour = enabled ? enabledColour : UiPalette::Panel;
}

}  // namespace ringfort
