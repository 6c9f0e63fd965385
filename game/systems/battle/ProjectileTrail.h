#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <deque>

namespace ringfort {

/// A fading smoke line behind a moving projectile: it records where its node has been.
class ProjectileTrail : public Component {
public:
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
    void Clear() { _points.clear(); }
    /// Points recorded now.
    std::size_t PointCount() const { return _points.size(); }

    /// Ages the points and records the node's position.
    void Update() override;
    /// Adds the line to the frame.
    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }

private:
    struct Point {
        Vec2 Position;
        float Age;
    };

    std::deque<Point> _points;
};

}  // namespace ringfort
