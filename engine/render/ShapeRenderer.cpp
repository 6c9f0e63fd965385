/*
 * Turns the chosen shape into one DrawList call at the node's world transform, after setting the
 * sort key. Circles and rings take just the position and one averaged scale, while rectangles and
 * polygons are transformed point by point and so also follow rotation and uneven scale.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"

#include <cmath>

namespace ringfort {

void ShapeRenderer::OnDraw(DrawList& list) {
    Node& node = GetNode();
    list.SetSortKey(SortOrder);
    const Vec2 scale = node.LossyScale();
    // The geometric mean keeps a circle round under uneven scale: (4, 1) gives 2. Taking fabs
    // first keeps the root real on mirrored nodes.
    const float uniform = std::sqrt(std::fabs(scale.x * scale.y));
    switch (Shape) {
        case ShapeKind::Circle:
            list.Circle(node.Position(), Radius * uniform, Colour);
            break;
        case ShapeKind::Ring:
            list.Ring(node.Position(), Radius * uniform, Thickness * uniform, Colour);
            break;
        case ShapeKind::RoundedRect: {
            std::vector<Vec2> outline;
            Tessellator::RoundedRectPoints({-Size.x * 0.5f, -Size.y * 0.5f, Size.x, Size.y}, CornerRadius, outline);
            for (Vec2& p : outline) p = node.TransformPoint(p);
            list.Polygon(outline, Colour);
            break;
        }
        case ShapeKind::Polygon: {
            std::vector<Vec2> world;
            world.reserve(Points.size());
            for (Vec2 p : Points) world.push_back(node.TransformPoint(p));
            list.Polygon(world, Colour);
            break;
        }
    }
}

}  // namespace ringfort
