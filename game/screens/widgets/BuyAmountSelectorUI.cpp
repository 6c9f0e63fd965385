/*
 * Makes a row of three amount buttons of which one is lit, and the badges that show a number of
 * levels on buy buttons. Build creates the row and routes each click to Select, which stores the
 * amount, recolours the row and tells listeners. The badge functions are static and keep no state:
 * the caller holds the Text from AddLevelsBadge and passes it to ShowLevelsBadge with the current
 * numbers.
 */
#include "game/screens/widgets/BuyAmountSelectorUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

// AMOUNTS, NAMES and the selector's button, face, label and click arrays share one index, so their
// order and length must match.
constexpr std::array<BuyAmount, 3> AMOUNTS{BuyAmount::One, BuyAmount::Ten, BuyAmount::Max};
constexpr std::array<const char*, 3> NAMES{"BuyOneButton", "BuyTenButton", "BuyMaxButton"};
constexpr float GAP = 8.0f;

}  // namespace

const char* BuyAmountSelectorUI::Label(BuyAmount amount) {
    switch (amount) {
        case BuyAmount::Ten:
            // The escape takes exactly four hex digits, so the 10 after it is plain text.
            return "\u00D710";
        case BuyAmount::Max:
            return "MAX";
        case BuyAmount::One:
            break;
    }
    return "\u00D71";
}

Text& BuyAmountSelectorUI::AddLevelsBadge(Node& line, const std::string& name, const Button& buyButton) {
    const RectTransform* button = buyButton.GetNode().GetComponent<RectTransform>();
    Vec2 size = button ? button->SizeDelta : Vec2{150.0f, 110.0f};
    Vec2 at = button ? button->AnchoredPosition : Vec2{};
    // Astride the button's top edge, where the line has little margin: a pill of its own under
    // the words (drawn first, on the same node), so the button's outline does not run through them.
    Node* node = line.CreateChild(name);
    // The badge's centre lies half a button height above the button's centre: with the fallback
    // height of 110, that is 55 higher.
    node->AddComponent<RectTransform>()->SetAnchor({1.0f, 0.5f}, BADGE_SIZE, {at.x, at.y + size.y / 2.0f});
    auto* pill = node->AddComponent<Image>();
    pill->Colour = UiPalette::Panel;
    pill->CornerRadius = BADGE_SIZE.y / 2.0f;
    pill->OutlineWidth = 2.0f;
    pill->OutlineColour = UiPalette::Accent;
    pill->RaycastTarget = false;
    // Stays hidden until ShowLevelsBadge has a number to put on it.
    pill->SetEnabled(false);
    auto& badge = *node->AddComponent<Text>();
    badge.FontSize = UiPalette::SmallSize * 0.8f;
    badge.Colour = UiPalette::Accent;
    badge.Bold = true;
    badge.RaycastTarget = false;
    return badge;
}

void BuyAmountSelectorUI::ShowLevelsBadge(Text& badge, BuyAmount amount, int levels) {
    std::string text = LevelsBadgeText(amount, levels);
    // Has to look at the text before the move below empties it.
    if (auto* pill = badge.GetNode().GetComponent<Image>()) pill->SetEnabled(!text.empty());
    badge.SetText(std::move(text));
}

std::string BuyAmountSelectorUI::LevelsBadgeText(BuyAmount amount, int levels) {
    // Max with 25 levels gives "×25"; One, or a count of zero or less, gives an empty text, which
    // also hides the pill.
    if (amount == BuyAmount::One || levels <= 0) return "";
    return "\u00D7" + std::to_string(levels);
}

BuyAmountSelectorUI& BuyAmountSelectorUI::Build(Node& parent, const std::string& prefix, Vec2 anchor, Vec2 position) {
    Node* row = parent.CreateChild(prefix + "BuyAmountSelector");
    row->AddComponent<RectTransform>()->SetAnchor(anchor, SIZE, position);
    auto* selector = row->AddComponent<BuyAmountSelectorUI>();
    // Two gaps separate three buttons: (360 - 16) / 3 is about 114.7, which puts the centres at
    // about -122.7, 0 and 122.7.
    float width = (SIZE.x - 2.0f * GAP) / 3.0f;
    for (size_t i = 0; i < AMOUNTS.size(); ++i) {
        float x = -SIZE.x / 2.0f + width / 2.0f + static_cast<float>(i) * (width + GAP);
        Button& button = UiFactory::LabelButton(*row, prefix + NAMES[i], Label(AMOUNTS[i]), {0.5f, 0.5f},
                                                {width, SIZE.y}, {x, 0.0f}, UiPalette::PanelLight, UiPalette::Text);
        // The label is looked up by the button's name plus "Text"; if none is found the entry
        // stays null and ShowSelected skips it.
        if (Node* text = row->FindDescendant(prefix + NAMES[i] + "Text"))
            selector->_labels[i] = text->GetComponent<Text>();
        if (selector->_labels[i]) selector->_labels[i]->FontSize = UiPalette::SmallSize;
        selector->_buttons[i] = &button;
        selector->_faces[i] = button.GetNode().GetComponent<Image>();
        BuyAmount amount = AMOUNTS[i];
        selector->_clicks[i] = button.OnClick.Subscribe([selector, amount] { selector->Select(amount); });
    }
    selector->ShowSelected();
    return *selector;
}

void BuyAmountSelectorUI::Select(BuyAmount amount) {
    // Tapping the lit button again raises nothing.
    if (amount == _amount) return;
    _amount = amount;
    // The amount and colours are updated before the event, so a listener that reads Amount() gets
    // the new value.
    ShowSelected();
    AmountChanged.Raise(amount);
}

void BuyAmountSelectorUI::ShowSelected() {
    for (size_t i = 0; i < AMOUNTS.size(); ++i) {
        bool lit = AMOUNTS[i] == _amount;
        if (_faces[i]) _faces[i]->Colour = lit ? UiPalette::Accent : UiPalette::PanelLight;
        if (_labels[i]) _labels[i]->Colour = lit ? UiPalette::ButtonText : UiPalette::Text;
    }
}

void BuyAmountSelectorUI::OnDestroy() {
    // The click handlers hold a plain pointer to this selector, so they are dropped when it goes
    // away.
    for (Subscription& click : _clicks) click.Reset();
}

}  // namespace ringfort
