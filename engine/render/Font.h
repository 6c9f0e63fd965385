#pragma once

#include <unordered_map>

struct _TTF_Font;

namespace ringfort {

/// One typeface opened at one pixel size: metrics for layout, the handle for glyph rendering.
class Font {
public:
    /// Takes ownership of an opened SDL_ttf font.
    explicit Font(_TTF_Font* handle);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// Horizontal advance of a character in pixels (a missing character measures as '?').
    float Advance(char32_t code);
    /// Kerning adjustment between two consecutive characters, in pixels.
    float Kerning(char32_t previous, char32_t code) const;
    /// Distance from one baseline to the next, in pixels.
    float LineHeight() const { return _lineHeight; }
    /// Height above the baseline, in pixels.
    float Ascent() const { return _ascent; }
    /// Depth below the baseline (positive), in pixels.
    float Descent() const { return _descent; }
    /// Whether the typeface has a glyph for code.
    bool HasGlyph(char32_t code) const;
    /// The SDL_ttf handle (for the renderer's glyph atlas).
    _TTF_Font* Handle() const { return _handle; }

private:
    _TTF_Font* _handle;
    float _lineHeight;
    float _ascent;
    float _descent;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace ringfort
