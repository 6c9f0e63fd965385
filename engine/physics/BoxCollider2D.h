#pragma once

#include "engine/physics/Collider2D.h"

#include <box2d/b2_math.h>

namespace ringfort {

/// A rectangle collider aligned with its node.
class BoxCollider2D : public Collider2D {
public:
    /// A box of the full size about the node (plus the def's offset).
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}, const Collider2DDef& def = {});

    /// Full width and height before the node's scale.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

protected:
    b2Fixture* CreateShapeFixture(b2Body& body, b2FixtureDef& def, const b2Vec2& center, Vec2 scale) override;
    bool ShapeOverlapsCircle(const b2Fixture& fixture, const b2Vec2& center, float radius) const override;

private:
    Vec2 _size;
    b2Vec2 _halfExtents{0.5f, 0.5f};  // as built, scale applied
    b2Vec2 _bodyCenter{0.0f, 0.0f};
};

}  // namespace ringfort
