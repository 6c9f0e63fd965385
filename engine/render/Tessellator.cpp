/*
 * Appends triangles to a mesh, building soft edges out of geometry. Lines and filled shapes become
 * outlines that FillPolygon insets, triangulates and surrounds with a FringeStrip, while rings and
 * arc bands are three such strips side by side. The mesh is not cleared here, so indices are
 * offset by the vertices already present. Two member buffers are reused between calls, and
 * FillPolygon overwrites the normals one, so its input must not live there.
 */
#include "engine/render/Tessellator.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

namespace {

// The fill stops this far inside the outline and the fade ends this far outside, leaving the
// nominal edge at half alpha.
constexpr float FRINGE = 0.5f;     // half the width of the feathered edge, in pixels
constexpr float MAX_MITER = 3.0f;  // longest corner offset, so sharp tips do not spike

// Shoelace sum. With y down, a positive result means clockwise on screen: the square (0,0), (1,0),
// (1,1), (0,1) gives 1. Callers use the sign to accept either winding.
float SignedArea(std::span<const Vec2> p) {
    float area = 0.0f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Outward unit-ish normals at each vertex, lengthened at corners so the offset edge stays parallel.
void VertexNormals(std::span<const Vec2> p, bool closed, std::vector<Vec2>& out) {
    const std::size_t n = p.size();
    const float side = SignedArea(p) >= 0.0f ? 1.0f : -1.0f;
    auto edgeNormal = [&](std::size_t i) {
        Vec2 d = (p[(i + 1) % n] - p[i]).Normalized();
        return Vec2{d.y, -d.x} * side;
    };
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        bool first = i == 0, last = i == n - 1;
        Vec2 prev = (first && !closed) ? edgeNormal(0) : edgeNormal((i + n - 1) % n);
        Vec2 next = (last && !closed) ? edgeNormal(n - 2) : edgeNormal(i);
        Vec2 mid = (prev + next) * 0.5f;
        float lengthSq = mid.SqrMagnitude();
        // The two normals cancel where the outline doubles back on itself. Dividing by that length
        // would blow up, so one edge's normal is used.
        if (lengthSq < 1e-6f) {
            out[i] = next;
            continue;
        }
        // Dividing the average by its squared length gives the miter. At a right angle, (0,-1) and
        // (1,0) average to (0.5,-0.5) with squared length 0.5, so the result is (1,-1): one unit
        // out from both edges.
        Vec2 miter = mid / lengthSq;
        out[i] = Vec2::ClampMagnitude(miter, MAX_MITER);
    }
}

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Checks that the turns all go the same way. Nearly straight corners are skipped, so rounding
// noise along a flat edge does not force ear clipping.
bool IsConvex(std::span<const Vec2> p) {
    const std::size_t n = p.size();
    float sign = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        float c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        if (std::fabs(c) < 1e-6f) continue;
        if (sign == 0.0f)
            sign = c;
        else if ((c > 0.0f) != (sign > 0.0f))
            return false;
    }
    return true;
}

// Works for either winding. Points on an edge count as inside, so EarClip passes over an ear that
// another vertex touches.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Triangulates a simple polygon by clipping ears; calls emit(i, j, k) with point indices.
template <class Emit>
void EarClip(std::span<const Vec2> p, Emit&& emit) {
    std::vector<int> left(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) left[i] = static_cast<int>(i);
    const float side = SignedArea(p) >= 0.0f ? 1.0f : -1.0f;
    std::size_t guard = p.size() * p.size() + 8;
    while (left.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t k = 0; k < left.size() && !clipped; ++k) {
            int a = left[(k + left.size() - 1) % left.size()], b = left[k], c = left[(k + 1) % left.size()];
            // Multiplying by side makes convex corners positive in both windings; reflex and flat
            // corners cannot be ears.
            if (Cross(p[a], p[b], p[c]) * side <= 0.0f) continue;
            bool empty = true;
            for (int other : left)
                if (other != a && other != b && other != c && InTriangle(p[other], p[a], p[b], p[c])) empty = false;
            if (!empty) continue;
            emit(a, b, c);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        if (!clipped) break;  // degenerate input: fan what is left
    }
    // Normally three indices remain and this emits the last triangle, so n points give n - 2
    // triangles.
    for (std::size_t k = 1; k + 1 < left.size(); ++k) emit(left[0], left[k], left[k + 1]);
}

}  // namespace

int Tessellator::CircleSegments(float radius) {
    // Chord error below a quarter pixel: segments = pi / acos(1 - e / r).
    if (radius <= 1.0f) return 8;
    // A radius of 100 gives acos(0.9975), about 0.0707, so 44.4 rounds up to 45 segments. Above a
    // radius of roughly 3300 the cap of 256 wins and the quarter-pixel bound no longer holds.
    float segments = Mathf::PI / std::acos(std::max(-1.0f, 1.0f - 0.25f / radius));
    return std::clamp(static_cast<int>(std::ceil(segments)), 8, 256);
}

