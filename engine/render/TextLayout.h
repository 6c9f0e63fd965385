#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/TextStyle.h"

#include <string>
#include <vector>

namespace ringfort {

/// How to lay text out, in window pixels.
struct TextLayoutRequest {
    float PixelSize = 16.0f;
    bool Bold = false;
    float Width = 0.0f;   ///< the box width (wrapping and horizontal alignment)
    float Height = 0.0f;  ///< the box height (vertical alignment)
    TextAlignH AlignH = TextAlignH::Left;
    TextAlignV AlignV = TextAlignV::Top;
    bool Wrap = true;
    float LineSpacing = 1.0f;
    /// Pixels per text unit, for absolute <size=N> tags.
    float UnitScale = 1.0f;
};

/// A placed character: its pen position on the baseline, relative to the box's top-left corner.
struct LayoutGlyph {
    char32_t Code = 0;
    int FontSize = 0;  ///< bucket size of the font it is drawn from
    bool Bold = false;
    float Scale = 1.0f;  ///< drawn size over the bucket size
    Vec2 Pen;
    bool OwnColour = false;  ///< true when a <color> tag set Colour
    Color Colour;
};

/// A placed inline icon (<sprite=N>): its centre relative to the box's top-left corner.
struct LayoutIcon {
    int Sprite = 0;
    Vec2 Centre;
    float Size = 0.0f;
    bool OwnColour = false;
    Color Colour;
};

/// The laid-out text: glyphs, icons and the size of the text block.
struct TextLayoutResult {
    std::vector<LayoutGlyph> Glyphs;
    std::vector<LayoutIcon> Icons;
    float Width = 0.0f;
    float Height = 0.0f;
    int Lines = 0;
};

/// Lays rich text out in a box: line breaks, wrapping at spaces (words too long for a line break
/// between characters), alignment. Results are cached by text and request.
class TextLayout {
public:
    /// The layout of richText (cached; valid until the next call).
    static const TextLayoutResult& Layout(const std::string& richText, const TextLayoutRequest& request);
    /// Width and height of the laid-out block.
    static Vec2 Measure(const std::string& richText, const TextLayoutRequest& request);
    /// Lays out without the cache.
    static TextLayoutResult Compute(const std::string& richText, const TextLayoutRequest& request);
};

}  // namespace ringfort
