#pragma once

#include "game/rules/records/CardEnum.h"
#include "game/rules/records/PolynomialData.h"

#include <string>

namespace ringfort {

/// How rare a card is; its name is shown.
enum class CardRarity {
    Common = 0,
    Rare = 1,
    Epic = 2,
};

template <>
struct EnumNames<CardRarity> {
    static constexpr std::array<std::pair<CardRarity, std::string_view>, 3> Entries{{
        {CardRarity::Common, "Common"},
        {CardRarity::Rare, "Rare"},
        {CardRarity::Epic, "Epic"},
    }};
};

/// One collectible card.
struct CardData {
    /// Identity; its name keys the card counts and the selected cards.
    CardEnum Card = CardEnum::None;
    /// Shown.
    std::string Title;
    /// Shown; "(v)" is replaced by the value text.
    std::string Description;
    /// Rarity.
    CardRarity Rarity = CardRarity::Common;
    /// Value at star level s, evaluated at level s - 1.
    PolynomialData ValuePolynomialData;
    /// Decimals of the value in descriptions.
    int ValueFraction = 0;
    /// Name of the card picture.
    std::string Sprite;
};

}  // namespace ringfort
