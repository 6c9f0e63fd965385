#pragma once

#include "engine/math/Color.h"
#include "engine/render/IconId.h"

#include <vector>

namespace ringfort {

/// Horizontal placement of text lines in their rectangle.
enum class TextAlignH { Left, Center, Right };
/// Vertical placement of the text block in its rectangle.
enum class TextAlignV { Top, Middle, Bottom };

/// How a run of rich text is set: size in the drawing space's units, weight, colour, placement.
struct TextStyle {
    float Size = 36.0f;
    bool Bold = false;
    Color Colour = Color::White();
    TextAlignH AlignH = TextAlignH::Left;
    TextAlignV AlignV = TextAlignV::Top;
    /// Breaks lines at spaces to stay inside the rectangle's width.
    bool Wrap = true;
    /// Line advance as a multiple of the font's line height.
    float LineSpacing = 1.0f;
    /// Draws everything, inline icons included, in Colour regardless of <color> tags (shadows).
    bool SingleColour = false;
    /// Icons that <sprite=N> refers to, by index.
    std::vector<IconId> IconSet;
};

}  // namespace ringfort
