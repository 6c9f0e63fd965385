#pragma once

#include <box2d/b2_world_callbacks.h>

namespace ringfort {

/// Lets two shapes touch only when PhysicsLayers lets their layers touch. Box2D's own filter
/// bits are 16 wide; the engine's layers are 32, so the matrix is consulted directly.
class LayerContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};

}  // namespace ringfort
