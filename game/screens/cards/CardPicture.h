#pragma once

#include "engine/math/Color.h"
#include "engine/render/IconId.h"
#include "game/rules/records/CardData.h"

namespace ringfort {

/// The code-drawn picture of a card: one icon per card and a colour per rarity, standing in for
/// the picture the card's record names.
class CardPicture {
public:
    /// The icon drawn for a card (the card icon for None and MaxCardCount).
    static IconId Icon(CardEnum card);
    /// The colour of a rarity: the picture, the card's edge and its rarity text.
    static Color RarityColour(CardRarity rarity);
};

}  // namespace ringfort
