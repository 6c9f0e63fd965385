/*
 * Answers Box2D's question whether two fixtures may touch, by reading the collider behind each
 * one's user data and looking up both layers in PhysicsLayers; a layer outside the matrix never
 * collides.
 */
#include "engine/physics/LayerContactFilter.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"

#include <box2d/b2_fixture.h>

namespace ringfort {

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    auto* a = reinterpret_cast<const Collider2D*>(fixtureA->GetUserData().pointer);
    auto* b = reinterpret_cast<const Collider2D*>(fixtureB->GetUserData().pointer);
    // Shapes being freed carry no collider and touch nothing.
    if (!a || !b) return false;
    return PhysicsLayers::GetCollision(a->FilterLayer(), b->FilterLayer());
}

}  // namespace ringfort
