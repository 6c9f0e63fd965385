#pragma once

#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace ringfort {

/// A piece of rich text with one style: characters, an inline icon, or a line break.
struct RichRun {
    enum class Kind { Text, Sprite, Break };
    Kind Type = Kind::Text;
    std::u32string Text;
    int Sprite = -1;
    /// Colour from an enclosing <color> tag, if any.
    bool HasColour = false;
    Color Colour;
    /// Size from an enclosing <size> tag: 0 keeps the base size; relative means a fraction of it.
    float Size = 0.0f;
    bool SizeRelative = false;
};

/// The rich-text subset: <sprite=N>, <color=#RRGGBB[AA]> ... </color>, <size=N[%]> ... </size>,
/// <br> and "\n". Anything else in angle brackets is kept as text.
class RichText {
public:
    /// Splits text into runs of one style each.
    static std::vector<RichRun> Parse(const std::string& text);
    /// The text with the recognised tags removed (<br> becomes a line break).
    static std::string StripRichTags(const std::string& text);
    /// Decodes UTF-8 (invalid bytes become U+FFFD).
    static std::u32string DecodeUtf8(const std::string& text);
    /// Parses #RRGGBB or #RRGGBBAA.
    static bool ParseHexColour(const std::string& text, Color& out);
};

}  // namespace ringfort
