#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace ringfort {

class DrawList;
class GlyphAtlas;
struct DrawCommand;

/// Draws a DrawList with SDL_RenderGeometry: shapes and glyphs become one mesh, sent in as few
/// calls as the clip rectangles, atlas pages and the switches between shapes and text allow.
class Renderer {
public:
    /// A renderer for a window: SDL's default (GPU) driver when there is one, else software.
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, bool vsync);
    /// A software renderer drawing into a surface of its own (no window, no display needed).
    static std::unique_ptr<Renderer> Offscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears to the list's background and draws the world pass then the screen pass.
    void Render(const DrawList& list);
    /// Shows the frame (windows only).
    void Present();

    /// Pixel size of the drawing target.
    int Width() const;
    int Height() const;
    /// The SDL driver in use ("opengl", "software", ...).
    std::string DriverName() const;
    /// Geometry calls and triangles of the last Render.
    int LastDrawCalls() const { return _drawCalls; }
    int LastTriangles() const { return _triangles; }
    /// Glyph atlas pages made so far (each GlyphAtlas::PAGE_WIDTH by PAGE_HEIGHT, four bytes a pixel).
    int GlyphPages() const;

    /// The current target's pixels as 0xAARRGGBB, row by row from the top.
    std::vector<std::uint32_t> ReadPixels() const;
    /// Writes the current target to a PNG file; false (with a message on stderr) on failure.
    bool SavePng(const std::string& path) const;

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface);
    void Tessellate(const std::vector<DrawCommand>& commands, const DrawList& list);
    void AddGlyph(const DrawCommand& command);
    void FlushBatch();
    void Submit(const DrawList& list);

    struct Batch {
        int Page = 0;
        int Clip = -1;
        int FirstIndex = 0;
        int IndexCount = 0;
    };

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;  // the offscreen target, or nullptr for a window
    std::unique_ptr<GlyphAtlas> _atlas;
    Mesh _mesh;
    std::vector<Batch> _batches;
    // Shapes go untextured: a CPU rasteriser (llvmpipe, SDL's software one) fills plain
    // triangles much faster than textured ones, which outweighs the batches text then breaks.
    static constexpr int UNTEXTURED = -1;
    int _batchPage = UNTEXTURED;
    int _batchClip = -1;
    int _batchStart = 0;
    int _drawCalls = 0;
    int _triangles = 0;
};

}  // namespace ringfort
