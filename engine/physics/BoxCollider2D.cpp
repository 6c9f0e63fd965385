/*
 * Supplies the box for the collider base class: it builds the scaled polygon and keeps the half
 * extents and centre, which the disc test later reads instead of the fixture's vertices.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace ringfort {

BoxCollider2D::BoxCollider2D(Vec2 size, const Collider2DDef& def) : Collider2D(def), _size(size) {}

void BoxCollider2D::SetSize(Vec2 size) {
    if (size == _size) return;
    _size = size;
    MarkShapeChanged();
}

b2Fixture* BoxCollider2D::CreateShapeFixture(b2Body& body, b2FixtureDef& def, const b2Vec2& center, Vec2 scale) {
    // The absolute scale keeps a mirrored node's extents positive: size 2 by 1 at scale (-3, 2)
    // gives 3 and 1.
    _halfExtents = {0.5f * _size.x * std::fabs(scale.x), 0.5f * _size.y * std::fabs(scale.y)};
    _bodyCenter = center;
    b2PolygonShape shape;
    shape.SetAsBox(_halfExtents.x, _halfExtents.y, center, 0.0f);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

bool BoxCollider2D::ShapeOverlapsCircle(const b2Fixture& fixture, const b2Vec2& center, float radius) const {
    // The nearest point of the box to the disc's centre, in the box's own axes.
    b2Vec2 local = fixture.GetBody()->GetLocalPoint(center) - _bodyCenter;
    // Zero when the centre lies within the box on this axis, so a centre inside overlaps even at
    // radius 0.
    float dx = std::max(std::fabs(local.x) - _halfExtents.x, 0.0f);
    float dy = std::max(std::fabs(local.y) - _halfExtents.y, 0.0f);
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace ringfort
