/*
 * Formats a character's health for its label and passes each string through one cache, so a
 * repeated value causes no text update.
 */
#include "game/screens/battle/HpUI.h"

#include "engine/ui/Text.h"
#include "game/rules/economy/Methods.h"

namespace ringfort {

void HpUI::SetHealth(const BigNumber& health) {
    std::string text = Methods::Notate(health, 0);
    SetText(text == "0" ? "1" : text);
}

void HpUI::SetTextColor(Color color) {
    if (HPText) HPText->Colour = color;
}

void HpUI::SetText(const std::string& text) {
    if (text == _cachedText) return;
    _cachedText = text;
    if (HPText) HPText->SetText(text);
}

}  // namespace ringfort
