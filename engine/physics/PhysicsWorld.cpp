/*
 * Runs one scene's Box2D world and keeps the lists of bodies and colliders that take part. Step
 * moves node changes into Box2D, steps it, writes poses back, delivers trigger contacts and then
 * carries out what was queued meanwhile. Two locks matter: _locked covers the step and the
 * delivery and makes components queue their Reconcile, while Box2D's own lock covers just its step
 * and makes ReleaseBody and ReleaseFixture wait. Members' stored indices must match their places
 * in the lists, which the Add and Remove calls see to.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/OverlapCircleQuery.h"
#include "engine/physics/PhysicsConvert.h"
#include "engine/physics/RaycastClosestQuery.h"
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>

namespace ringfort {

namespace {

// Removes an item in constant time by moving the last one into its place, so list order is not
// kept. With four items, removing index 1 moves item 3 there and sets its index to 1. An index
// that doesn't lead back to the item changes nothing.
template <class T>
void SwapRemove(std::vector<T*>& list, T& item) {
    std::size_t index = item.WorldIndex();
    if (index >= list.size() || list[index] != &item) return;
    list[index] = list.back();
    list[index]->SetWorldIndex(index);
    list.pop_back();
}

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def)
    : _def(def), _world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    _world->SetContactListener(&_contacts);
    _world->SetContactFilter(&_filter);
    _world->SetAllowSleeping(def.AllowSleeping);
    _world->SetContinuousPhysics(def.ContinuousPhysics);
}

// Repeats OnDestroy for a world that never got it; a second run finds nothing left to do.
PhysicsWorld::~PhysicsWorld() {
    Unregister();
    ForgetAll();
}

PhysicsWorld* PhysicsWorld::Current() {
    if (!Engine::HasInstance()) return nullptr;
    Scene* active = Engine::Instance().Scenes().ActiveScene();
    return active ? ForScene(*active) : nullptr;
}

std::vector<PhysicsWorld*>& PhysicsWorld::Worlds() { return Engine::Instance().Local<Registry>().Worlds; }

PhysicsWorld* PhysicsWorld::ForScene(const Scene& scene) {
    if (!Engine::HasInstance()) return nullptr;
    for (PhysicsWorld* world : Worlds())
        if (&world->GetNode().GetScene() == &scene) return world;
    return nullptr;
}

void PhysicsWorld::Awake() {
    // Registered before adopting, so ForScene already finds this world while the components
    // reconcile.
    Worlds().push_back(this);
    _registered = true;
    AdoptSceneComponents();
}

void PhysicsWorld::OnDestroy() {
    Unregister();
    ForgetAll();
}

void PhysicsWorld::Unregister() {
    if (!_registered) return;
    if (Engine::HasInstance()) std::erase(Worlds(), this);
    _registered = false;
}

void PhysicsWorld::AdoptSceneComponents() {
    // Bodies and colliders enabled before the world awoke wait for it.
    std::vector<RigidBody2D*> bodies;
    std::vector<Collider2D*> colliders;
    for (const auto& root : GetNode().GetScene().Roots()) {
        root->GetComponentsInChildren(bodies);
        root->GetComponentsInChildren(colliders);
    }
    // Their OnEnable has already noted that they want a body, so Reconcile makes it here. Bodies
    // go first so that the colliders find theirs made.
    for (RigidBody2D* body : bodies)
        if (body->IsActiveAndEnabled() && !body->World()) {
            AddBody(*body);
            body->Reconcile(*this);
        }
    for (Collider2D* collider : colliders)
        if (collider->IsActiveAndEnabled() && !collider->World()) {
            AddCollider(*collider);
            collider->Reconcile(*this);
        }
}

// Cuts the members' pointers without freeing Box2D objects, which die with _world. A body
// component destroyed later then sees no world and makes no call into it.
void PhysicsWorld::ForgetAll() {
    for (RigidBody2D* body : _bodies) body->ForgetWorld();
    for (Collider2D* collider : _colliders) collider->ForgetWorld();
    _bodies.clear();
    _colliders.clear();
    _colliderById.clear();
    _pendingBodies.clear();
    _pendingColliders.clear();
}

void PhysicsWorld::Step(float dt) {
    if (_locked) {
        std::fprintf(stderr, "PhysicsWorld: Step called while stepping; ignored\n");
        return;
    }
    // No time passes, so nothing is synced, delivered or counted; a MovePosition target is also
    // divided by dt, which therefore can't be zero.
    if (dt <= 0.0f) return;
    SyncBeforeStep(dt);
    _locked = true;
    _contacts.Clear();
    _world->Step(dt, _def.VelocityIterations, _def.PositionIterations);
    SyncAfterStep();
    DeliverTriggers();
    _locked = false;
    // Runs after unlocking, so a change requested from here takes effect at once instead of being
    // queued again.
    FlushPending();
    ++_stepCount;
}

void PhysicsWorld::SyncBeforeStep(float dt) {
    for (RigidBody2D* body : _bodies) body->SyncBeforeStep(dt);
    bool refiltered = false;
    // The |= keeps calling SyncBeforeStep after the first true; a short-circuiting || would leave
    // the remaining colliders unsynced.
    for (Collider2D* collider : _colliders) refiltered |= collider->SyncBeforeStep();
    // Box2D pairs refiltered shapes only at the end of a step; pair them now so that a contact
    // allowed by this change begins in this step.
    if (refiltered) const_cast<b2ContactManager&>(_world->GetContactManager()).FindNewContacts();
}

void PhysicsWorld::SyncAfterStep() {
    for (RigidBody2D* body : _bodies) body->SyncAfterStep();
}

void PhysicsWorld::DeliverTriggers() {
    auto live = [](const Collider2D* c) {
        return c && c->HasFixture() && c->IsActiveAndEnabled() && !c->GetNode().IsDestroyed();
    };
    for (const ContactCollector::Pair& pair : _contacts.Pairs()) {
        // Pairs hold ids rather than pointers, so a collider that has left the world since the
        // contact began, even through an earlier pair's handler, is looked up as nullptr.
        Collider2D* a = FindCollider(pair.A);
        Collider2D* b = FindCollider(pair.B);
        if (!live(a) || !live(b)) continue;
        DeliverTo(*a, *b);
        // The first side's handlers may have switched either collider off or freed it.
        a = FindCollider(pair.A);
        b = FindCollider(pair.B);
        // Here a needs merely to exist: if its own handler switched it off, as a shot might on
        // impact, b still hears of the touch.
        if (a && live(b)) DeliverTo(*b, *a);
    }
    _contacts.Clear();
}

void PhysicsWorld::DeliverTo(Collider2D& receiver, Collider2D& other) {
    // A snapshot: handlers may add components to the node.
    _receivers.clear();
    for (const auto& component : receiver.GetNode().Components()) _receivers.push_back(component.get());
    for (std::size_t i = 0; i < _receivers.size(); ++i) {
        Component* component = _receivers[i];
        if (component->IsActiveAndEnabled()) component->OnTriggerEnter2D(other);
    }
}

void PhysicsWorld::FlushPending() {
    // Fixtures before bodies: destroying a body frees its fixtures, and one still listed would
    // then be read through a dead pointer.
    for (b2Fixture* fixture : _orphanFixtures) fixture->GetBody()->DestroyFixture(fixture);
    _orphanFixtures.clear();
    for (b2Body* body : _orphanBodies) _world->DestroyBody(body);
    _orphanBodies.clear();
    // Bodies first, so that colliders waiting for one find it made.
    while (!_pendingBodies.empty() || !_pendingColliders.empty()) {
        // Swapped out so that a Reconcile that queues more fills a fresh list and doesn't disturb
        // this loop; the outer loop then picks those up.
        std::vector<RigidBody2D*> bodies;
        bodies.swap(_pendingBodies);
        for (RigidBody2D* body : bodies) body->Reconcile(*this);
        std::vector<Collider2D*> colliders;
        colliders.swap(_pendingColliders);
        for (Collider2D* collider : colliders) collider->Reconcile(*this);
    }
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) const {
    std::vector<Collider2D*> results;
    OverlapCircle(center, radius, layerMask, results);
    return results;
}

std::size_t PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask,
                                        std::vector<Collider2D*>& results) const {
    results.clear();
    OverlapCircleQuery query(PhysicsConvert::ToB2(center), radius, layerMask, results);
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    _world->QueryAABB(&query, box);
    // Box2D reports in the order of its tree, which depends on how it was built; sorting gives
    // callers a stable order.
    std::sort(results.begin(), results.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->Id() < b->Id(); });
    return results.size();
}

bool PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask,
                           RaycastHit2D& hit) const {
    hit = {};
    Vec2 unit = direction.Normalized();
    // hit is already emptied here, and Box2D asserts on a ray without length.
    if (distance <= 0.0f || unit == Vec2::Zero()) return false;
    RaycastClosestQuery query(layerMask, distance);
    // Origin (1, 0), direction (3, 4) and distance 10 give unit (0.6, 0.8) and an end at (7, 8).
    _world->RayCast(&query, PhysicsConvert::ToB2(origin), PhysicsConvert::ToB2(origin + unit * distance));
    hit = query.Hit();
    return hit.Collider != nullptr;
}

void PhysicsWorld::AddBody(RigidBody2D& body) {
    if (body.World() == this) return;
    body.SetWorld(this);
    body.SetWorldIndex(_bodies.size());
    _bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(RigidBody2D& body) {
    if (body.World() != this) return;
    SwapRemove(_bodies, body);
    std::erase(_pendingBodies, &body);
    body.SetWorld(nullptr);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.World() == this) return;
    collider.SetWorld(this);
    collider.SetWorldIndex(_colliders.size());
    _colliders.push_back(&collider);
    _colliderById[collider.Id()] = &collider;
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (collider.World() != this) return;
    SwapRemove(_colliders, collider);
    _colliderById.erase(collider.Id());
    std::erase(_pendingColliders, &collider);
    collider.SetWorld(nullptr);
}

Collider2D* PhysicsWorld::FindCollider(std::uint64_t id) const {
    auto it = _colliderById.find(id);
    return it == _colliderById.end() ? nullptr : it->second;
}

void PhysicsWorld::QueueReconcile(RigidBody2D& body) {
    // A body switched several times in one step is queued once, since Reconcile goes by its final
    // state.
    if (std::find(_pendingBodies.begin(), _pendingBodies.end(), &body) == _pendingBodies.end())
        _pendingBodies.push_back(&body);
}

void PhysicsWorld::QueueReconcile(Collider2D& collider) {
    if (std::find(_pendingColliders.begin(), _pendingColliders.end(), &collider) == _pendingColliders.end())
        _pendingColliders.push_back(&collider);
}

b2Body* PhysicsWorld::CreateB2Body(const b2BodyDef& def) { return _world->CreateBody(&def); }

void PhysicsWorld::ReleaseBody(b2Body* body) {
    if (!body) return;
    if (_world->IsLocked()) {
        // Box2D can't destroy a body while stepping. Until FlushPending does it, zeroed user data
        // makes the filter and the queries pass over its fixtures.
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
        _orphanBodies.push_back(body);
        return;
    }
    _world->DestroyBody(body);
}

void PhysicsWorld::ReleaseFixture(b2Fixture* fixture) {
    if (!fixture) return;
    if (_world->IsLocked()) {
        fixture->GetUserData().pointer = 0;
        _orphanFixtures.push_back(fixture);
        return;
    }
    fixture->GetBody()->DestroyFixture(fixture);
}

}  // namespace ringfort
