/*
 * Turns a character request into a cached rectangle of an atlas texture. Find checks two caches,
 * one for glyphs with an image and one for requests that gave none; on a miss Render rasterises
 * the character, crops it, asks Place for room and uploads the pixels. Place fills only the last
 * page, left to right in shelves, and AddPage appends another when a glyph would run off the
 * bottom. Nothing is evicted, so a glyph's page index and coordinates hold for the atlas's
 * lifetime.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace ringfort {

namespace {

constexpr int CLEAR_ROWS = 64;
constexpr int PADDING = 1;  // empty pixels around each glyph so linear filtering does not bleed

// The code fills the low 32 bits, bold is bit 32 and the size starts at bit 33, so the three
// cannot overlap: size 20, bold, 'A' gives 20 << 33 | 1 << 32 | 65.
std::uint64_t GlyphKey(int bucketSize, bool bold, char32_t code) {
    return (static_cast<std::uint64_t>(bucketSize) << 33) | (static_cast<std::uint64_t>(bold) << 32) | code;
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer) : _renderer(renderer) {
    // With no first page the list stays empty, which Render and Place both test before using it.
    if (!AddPage()) return;
    // A 4x4 white block at the origin; shapes sample its centre.
    std::vector<std::uint32_t> white(16, 0xFFFFFFFFu);
    SDL_Rect area{0, 0, 4, 4};
    SDL_UpdateTexture(_pages[0].Texture, &area, white.data(), 4 * 4);
    // The first shelf starts with the block already on it, so glyphs go in from x = 5.
    _pages[0].CursorX = 4 + PADDING;
    _pages[0].ShelfHeight = 4;
    // Pixel (2, 2) is the corner shared by the four middle texels, so linear filtering reads
    // nothing but white.
    _whiteUv = {2.0f / PAGE_WIDTH, 2.0f / PAGE_HEIGHT};
}

GlyphAtlas::~GlyphAtlas() {
    for (PageState& page : _pages) SDL_DestroyTexture(page.Texture);
}

bool GlyphAtlas::AddPage() {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PAGE_WIDTH, PAGE_HEIGHT);
    if (!texture) {
        SDL_Log("GlyphAtlas: cannot create a page: %s", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // glyphs drawn below their bucket size
    // Cleared a band of rows at a time: a whole page's worth of pixels would double the page's
    // memory at the moment it is made.
    std::vector<std::uint32_t> clear(static_cast<std::size_t>(PAGE_WIDTH) * CLEAR_ROWS, 0x00FFFFFFu);
    // Eight bands of 64 rows cover the 512. The texels are white with zero alpha, so filtering at
    // a glyph's edge fades it without darkening it.
    for (int y = 0; y < PAGE_HEIGHT; y += CLEAR_ROWS) {
        SDL_Rect band{0, y, PAGE_WIDTH, std::min(CLEAR_ROWS, PAGE_HEIGHT - y)};
        SDL_UpdateTexture(texture, &band, clear.data(), PAGE_WIDTH * 4);
    }
    _pages.push_back({texture, 0, 0, 0});
    return true;
}

bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
    if (width + PADDING > PAGE_WIDTH || height + PADDING > PAGE_HEIGHT || _pages.empty()) return false;
    PageState* state = &_pages.back();
    // With the cursor at 1010, a glyph 20 wide needs 1010 + 20 + 1 = 1031 columns, over 1024, so
    // it opens a new shelf below.
    if (state->CursorX + width + PADDING > PAGE_WIDTH) {
        state->ShelfY += state->ShelfHeight + PADDING;
        state->ShelfHeight = 0;
        state->CursorX = 0;
    }
    if (state->ShelfY + height + PADDING > PAGE_HEIGHT) {
        if (!AddPage()) return false;
        // Adding a page can move the vector's storage, so the earlier pointer must not be used
        // again.
        state = &_pages.back();
    }
    page = static_cast<int>(_pages.size()) - 1;
    x = state->CursorX;
    y = state->ShelfY;
    state->CursorX += width + PADDING;
    // The current shelf is the lowest on its page, so a taller glyph can still deepen it without
    // hitting anything.
    state->ShelfHeight = std::max(state->ShelfHeight, height);
    return true;
}

AtlasGlyph GlyphAtlas::Render(int bucketSize, bool bold, char32_t code, bool& ok) {
    ok = false;
    AtlasGlyph glyph;
    Font* font = FontLibrary::Default().Get(bucketSize, bold);
    if (!font || _pages.empty()) return glyph;
    // The same substitute as in Font::Advance, so the image matches the measured width.
    if (!font->HasGlyph(code)) code = U'?';
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font->Handle(), code, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;

    // Crop to the pixels that show, so large sizes stay small in the atlas.
    int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                           y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // The top byte is alpha in ARGB8888, the format converted to above.
            if ((row[x] >> 24) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    int width = maxX - minX + 1, height = maxY - minY + 1, page = 0, px = 0, py = 0;
    // maxX is still -1 when no pixel showed, as for a space; such a glyph takes no atlas room and
    // ok stays false.
    if (maxX >= 0 && Place(width, height, page, px, py)) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                               (minY + y) * surface->pitch);
            std::copy(row + minX, row + minX + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
        }
        SDL_Rect area{px, py, width, height};
        SDL_UpdateTexture(_pages[page].Texture, &area, pixels.data(), width * 4);
        glyph.Page = page;
        glyph.Uv = {static_cast<float>(px) / PAGE_WIDTH, static_cast<float>(py) / PAGE_HEIGHT,
                    static_cast<float>(width) / PAGE_WIDTH, static_cast<float>(height) / PAGE_HEIGHT};
        // The surface's top row lies one ascent above the baseline and y grows downwards: with an
        // ascent of 15 and minY 4, the offset is -11.
        glyph.Offset = {static_cast<float>(minX), static_cast<float>(minY) - font->Ascent()};
        glyph.Size = {static_cast<float>(width), static_cast<float>(height)};
        ok = true;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

const AtlasGlyph* GlyphAtlas::Find(int bucketSize, bool bold, char32_t code) {
    std::uint64_t key = GlyphKey(bucketSize, bold, code);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return &it->second;
    if (_empty.count(key)) return nullptr;
    bool ok = false;
    AtlasGlyph glyph = Render(bucketSize, bold, code, ok);
    if (!ok) {
        // Failures are remembered too, so a space is not rasterised again on each request.
        _empty.emplace(key, true);
        return nullptr;
    }
    // References to unordered_map elements survive rehashing, so pointers handed out earlier stay
    // valid as glyphs are added.
    return &_glyphs.emplace(key, glyph).first->second;
}

}  // namespace ringfort
