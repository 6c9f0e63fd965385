#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Node;

/// Draws a card's picture (see CardPicture) inside the node's rectangle.
class CardPictureView : public Component {
public:
    /// The card record's picture name.
    std::string Sprite;
    /// The card's rarity colour, or a dim one for a locked card.
    Color Colour = Color::White();

    /// A node under parent, of the given side, its centre at position from anchor.
    static CardPictureView& Build(Node& parent, const std::string& name, Vec2 anchor, float side, Vec2 position);

    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }
};

}  // namespace ringfort
