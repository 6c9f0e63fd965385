#pragma once

#include "engine/physics/RaycastHit2D.h"

#include <box2d/b2_world_callbacks.h>

#include <cstdint>

namespace ringfort {

/// Ray-cast callback of PhysicsWorld::Raycast: keeps the nearest shape of the wanted layers.
class RaycastClosestQuery : public b2RayCastCallback {
public:
    RaycastClosestQuery(std::uint32_t layerMask, float distance);

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    /// The nearest hit so far (Collider nullptr when none).
    const RaycastHit2D& Hit() const { return _hit; }

private:
    std::uint32_t _layerMask;
    float _distance;
    RaycastHit2D _hit;
};

}  // namespace ringfort
