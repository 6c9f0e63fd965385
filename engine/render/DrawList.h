#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/IconId.h"
#include "engine/render/TextStyle.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ringfort {

/// What a draw command draws.
enum class DrawKind : std::uint8_t { Circle, Ring, RoundedRect, Polygon, Line, Arc, Glyph };

/// One command in window pixels (y down). Geometry fields are used as the kind needs them.
struct DrawCommand {
    DrawKind Kind = DrawKind::Circle;
    bool RoundCaps = false;
    int SortKey = 0;
    int Clip = -1;  ///< index into the list's clip rectangles, -1 for none
    Color Colour;
    Vec2 A;  ///< centre, line start, rectangle min corner, glyph pen origin
    Vec2 B;  ///< line end, rectangle size
    float Radius = 0.0f;
    float Thickness = 0.0f;
    float Start = 0.0f;  ///< arc start, screen degrees; glyph scale
    float Sweep = 0.0f;
    int First = 0;  ///< polygon: first point; glyph: font pixel size
    int Count = 0;  ///< polygon: point count; glyph: code point
    bool Bold = false;
    bool operator==(const DrawCommand&) const = default;
};

/// A clip rectangle in window pixels (min corner, y down).
struct ClipRect {
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const ClipRect&) const = default;
};

/// The frame's draw commands in two passes: the world, ordered by sort key (stable in the order
/// added), then the screen canvases in the order added. Components add shapes in the current
/// space's units with y up; the list maps them to window pixels through the current view.
class DrawList {
public:
    /// Empties the list for a new frame (keeps its memory).
    void Clear();

    /// The colour the frame is cleared to.
    void SetBackground(Color colour) { _background = colour; }
    /// The clear colour of the frame.
    Color Background() const { return _background; }

    /// Starts the world pass: units are world units seen through an orthographic camera at
    /// cameraPosition showing orthographicSize units above and below the centre.
    void BeginWorld(Vec2 cameraPosition, float orthographicSize, int viewportWidth, int viewportHeight);
    /// Starts a screen pass: units are canvas units (origin bottom-left, y up) scaled by scale
    /// pixels per unit, the canvas being canvasHeight units tall and offset by offset pixels.
    void BeginScreen(float scale, float canvasHeight, Vec2 offset = {});

    /// Sort key of the world commands added from now on (higher draws later).
    void SetSortKey(int key) { _sortKey = key; }
    /// The sort key new world commands get.
    int SortKey() const { return _sortKey; }
    /// Multiplies the alpha of what follows until the matching PopAlpha.
    void PushAlpha(float alpha);
    /// Ends the innermost PushAlpha.
    void PopAlpha();
    /// The product of the pushed alphas.
    float CurrentAlpha() const { return _alpha.empty() ? 1.0f : _alpha.back(); }
    /// Clips what follows to rect (current units), within the enclosing clip, until PopClip.
    void PushClip(Rect rect);
    /// Ends the innermost PushClip.
    void PopClip();

    // --- shapes, in the current space's units ---
    /// A filled circle.
    void Circle(Vec2 centre, float radius, Color colour);
    /// A circle outline whose stroke of the given thickness is centred on radius.
    void Ring(Vec2 centre, float radius, float thickness, Color colour);
    /// A filled rectangle (min corner, y up) with corners rounded by radius.
    void RoundedRect(Rect rect, float radius, Color colour);
    /// A filled simple polygon (convex or not).
    void Polygon(std::span<const Vec2> points, Color colour);
    /// A straight stroke; round caps add half the thickness at both ends.
    void Line(Vec2 a, Vec2 b, float thickness, Color colour, bool roundCaps = false);
    /// A ring segment (thickness > 0) or pie (thickness <= 0); degrees counter-clockwise from +x.
    void Arc(Vec2 centre, float radius, float thickness, float startDegrees, float sweepDegrees, Color colour);
    /// An icon fitted into a square of side size centred on centre.
    void Icon(IconId icon, Vec2 centre, float size, Color colour);
    /// Rich text laid out inside rect (min corner, y up).
    void Text(const std::string& richText, Rect rect, const TextStyle& style);

    // --- mapping ---
    /// A point of the current space in window pixels, and back.
    Vec2 ToPixels(Vec2 p) const { return {p.x * _scale + _offset.x, -p.y * _scale + _offset.y}; }
    Vec2 FromPixels(Vec2 px) const { return {(px.x - _offset.x) / _scale, (_offset.y - px.y) / _scale}; }
    /// Window pixels per unit of the current space.
    float Scale() const { return _scale; }

    // --- for the renderer ---
    /// World commands in drawing order (sorted by key, stable).
    const std::vector<DrawCommand>& WorldCommands() const;
    /// Screen commands in drawing order.
    const std::vector<DrawCommand>& ScreenCommands() const { return _screen; }
    /// Polygon points of every command, in window pixels.
    const std::vector<Vec2>& Points() const { return _points; }
    /// Clip rectangles the commands refer to.
    const std::vector<ClipRect>& Clips() const { return _clips; }
    /// Commands of both passes.
    std::size_t CommandCount() const { return _world.size() + _screen.size(); }
    /// True when other would draw exactly the same picture: same background, commands in the
    /// same drawing order, points and clips (a frame like the last one need not be drawn again).
    bool DrawsSameAs(const DrawList& other) const;

private:
    DrawCommand& Add(DrawKind kind, Color colour);
    Rect RectToPixels(Rect r) const;

    Color _background = Color::Black();
    mutable std::vector<DrawCommand> _world;  // sorted lazily when read
    std::vector<DrawCommand> _screen;
    mutable bool _worldSorted = true;
    bool _inWorld = true;
    std::vector<Vec2> _points;
    std::vector<ClipRect> _clips;
    std::vector<int> _clipStack;
    std::vector<float> _alpha;
    float _scale = 1.0f;
    Vec2 _offset{};
    int _sortKey = 0;
};

}  // namespace ringfort
