#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace ringfort {

/// The shape of a projectile kind.
enum class ProjectileLook { Bullet, Stone, Bomb, Rocket, Beam };

/// Draws a projectile in the side colour: a bolt with a tapering tail, a stone, a bomb with a
/// sparking fuse, a finned rocket with a flickering flame, or a glowing beam with a flare where it bites.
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

private:
    void DrawBullet(DrawList& list, Vec2 centre) const;
    void DrawBomb(DrawList& list, Vec2 centre) const;
    void DrawRocket(DrawList& list, Vec2 centre) const;
    void DrawBeam(DrawList& list) const;
};

}  // namespace ringfort
