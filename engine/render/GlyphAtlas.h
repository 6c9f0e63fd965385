#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace ringfort {

/// Where a glyph's image lives: its atlas page, texture coordinates, and the offset of its
/// top-left pixel from the pen position on the baseline.
struct AtlasGlyph {
    int Page = 0;
    Rect Uv;
    Vec2 Offset;
    Vec2 Size;  ///< in pixels of the bucket size
};

/// Glyph images rendered white by SDL_ttf and packed into large textures on demand, shelf by
/// shelf. Page 0 also holds a white block that untextured shapes sample, so shapes and text
/// can share one draw call.
class GlyphAtlas {
public:
    explicit GlyphAtlas(SDL_Renderer* renderer);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    /// The glyph of code at a bucket size, rendering it the first time; nullptr for none
    /// (a space, or no font).
    const AtlasGlyph* Find(int bucketSize, bool bold, char32_t code);
    /// The texture of a page.
    SDL_Texture* Page(int page) const { return _pages[page].Texture; }
    /// Texture coordinates of the white block on page 0.
    Vec2 WhiteUv() const { return _whiteUv; }
    int PageCount() const { return static_cast<int>(_pages.size()); }

    /// A page's size in pixels (2 MB): every glyph the menus and a busy battle use at 1080x1920
    /// fills under 200 of its rows; another page is added only when one fills.
    static constexpr int PAGE_WIDTH = 1024;
    static constexpr int PAGE_HEIGHT = 512;

private:
    struct PageState {
        SDL_Texture* Texture = nullptr;
        int ShelfY = 0, ShelfHeight = 0, CursorX = 0;
    };

    bool AddPage();
    bool Place(int width, int height, int& page, int& x, int& y);
    AtlasGlyph Render(int bucketSize, bool bold, char32_t code, bool& ok);

    SDL_Renderer* _renderer;
    std::vector<PageState> _pages;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    std::unordered_map<std::uint64_t, bool> _empty;
    Vec2 _whiteUv;
};

}  // namespace ringfort
