/*
 * Turns a DrawList into SDL geometry calls, on a window or on an offscreen surface, and reads the
 * result back as pixels or a PNG. Render clears the target, tessellates the world and then the
 * screen commands into one shared mesh, and hands that to Submit. While the mesh grows,
 * _batchPage, _batchClip and _batchStart describe the open run of indices, and FlushBatch closes
 * it whenever the texture or clip has to change. Batches are sent in the order they were made, so
 * later commands cover earlier ones.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Tessellator.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstddef>
#include <cstdio>

namespace ringfort {

// Submit reinterprets the MeshVertex array as SDL_Vertex, so a difference in size or field offset
// would feed SDL garbage; these checks stop the build instead.
static_assert(sizeof(MeshVertex) == sizeof(SDL_Vertex), "MeshVertex must match SDL_Vertex");
static_assert(offsetof(MeshVertex, R) == offsetof(SDL_Vertex, color), "MeshVertex colour offset");
static_assert(offsetof(MeshVertex, U) == offsetof(SDL_Vertex, tex_coord), "MeshVertex uv offset");

// Falls back in three steps: accelerated, then whatever driver SDL picks with the same vsync flag,
// then software without vsync. Returns nullptr only when all three fail.
std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "Renderer: cannot create a renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr));
}

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::fprintf(stderr, "Renderer: cannot create a %dx%d target: %s\n", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        std::fprintf(stderr, "Renderer: cannot create a software renderer: %s\n", SDL_GetError());
        // No Renderer exists yet to own the surface, so it must be freed here; on success the
        // destructor does it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, surface));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : _renderer(renderer), _surface(surface), _atlas(std::make_unique<GlyphAtlas>(renderer)) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    // The order matters: the atlas's page textures belong to the SDL renderer, so they go first,
    // and a software renderer draws into _surface, so the surface goes last.
    _atlas.reset();
    SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

int Renderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int Renderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

int Renderer::GlyphPages() const { return _atlas ? _atlas->PageCount() : 0; }

std::string Renderer::DriverName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) != 0) return "unknown";
    return info.name;
}

// Records the indices added since _batchStart under the current page and clip. It must therefore
// run before either of those is changed, or geometry already added would be drawn with the new
// state. An empty run adds no batch, so calling it twice is harmless.
void Renderer::FlushBatch() {
    int count = static_cast<int>(_mesh.Indices.size()) - _batchStart;
    if (count > 0) _batches.push_back({_batchPage, _batchClip, _batchStart, count});
    _batchStart = static_cast<int>(_mesh.Indices.size());
}

void Renderer::AddGlyph(const DrawCommand& c) {
    // Glyph commands reuse general fields: Count carries the character code and Start the scale. A
    // glyph that is not found draws nothing.
    const AtlasGlyph* glyph = _atlas->Find(c.First, c.Bold, static_cast<char32_t>(c.Count));
    if (!glyph) return;
    if (glyph->Page != _batchPage) {
        FlushBatch();
        _batchPage = glyph->Page;
    }
    const float scale = c.Start;
    // The glyph's offset and size are both scaled: at scale 0.5 an offset of 4 moves the quad 2
    // pixels from A.
    Rect dst{c.A.x + glyph->Offset.x * scale, c.A.y + glyph->Offset.y * scale, glyph->Size.x * scale,
             glyph->Size.y * scale};
    // Unscaled glyphs land on whole pixels so each texel maps to one pixel: sharp text.
    if (std::fabs(scale - 1.0f) < 1e-3f) {
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    Tessellator(_mesh, _atlas->WhiteUv()).TexturedQuad(dst, glyph->Uv, c.Colour);
}

void Renderer::Tessellate(const std::vector<DrawCommand>& commands, const DrawList& list) {
    Tessellator shapes(_mesh, _atlas->WhiteUv());
    const std::vector<Vec2>& points = list.Points();
    for (const DrawCommand& c : commands) {
        // Faded-out panels and hit areas drawn clear would cost fill for nothing.
        if (Color::ToByte(c.Colour.a) == 0) continue;
        // A shape after text ends the textured batch here. A glyph's page is known only after its
        // lookup, so AddGlyph makes that switch itself. Shape, shape, glyph, shape under one clip
        // gives three batches.
        if (c.Clip != _batchClip || (c.Kind != DrawKind::Glyph && _batchPage != UNTEXTURED)) {
            FlushBatch();
            _batchClip = c.Clip;
            if (c.Kind != DrawKind::Glyph) _batchPage = UNTEXTURED;
        }
        switch (c.Kind) {
            case DrawKind::Circle:
                shapes.FillCircle(c.A, c.Radius, c.Colour);
                break;
            case DrawKind::Ring:
                shapes.Ring(c.A, c.Radius, c.Thickness, c.Colour);
                break;
            case DrawKind::RoundedRect:
                shapes.FillRoundedRect({c.A.x, c.A.y, c.B.x, c.B.y}, c.Radius, c.Colour);
                break;
            case DrawKind::Polygon:
                // First and Count select the polygon's range in the list's shared point array.
                shapes.FillPolygon(std::span<const Vec2>(points.data() + c.First, c.Count), c.Colour);
                break;
            case DrawKind::Line:
                shapes.Line(c.A, c.B, c.Thickness, c.Colour, c.RoundCaps);
                break;
            case DrawKind::Arc:
                shapes.Arc(c.A, c.Radius, c.Thickness, c.Start, c.Sweep, c.Colour);
                break;
            case DrawKind::Glyph:
                AddGlyph(c);
                break;
        }
    }
}

void Renderer::Submit(const DrawList& list) {
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(_mesh.Vertices.data());
    const int vertexCount = static_cast<int>(_mesh.Vertices.size());
    // No batch has clip -2, so the first one always sets the clip state; -1 is taken already and
    // means unclipped.
    int clip = -2;
    for (const Batch& batch : _batches) {
        if (batch.Clip != clip) {
            clip = batch.Clip;
            if (clip < 0) {
                SDL_RenderSetClipRect(_renderer, nullptr);
            } else {
                const ClipRect& r = list.Clips()[clip];
                SDL_Rect rect{r.X, r.Y, r.W, r.H};
                SDL_RenderSetClipRect(_renderer, &rect);
            }
        }
        // Indices refer to the whole mesh, so every call gets the full vertex array and only the
        // index range differs.
        SDL_RenderGeometry(_renderer, batch.Page < 0 ? nullptr : _atlas->Page(batch.Page), vertices, vertexCount,
                           _mesh.Indices.data() + batch.FirstIndex, batch.IndexCount);
        ++_drawCalls;
        _triangles += batch.IndexCount / 3;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void Renderer::Render(const DrawList& list) {
    Color bg = list.Background();
    // The background's own alpha is ignored; the target is cleared opaque.
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(bg.r), Color::ToByte(bg.g), Color::ToByte(bg.b), 255);
    SDL_RenderClear(_renderer);
    _mesh.Clear();
    _batches.clear();
    // The batch state must match the emptied mesh: a stale _batchStart would point past the new
    // indices.
    _batchPage = UNTEXTURED;
    _batchClip = -1;
    _batchStart = 0;
    _drawCalls = 0;
    _triangles = 0;
    // Without an atlas page the frame stays plain background, with both counters at zero.
    if (_atlas->PageCount() == 0) return;
    Tessellate(list.WorldCommands(), list);
    Tessellate(list.ScreenCommands(), list);
    // Closes the last run, which no later state change would flush.
    FlushBatch();
    Submit(list);
}

void Renderer::Present() {
    if (!_surface) SDL_RenderPresent(_renderer);
}

// Returns an empty vector on failure. For a window, read before Present, because SDL leaves the
// back buffer undefined afterwards.
std::vector<std::uint32_t> Renderer::ReadPixels() const {
    const int w = Width(), h = Height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
        std::fprintf(stderr, "Renderer: cannot read pixels: %s\n", SDL_GetError());
        pixels.clear();
    }
    return pixels;
}

bool Renderer::SavePng(const std::string& path) const {
    std::vector<std::uint32_t> pixels = ReadPixels();
    if (pixels.empty()) return false;
    // The surface borrows the memory of pixels rather than copying it, so the vector must outlive
    // it; freeing the surface leaves the vector alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Width(), Height(), 32, Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    // Screenshots are opaque: the clear colour fills every pixel.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "Renderer: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace ringfort
