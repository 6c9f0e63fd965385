/*
 * Narrows the fixtures Box2D reports for a box query to the colliders on the wanted layers that
 * really meet the disc, appended to the caller's vector.
 */
#include "engine/physics/OverlapCircleQuery.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"

#include <box2d/b2_fixture.h>

namespace ringfort {

OverlapCircleQuery::OverlapCircleQuery(b2Vec2 center, float radius, std::uint32_t layerMask,
                                       std::vector<Collider2D*>& results)
    : _center(center), _radius(radius), _layerMask(layerMask), _results(results) {}

bool OverlapCircleQuery::ReportFixture(b2Fixture* fixture) {
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (!collider) return true;
    // A layer outside 0 to 31 has no bit, so its colliders match no mask.
    if ((PhysicsLayers::LayerBit(collider->GetNode().Layer()) & _layerMask) == 0) return true;
    if (collider->OverlapsCircle({_center.x, _center.y}, _radius)) _results.push_back(collider);
    return true;  // keep looking
}

}  // namespace ringfort
