#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/IconId.h"

#include <string_view>

namespace ringfort {

class DrawList;

/// The game's icons, drawn from shapes in one flat style: a solid silhouette in the given colour,
/// with lighter or darker details of the same hue. Any size, any colour.
class Icons {
public:
    /// Draws icon fitted in a square of side size centred on centre (the list's current units).
    static void Draw(DrawList& list, IconId icon, Vec2 centre, float size, Color colour);
    /// The colour an icon has when nothing else is asked for (inline text icons).
    static Color NaturalColour(IconId icon);
    /// The icon's name ("Crown", "ArrowLeft", ...).
    static std::string_view Name(IconId icon);
};

}  // namespace ringfort
