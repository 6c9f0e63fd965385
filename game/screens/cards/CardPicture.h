#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "game/rules/records/CardData.h"

#include <string>

namespace ringfort {

class DrawList;

/// The code-drawn pictures of the cards, one per picture name of the card records ("card_Power"
/// ...), drawn in the colour of the card's rarity, and the rarity colours themselves.
class CardPicture {
public:
    /// Whether a picture exists for this name.
    static bool Knows(const std::string& sprite);
    /// Draws the picture named sprite into area in colour (an unknown name draws a plain card).
    static void Draw(DrawList& list, const std::string& sprite, Rect area, Color colour);
    /// The colour of a rarity: the picture, the card's edge and its rarity text.
    static Color RarityColour(CardRarity rarity);
};

}  // namespace ringfort
