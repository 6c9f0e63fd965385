#pragma once

#include "engine/math/Vec2.h"

namespace ringfort {

/// The settings shared by every collider shape.
struct Collider2DDef {
    /// The shape's centre relative to its node, in the node's (unscaled) axes.
    Vec2 Offset{};
    /// A trigger senses overlaps and reports them but never pushes.
    bool IsTrigger = false;
    /// Coulomb friction against other colliders.
    float Friction = 0.4f;
    /// Bounciness, 0 (none) to 1.
    float Restitution = 0.0f;
};

}  // namespace ringfort