int Tessellator::AddVertex(Vec2 p, Color c, float alphaScale) {
    MeshVertex v;
    v.X = p.x;
    v.Y = p.y;
    v.R = Color::ToByte(c.r);
    v.G = Color::ToByte(c.g);
    v.B = Color::ToByte(c.b);
    v.A = Color::ToByte(c.a * alphaScale);
    v.U = _whiteUv.x;
    v.V = _whiteUv.y;
    _mesh.Vertices.push_back(v);
    return static_cast<int>(_mesh.Vertices.size()) - 1;
}

void Tessellator::AddTriangle(int a, int b, int c) {
    _mesh.Indices.push_back(a);
    _mesh.Indices.push_back(b);
    _mesh.Indices.push_back(c);
}

// Each point yields an inner vertex and, right after it, an outer one; neighbouring pairs are
// joined by two triangles. Offsets run along the normals, negative meaning inward. Ring and Arc
// pass the centre for every point and unit directions as normals, which turns the offsets into
// radii.
void Tessellator::FringeStrip(std::span<const Vec2> points, std::span<const Vec2> normals, Color colour, float inner,
                              float outer, float innerAlpha, float outerAlpha, bool closed) {
    const int n = static_cast<int>(points.size());
    const int base = static_cast<int>(_mesh.Vertices.size());
    for (int i = 0; i < n; ++i) {
        AddVertex(points[i] + normals[i] * inner, colour, innerAlpha);
        AddVertex(points[i] + normals[i] * outer, colour, outerAlpha);
    }
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        int j = (i + 1) % n;
        int a = base + i * 2, b = base + j * 2;
        AddTriangle(a, b, b + 1);
        AddTriangle(a, b + 1, a + 1);
    }
}

void Tessellator::FillPolygon(std::span<const Vec2> points, Color colour) {
    const int n = static_cast<int>(points.size());
    if (n < 3 || colour.a <= 0.0f) return;
    VertexNormals(points, true, _normals);
    const int base = static_cast<int>(_mesh.Vertices.size());
    // The body is pulled in to meet the strip's opaque edge: a 10 pixel square gets a 9 pixel body
    // and fades out at 11.
    for (int i = 0; i < n; ++i) AddVertex(points[i] - _normals[i] * FRINGE, colour);
    // A fan is valid for convex outlines only. Both paths pick triangles on the original points,
    // whose order matches the inset vertices.
    if (IsConvex(points)) {
        for (int i = 1; i + 1 < n; ++i) AddTriangle(base, base + i, base + i + 1);
    } else {
        EarClip(points, [&](int a, int b, int c) { AddTriangle(base + a, base + b, base + c); });
    }
    FringeStrip(points, _normals, colour, -FRINGE, FRINGE, 1.0f, 0.0f, true);
}

void Tessellator::FillCircle(Vec2 centre, float radius, Color colour) {
    if (radius <= 0.0f) return;
    ArcPoints(centre, radius, 0.0f, 360.0f, _scratch);
    _scratch.pop_back();  // the closing point repeats the first
    std::vector<Vec2> points = std::move(_scratch);
    FillPolygon(points, colour);
    _scratch = std::move(points);
}

void Tessellator::Ring(Vec2 centre, float radius, float thickness, Color colour) {
    if (radius <= 0.0f || thickness <= 0.0f) return;
    float alpha = std::min(1.0f, thickness);  // thinner than a pixel: fade instead
    thickness = std::max(1.0f, thickness);
    float inner = std::max(0.0f, radius - thickness * 0.5f), outer = radius + thickness * 0.5f;
    int segments = CircleSegments(outer);
    _scratch.resize(segments);
    _normals.resize(segments);
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * Mathf::PI * i / segments;
        _normals[i] = {std::cos(a), -std::sin(a)};
        _scratch[i] = centre;
    }
    // Radius 10 and thickness 4 fade in from 7.5 to 8.5, stay solid to 11.5 and fade out by 12.5.
    // The clamp keeps the inner radius from going negative and crossing the centre.
    FringeStrip(_scratch, _normals, colour, std::max(0.0f, inner - FRINGE), inner + FRINGE, 0.0f, alpha, true);
    FringeStrip(_scratch, _normals, colour, inner + FRINGE, outer - FRINGE, alpha, alpha, true);
    FringeStrip(_scratch, _normals, colour, outer - FRINGE, outer + FRINGE, alpha, 0.0f, true);
}

void Tessellator::RoundedRectPoints(Rect rect, float radius, std::vector<Vec2>& out) {
    out.clear();
    // Half the shorter side is the largest radius that fits. Sides must not be negative, since
    // std::clamp needs an upper bound no lower than its lower one.
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    if (radius < 0.5f) {
        out = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        return;
    }
    const int steps = std::max(2, CircleSegments(radius) / 4);
    // Corner centres and the screen angle each corner arc starts at (y down, so 90 is up).
    const Vec2 centres[4] = {
        {x1 - radius, y0 + radius}, {x1 - radius, y1 - radius}, {x0 + radius, y1 - radius}, {x0 + radius, y0 + radius}};
    // Corners go top right, bottom right, bottom left, top left, each turning 90 degrees
    // clockwise. The straight sides are the gaps between one arc's last point and the next arc's
    // first.
    const float starts[4] = {90.0f, 0.0f, -90.0f, -180.0f};
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= steps; ++s) {
            float a = (starts[c] - 90.0f * s / steps) * Mathf::DEG_TO_RAD;
            out.push_back(centres[c] + Vec2{std::cos(a), -std::sin(a)} * radius);
        }
    }
}

