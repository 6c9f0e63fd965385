#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace ringfort {

/// Turns shapes in window pixels into triangles with a feathered one-pixel alpha edge, so edges
/// look smooth without multisampling. Every shape samples one white texel of the current
/// texture, which lets shapes and glyphs share a batch.
class Tessellator {
public:
    /// Writes into mesh; whiteUv is the texture coordinate of an opaque white texel.
    Tessellator(Mesh& mesh, Vec2 whiteUv) : _mesh(mesh), _whiteUv(whiteUv) {}

    /// A filled simple polygon (convex or not), in either winding.
    void FillPolygon(std::span<const Vec2> points, Color colour);
    /// A filled circle.
    void FillCircle(Vec2 centre, float radius, Color colour);
    /// A circle outline of the given thickness centred on radius.
    void Ring(Vec2 centre, float radius, float thickness, Color colour);
    /// A filled rectangle (min corner x, y) with rounded corners.
    void FillRoundedRect(Rect rect, float radius, Color colour);
    /// A straight line; round caps extend it by half the thickness at each end.
    void Line(Vec2 a, Vec2 b, float thickness, Color colour, bool roundCaps);
    /// A band between radius - thickness and radius from startDegrees sweeping sweepDegrees
    /// (counter-clockwise on screen for positive sweeps); thickness <= 0 fills a pie.
    void Arc(Vec2 centre, float radius, float thickness, float startDegrees, float sweepDegrees, Color colour);
    /// A textured quad (dst in pixels, src in texture coordinates), tinted by colour.
    void TexturedQuad(Rect dst, Rect uv, Color colour);

    /// Segments for a circle of this pixel radius: enough that chords stay within a fraction of a pixel.
    static int CircleSegments(float radius);
    /// Points of a rounded rectangle outline, clockwise on screen.
    static void RoundedRectPoints(Rect rect, float radius, std::vector<Vec2>& out);

private:
    int AddVertex(Vec2 p, Color c, float alphaScale = 1.0f);
    void AddTriangle(int a, int b, int c);
    void FringeStrip(std::span<const Vec2> points, std::span<const Vec2> normals, Color colour, float inner,
                     float outer, float innerAlpha, float outerAlpha, bool closed);
    void ArcPoints(Vec2 centre, float radius, float startDegrees, float sweepDegrees, std::vector<Vec2>& out) const;

    Mesh& _mesh;
    Vec2 _whiteUv;
    std::vector<Vec2> _scratch;
    std::vector<Vec2> _normals;
};

}  // namespace ringfort
