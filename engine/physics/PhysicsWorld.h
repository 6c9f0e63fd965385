#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/physics/ContactCollector.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorldDef.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class b2Body;
class b2Fixture;
class b2World;
struct b2BodyDef;

namespace ringfort {

class Collider2D;
class RigidBody2D;
class Scene;

/// The 2D physics of one scene: a Box2D world without gravity, stepped only by hand. Bodies and
/// colliders of the scene join it when they are enabled. Trigger contacts that begin during a
/// step are delivered after it as OnTriggerEnter2D to every enabled component of both nodes, in
/// the order Box2D found them. Bodies made, switched or freed while a step or its delivery runs
/// are changed once it is safe, right after the delivery. Units are metres: Box2D's built-in
/// tolerances (5 mm contact slop, at most 2 units of travel per step) suit an arena 10-20 units
/// across with bodies of 0.1-1 unit. A world is found by its scene from its Awake on.
class PhysicsWorld : public Component {
public:
    /// A world with the def's settings and no gravity.
    explicit PhysicsWorld(const PhysicsWorldDef& def = {});
    ~PhysicsWorld() override;

    /// The world of the active scene, or nullptr.
    static PhysicsWorld* Current();
    /// The world of a scene, or nullptr.
    static PhysicsWorld* ForScene(const Scene& scene);

    /// Advances the simulation by dt seconds, then delivers the trigger contacts that began.
    void Step(float dt);
    /// True while a step or its delivery runs.
    bool IsLocked() const { return _locked; }

    /// Every collider of the masked layers (triggers too) meeting the disc, by creation id.
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius,
                                           std::uint32_t layerMask = PhysicsLayers::ALL_LAYERS) const;
    /// As above into results (cleared first; no allocation once it has grown); returns the count.
    std::size_t OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask,
                              std::vector<Collider2D*>& results) const;
    /// The nearest collider of the masked layers along the ray; false when none within distance.
    bool Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask, RaycastHit2D& hit) const;

    /// Bodies and colliders that belong to the world (switched off ones included).
    std::size_t BodyCount() const { return _bodies.size(); }
    std::size_t ColliderCount() const { return _colliders.size(); }
    /// Steps taken so far.
    std::uint64_t StepCount() const { return _stepCount; }
    const PhysicsWorldDef& Def() const { return _def; }
    /// The Box2D world, for tools and benchmarks.
    b2World& B2World() { return *_world; }

    void Awake() override;
    void OnDestroy() override;

    // --- the side of RigidBody2D and Collider2D ---
    /// Takes a body into the world.
    void AddBody(RigidBody2D& body);
    /// Lets go of a body (its Box2D body must be released already).
    void RemoveBody(RigidBody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    /// The collider with this id while it belongs to the world, or nullptr.
    Collider2D* FindCollider(std::uint64_t id) const;
    /// Runs the component's Reconcile after the current step and delivery.
    void QueueReconcile(RigidBody2D& body);
    void QueueReconcile(Collider2D& collider);
    /// Makes a Box2D body.
    b2Body* CreateB2Body(const b2BodyDef& def);
    /// Frees a Box2D body with its fixtures (later when Box2D is stepping).
    void ReleaseBody(b2Body* body);
    /// Frees a fixture (later when Box2D is stepping).
    void ReleaseFixture(b2Fixture* fixture);

private:
    void Unregister();
    void AdoptSceneComponents();
    void ForgetAll();
    void SyncBeforeStep(float dt);
    void SyncAfterStep();
    void DeliverTriggers();
    void DeliverTo(Collider2D& receiver, Collider2D& other);
    void FlushPending();

    /// The worlds awake in this thread's engine.
    struct Registry {
        std::vector<PhysicsWorld*> Worlds;
    };
    static std::vector<PhysicsWorld*>& Worlds();

    PhysicsWorldDef _def;
    // The listener and filter outlive the Box2D world that points at them.
    ContactCollector _contacts;
    LayerContactFilter _filter;
    std::unique_ptr<b2World> _world;
    std::vector<RigidBody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::unordered_map<std::uint64_t, Collider2D*> _colliderById;
    std::vector<RigidBody2D*> _pendingBodies;
    std::vector<Collider2D*> _pendingColliders;
    std::vector<b2Fixture*> _orphanFixtures;
    std::vector<b2Body*> _orphanBodies;
    std::vector<Component*> _receivers;  // reused while delivering
    std::uint64_t _stepCount = 0;
    bool _locked = false;
    bool _registered = false;
};

}  // namespace ringfort
