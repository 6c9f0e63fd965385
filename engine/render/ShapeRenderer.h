#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace ringfort {

/// The shapes a ShapeRenderer can draw.
enum class ShapeKind { Circle, Ring, RoundedRect, Polygon };

/// Draws one shape at its node's world transform (position, rotation, scale): a circle or ring of
/// Radius, a rounded rectangle of Size, or a polygon of Points in local units.
class ShapeRenderer : public Component {
public:
    ShapeKind Shape = ShapeKind::Circle;
    Color Colour = Color::White();
    float Radius = 0.5f;
    float Thickness = 0.1f;     ///< rings
    Vec2 Size{1.0f, 1.0f};      ///< rounded rectangles, centred on the node
    float CornerRadius = 0.0f;  ///< rounded rectangles
    std::vector<Vec2> Points;   ///< polygons
    /// World draw order: higher draws over lower (shadows below units, projectiles above).
    int SortOrder = 0;

    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }
};

}  // namespace ringfort
