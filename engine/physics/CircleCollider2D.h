#pragma once

#include "engine/physics/Collider2D.h"

namespace ringfort {

/// A disc collider.
class CircleCollider2D : public Collider2D {
public:
    /// A disc of the radius about the node (plus the def's offset).
    explicit CircleCollider2D(float radius = 0.5f, const Collider2DDef& def = {});

    /// Radius before the node's scale (the largest scale axis applies).
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    b2Fixture* CreateShapeFixture(b2Body& body, b2FixtureDef& def, const b2Vec2& center, Vec2 scale) override;
    bool ShapeOverlapsCircle(const b2Fixture& fixture, const b2Vec2& center, float radius) const override;

private:
    float _radius;
};

}  // namespace ringfort
