#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <array>

namespace ringfort {

/// A fading smoke line behind a moving projectile: it records where its node has been, in a
/// fixed ring of points, so a flying rocket allocates nothing.
class ProjectileTrail : public Component {
public:
    /// Points kept at most (the oldest make way).
    static constexpr int MOST_POINTS = 24;

    /// Whether new points are recorded.
    bool Emitting = true;
    /// Colour of the newest part.
    Color Tint = Color::White();
    /// Real seconds a point stays.
    float PointLifetime = 0.35f;
    /// Width at the head.
    float Width = 0.08f;
    /// World draw order (under the projectile).
    int SortOrder = 35;

    /// Removes every point.
    void Clear() { _count = 0; }
    /// Points recorded now.
    std::size_t PointCount() const { return static_cast<std::size_t>(_count); }

    /// Ages the points and records the node's position.
    void Update() override;
    /// Adds the smoke to the frame: a line that widens and greys as it ages.
    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }

private:
    struct Point {
        Vec2 Position;
        float Age = 0.0f;
    };
    const Point& At(int i) const { return _points[(_first + i) % MOST_POINTS]; }

    std::array<Point, MOST_POINTS> _points{};
    int _first = 0;
    int _count = 0;
};

}  // namespace ringfort
