/*
 * Wraps one opened SDL_ttf face, reading the line metrics once at construction and caching each
 * character's advance on its first request.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>

namespace ringfort {

Font::Font(_TTF_Font* handle)
    : _handle(handle),
      _lineHeight(static_cast<float>(TTF_FontLineSkip(handle))),
      _ascent(static_cast<float>(TTF_FontAscent(handle))),
      _descent(static_cast<float>(-TTF_FontDescent(handle))) {}

Font::~Font() { TTF_CloseFont(_handle); }

bool Font::HasGlyph(char32_t code) const { return TTF_GlyphIsProvided32(_handle, code) != 0; }

float Font::Advance(char32_t code) {
    if (auto it = _advances.find(code); it != _advances.end()) return it->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    char32_t shown = HasGlyph(code) ? code : U'?';
    TTF_GlyphMetrics32(_handle, shown, &minX, &maxX, &minY, &maxY, &advance);
    float value = static_cast<float>(advance);
    // Stored under the requested code rather than the substitute, so a missing character is also
    // measured just once.
    _advances.emplace(code, value);
    return value;
}

// Not cached, since the result depends on a pair of characters.
float Font::Kerning(char32_t previous, char32_t code) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_handle, previous, code));
}

}  // namespace ringfort
