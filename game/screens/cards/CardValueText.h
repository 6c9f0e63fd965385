#pragma once

#include "game/rules/records/CardData.h"

#include <string>

namespace ringfort {

/// The texts the card popups make from a card's value.
class CardValueText {
public:
    /// The card's value at a star level (1 to 7) with decimals fractions.
    static std::string Value(const CardData& data, int stars, int fractions);
    /// The description with "(v)" replaced by the value at stars, with the record's decimals.
    static std::string Description(const CardData& data, int stars);
};

}  // namespace ringfort
