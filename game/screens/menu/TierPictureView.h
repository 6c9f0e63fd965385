#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <string>

namespace ringfort {

/// The picture of a difficulty tier, drawn in code inside its rectangle: a shield in the tier's
/// colour bearing its rank (chevrons, then stars, a crown, a laurel, and a flame for the last),
/// chosen by the picture name of the tier's record.
class TierPictureView : public Component {
public:
    /// The record's picture name ("tier_1" ...).
    std::string Sprite;
    /// The tier's colour.
    Color Colour = Color::White();
    /// A locked tier is drawn much darker.
    bool Locked = false;

    /// Whether a picture exists for this name.
    static bool Knows(const std::string& sprite);
    /// Draws the picture named sprite into area (an unknown name draws a plain shield).
    static void Draw(DrawList& list, const std::string& sprite, Rect area, Color colour);

    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }
};

}  // namespace ringfort