void Tessellator::FillRoundedRect(Rect rect, float radius, Color colour) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    RoundedRectPoints(rect, radius, _scratch);
    std::vector<Vec2> points = std::move(_scratch);
    FillPolygon(points, colour);
    _scratch = std::move(points);
}

void Tessellator::Line(Vec2 a, Vec2 b, float thickness, Color colour, bool roundCaps) {
    Vec2 d = (b - a).Normalized();
    if (d == Vec2{}) return;
    if (thickness < 1.0f) {
        colour.a *= std::max(0.0f, thickness);
        thickness = 1.0f;
    }
    const float half = thickness * 0.5f;
    const Vec2 n{-d.y, d.x};
    std::vector<Vec2> points;
    if (roundCaps) {
        float angle = Mathf::DirectionToAngle({d.x, -d.y});  // screen angle of the direction
        // The half circle around b runs from one side of the line over its tip to the other side,
        // and the one around a carries on from there, so the gaps between the arcs form the long
        // sides.
        ArcPoints(b, half, angle - 90.0f, 180.0f, points);
        std::vector<Vec2> back;
        ArcPoints(a, half, angle + 90.0f, 180.0f, back);
        points.insert(points.end(), back.begin(), back.end());
    } else {
        points = {a - n * half, b - n * half, b + n * half, a + n * half};
    }
    FillPolygon(points, colour);
}

void Tessellator::ArcPoints(Vec2 centre, float radius, float startDegrees, float sweepDegrees,
                            std::vector<Vec2>& out) const {
    out.clear();
    // Takes the swept share of the full circle's segments. Radius 100 over 90 degrees gives 45 *
    // 90 / 360 = 11.25, so 12 steps and 13 points, both ends included.
    int steps = std::max(2, static_cast<int>(std::ceil(CircleSegments(radius) * std::fabs(sweepDegrees) / 360.0f)));
    for (int i = 0; i <= steps; ++i) {
        float a = (startDegrees + sweepDegrees * i / steps) * Mathf::DEG_TO_RAD;
        out.push_back(centre + Vec2{std::cos(a), -std::sin(a)} * radius);
    }
}

void Tessellator::Arc(Vec2 centre, float radius, float thickness, float startDegrees, float sweepDegrees,
                      Color colour) {
    if (radius <= 0.0f || sweepDegrees == 0.0f || colour.a <= 0.0f) return;
    sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
    if (thickness <= 0.0f || thickness >= radius) {
        // A full sweep would repeat its start point and add a seam to the centre, so it is drawn
        // as a circle.
        if (std::fabs(sweepDegrees) >= 360.0f) return FillCircle(centre, radius, colour);
        ArcPoints(centre, radius, startDegrees, sweepDegrees, _scratch);
        std::vector<Vec2> points = std::move(_scratch);
        // Closes the pie. Past 180 degrees the outline is concave at the centre and FillPolygon
        // switches to ear clipping.
        points.push_back(centre);
        FillPolygon(points, colour);
        _scratch = std::move(points);
        return;
    }
    ArcPoints(centre, radius, startDegrees, sweepDegrees, _scratch);
    _normals.resize(_scratch.size());
    for (std::size_t i = 0; i < _scratch.size(); ++i) {
        // The direction must be read before the next line overwrites the point with the centre.
        _normals[i] = (_scratch[i] - centre) / radius;
        _scratch[i] = centre;
    }
    const float inner = radius - thickness, outer = radius;
    // Unlike Ring, the band is measured inward from radius. The strips are open, so the curved
    // edges are feathered while the two end cuts stay hard.
    FringeStrip(_scratch, _normals, colour, inner - FRINGE, inner + FRINGE, 0.0f, 1.0f, false);
    FringeStrip(_scratch, _normals, colour, inner + FRINGE, outer - FRINGE, 1.0f, 1.0f, false);
    FringeStrip(_scratch, _normals, colour, outer - FRINGE, outer + FRINGE, 1.0f, 0.0f, false);
}

void Tessellator::TexturedQuad(Rect dst, Rect uv, Color colour) {
    const int base = static_cast<int>(_mesh.Vertices.size());
    const Vec2 corners[4] = {{dst.x, dst.y},
                             {dst.x + dst.width, dst.y},
                             {dst.x + dst.width, dst.y + dst.height},
                             {dst.x, dst.y + dst.height}};
    const Vec2 uvs[4] = {
        {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
    // AddVertex fills in the white texel, so the real coordinates have to be written afterwards.
    // The quad gets no fringe.
    for (int i = 0; i < 4; ++i) {
        int v = AddVertex(corners[i], colour);
        _mesh.Vertices[v].U = uvs[i].x;
        _mesh.Vertices[v].V = uvs[i].y;
    }
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

}  // namespace ringfort
