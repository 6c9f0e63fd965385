/*
 * Turns a card's value polynomial into text, either alone or set into the card's description in
 * place of each placeholder.
 */
#include "game/screens/cards/CardValueText.h"

#include "game/rules/economy/GameUtilities.h"
#include "game/rules/economy/Methods.h"

namespace ringfort {

namespace {

constexpr std::string_view VALUE_PLACEHOLDER = "(v)";

}  // namespace

std::string CardValueText::Value(const CardData& data, int stars, int fractions) {
    // A card's value at star level s is its polynomial at level s - 1.
    return Methods::NotateFloat(GameUtilities::GetPolynomial(stars - 1, data.ValuePolynomialData), fractions);
}

std::string CardValueText::Description(const CardData& data, int stars) {
    std::string text = data.Description;
    std::string value = Value(data, stars, data.ValueFraction);
    // The search goes on behind the inserted value, so the inserted text is never searched itself
    // and the loop ends.
    for (std::size_t at = text.find(VALUE_PLACEHOLDER); at != std::string::npos;
         at = text.find(VALUE_PLACEHOLDER, at + value.size()))
        text.replace(at, VALUE_PLACEHOLDER.size(), value);
    return text;
}

}  // namespace ringfort
