#include "engine/physics/ContactCollector.h"

#include "engine/physics/Collider2D.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace ringfort {

void ContactCollector::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // Solid against solid is a collision, not a trigger: nobody is told.
    if (!a->IsSensor() && !b->IsSensor()) return;
    auto* colliderA = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
    auto* colliderB = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
    if (!colliderA || !colliderB) return;
    _pairs.push_back({colliderA->Id(), colliderB->Id()});
}

}  // namespace ringfort
