/*
 * Follows a ray through Box2D and keeps the closest accepted collider. Each accepted hit shortens
 * the ray, so a later report is nearer and may overwrite the stored one.
 */
#include "engine/physics/RaycastClosestQuery.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsConvert.h"
#include "engine/physics/PhysicsLayers.h"

#include <box2d/b2_fixture.h>

namespace ringfort {

RaycastClosestQuery::RaycastClosestQuery(std::uint32_t layerMask, float distance)
    : _layerMask(layerMask), _distance(distance) {}

float RaycastClosestQuery::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                         float fraction) {
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (!collider) return -1.0f;  // not ours: ignore it and go on
    if ((PhysicsLayers::LayerBit(collider->GetNode().Layer()) & _layerMask) == 0) return -1.0f;
    _hit.Collider = collider;
    _hit.Point = PhysicsConvert::FromB2(point);
    _hit.Normal = PhysicsConvert::FromB2(normal);
    // Box2D gives the share of the ray covered: 0.25 of a distance of 10 is 2.5.
    _hit.Distance = fraction * _distance;
    return fraction;  // only nearer shapes from now on
}

}  // namespace ringfort
