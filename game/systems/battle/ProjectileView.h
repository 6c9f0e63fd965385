#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace ringfort {

/// The shape of a projectile kind.
enum class ProjectileLook { Bullet, Stone, Bomb, Rocket, Beam };

/// Draws a projectile in the side colour: a streak, a stone, a bomb, a rocket or a beam.
class ProjectileView : public Component {
public:
    /// Which shape to draw.
    ProjectileLook Look = ProjectileLook::Bullet;
    /// The side colour.
    Color Tint = Color::White();
    /// Faded beams draw lighter.
    float Alpha = 1.0f;
    /// Size in world units (length of a streak, radius of a bomb or stone).
    float Size = 0.1f;
    /// World draw order (over the characters).
    int SortOrder = 40;

    /// Adds the shapes to the frame.
    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }
};

}  // namespace ringfort
