#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

namespace ringfort {

class Collider2D;

/// Broad-phase callback of PhysicsWorld::OverlapCircle: keeps the colliders of the wanted
/// layers whose shapes truly meet the disc (the broad phase only knows boxes).
class OverlapCircleQuery : public b2QueryCallback {
public:
    OverlapCircleQuery(b2Vec2 center, float radius, std::uint32_t layerMask, std::vector<Collider2D*>& results);

    bool ReportFixture(b2Fixture* fixture) override;

private:
    b2Vec2 _center;
    float _radius;
    std::uint32_t _layerMask;
    std::vector<Collider2D*>& _results;
};

}  // namespace ringfort
