/*
 * Supplies the disc for the collider base class, building it from the node's scale and later
 * reading centre and radius back from the fixture itself.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace ringfort {

CircleCollider2D::CircleCollider2D(float radius, const Collider2DDef& def) : Collider2D(def), _radius(radius) {}

void CircleCollider2D::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    MarkShapeChanged();
}

b2Fixture* CircleCollider2D::CreateShapeFixture(b2Body& body, b2FixtureDef& def, const b2Vec2& center, Vec2 scale) {
    b2CircleShape shape;
    shape.m_p = center;
    // A circle shape cannot stretch into an ellipse, so the larger absolute axis wins: radius 0.5
    // at scale (2, -3) gives 1.5.
    shape.m_radius = _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    def.shape = &shape;
    return body.CreateFixture(&def);
}

bool CircleCollider2D::ShapeOverlapsCircle(const b2Fixture& fixture, const b2Vec2& center, float radius) const {
    const auto& shape = static_cast<const b2CircleShape&>(*fixture.GetShape());
    b2Vec2 worldCenter = fixture.GetBody()->GetWorldPoint(shape.m_p);
    float reach = shape.m_radius + radius;
    // Squares are compared to avoid a root, and equality counts as touching.
    return b2DistanceSquared(worldCenter, center) <= reach * reach;
}

}  // namespace ringfort
