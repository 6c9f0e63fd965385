#pragma once

#include "engine/math/Vec2.h"

namespace ringfort {

class Collider2D;

/// What a ray met first.
struct RaycastHit2D {
    /// The collider hit, nullptr when nothing was hit.
    Collider2D* Collider = nullptr;
    /// The point where the ray entered the shape.
    Vec2 Point{};
    /// The shape's surface normal at that point.
    Vec2 Normal{};
    /// Distance from the ray's origin to the point.
    float Distance = 0.0f;
};

}  // namespace ringfort
