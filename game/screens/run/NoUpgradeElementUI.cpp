/*
 * Builds a rounded panel with one muted text and fills it with a hint that names a workshop
 * category. Build creates the nodes and leaves the text empty; SetData then writes the sentence
 * that MessageFor composes.
 */
#include "game/screens/run/NoUpgradeElementUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/records/EnumNames.h"
#include "game/screens/widgets/UiPalette.h"

#include <cctype>

namespace ringfort {

NoUpgradeElementUI& NoUpgradeElementUI::Build(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, SIZE);
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::PanelLight;
    background->CornerRadius = 20.0f;
    background->RaycastTarget = false;
    auto* element = node->AddComponent<NoUpgradeElementUI>();
    Node* textNode = node->CreateChild(name + "Text");
    textNode->AddComponent<RectTransform>()->SetStretch(30, 10, 30, 10);
    element->InfoText = textNode->AddComponent<Text>();
    element->InfoText->FontSize = UiPalette::BodySize;
    element->InfoText->Colour = UiPalette::TextMuted;
    return *element;
}

std::string NoUpgradeElementUI::MessageFor(WorkshopCategory category) {
    std::string name(EnumName(category));
    // std::tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first. A category named "Attack" would give "Unlock attack in the workshop".
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "Unlock " + name + " in the workshop";
}

void NoUpgradeElementUI::SetData(WorkshopCategory category) {
    // Without a text, as on a component that Build did not make, the call does nothing.
    if (InfoText) InfoText->SetText(MessageFor(category));
}

}  // namespace ringfort
