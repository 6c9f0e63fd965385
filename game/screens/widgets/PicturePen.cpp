/*
 * Turns shapes given in unit coordinates into draw list calls: positions go through At, and
 * lengths such as radius and thickness are multiplied by the side of the square.
 */
#include "game/screens/widgets/PicturePen.h"

#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <span>

namespace ringfort {

PicturePen::PicturePen(DrawList& list, Rect area)
    : _list(list), _centre(area.Center()), _size(std::min(area.width, area.height)) {}

void PicturePen::Polygon(std::initializer_list<Vec2> unit, Color colour) {
    std::array<Vec2, MOST_POINTS> points{};
    std::size_t count = 0;
    for (Vec2 u : unit) {
        // Points beyond MOST_POINTS are dropped, not drawn as a second polygon.
        if (count == points.size()) break;
        points[count++] = At(u);
    }
    _list.Polygon(std::span<const Vec2>(points.data(), count), colour);
}

void PicturePen::Star(Vec2 centre, int corners, float radius, float inner, float degrees, Color colour) {
    std::array<Vec2, MOST_POINTS> points{};
    // Five corners with an inner radius make 10 steps, 36 degrees apart, the odd ones on the inner
    // radius. Thirteen would make 26, which is cut to 24 spread over the full turn.
    const int steps = std::clamp(inner > 0.0f ? corners * 2 : corners, 3, MOST_POINTS);
    for (int i = 0; i < steps; ++i) {
        const float r = inner > 0.0f && i % 2 == 1 ? inner : radius;
        points[i] = At(centre + Mathf::AngleToDirection(degrees + 360.0f * static_cast<float>(i) / steps) * r);
    }
    _list.Polygon(std::span<const Vec2>(points.data(), static_cast<std::size_t>(steps)), colour);
}

void PicturePen::Circle(Vec2 centre, float radius, Color colour) { _list.Circle(At(centre), radius * _size, colour); }

void PicturePen::Ring(Vec2 centre, float radius, float thickness, Color colour) {
    _list.Ring(At(centre), radius * _size, thickness * _size, colour);
}

void PicturePen::Line(Vec2 a, Vec2 b, float thickness, Color colour) {
    _list.Line(At(a), At(b), thickness * _size, colour, true);
}

void PicturePen::Box(Vec2 min, Vec2 max, float radius, Color colour) {
    const Vec2 lo = At(min), hi = At(max);
    // The size is the difference of the corners, so min has to be the lower left one.
    _list.RoundedRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, radius * _size, colour);
}

void PicturePen::Arc(Vec2 centre, float radius, float thickness, float start, float sweep, Color colour) {
    // Start and sweep are angles and stay unscaled.
    _list.Arc(At(centre), radius * _size, thickness * _size, start, sweep, colour);
}

}  // namespace ringfort
