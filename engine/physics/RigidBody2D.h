#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/physics/RigidBody2DDef.h"

#include <cstddef>
#include <optional>

class b2Body;

namespace ringfort {

class PhysicsWorld;

/// A physics body for its node. The world makes the body when the component is enabled on an
/// active node, switches it off while the node is inactive (pooled objects keep their body) and
/// frees it with the component. The colliders on the same node are its shapes (static ones while
/// the component alone is switched off). Before each step
/// a node moved by code teleports its body; after the step the node follows the body.
class RigidBody2D : public Component {
public:
    /// A body with the def's settings; it is made when the component is first enabled.
    explicit RigidBody2D(const RigidBody2DDef& def = {});
    ~RigidBody2D() override;

    /// Static, kinematic or dynamic.
    BodyType2D Type() const { return _def.Type; }
    void SetType(BodyType2D type);
    /// The body's mass; the colliders' density follows from it.
    float Mass() const { return _def.Mass; }
    void SetMass(float mass);
    /// Linear damping.
    float LinearDrag() const { return _def.LinearDrag; }
    void SetLinearDrag(float drag);
    /// Angular damping.
    float AngularDrag() const { return _def.AngularDrag; }
    void SetAngularDrag(float drag);
    /// Whether contacts may turn the body.
    bool FixedRotation() const { return _def.FixedRotation; }
    void SetFixedRotation(bool fixed);

    /// Velocity in units per second.
    Vec2 LinearVelocity() const;
    void SetLinearVelocity(Vec2 velocity);
    /// Turning speed in degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Pushes the body's centre with a force (newtons) during the next step.
    void AddForce(Vec2 force);
    /// Changes the body's momentum at once (newton seconds).
    void AddImpulse(Vec2 impulse);

    /// The body's position (the node's while there is no body).
    Vec2 Position() const;
    /// Teleports the body and its node.
    void SetPosition(Vec2 position);
    /// The body's rotation in degrees (the node's while there is no body).
    float Rotation() const;
    /// Turns the body and its node at once.
    void SetRotation(float degrees);
    /// Moves the body to position during the next step, pushing what is in the way (a target
    /// more than about 2 units away is jumped to).
    void MovePosition(Vec2 position);

    /// False while the body sleeps.
    bool IsAwake() const;
    /// Wakes a sleeping body.
    void WakeUp();
    /// Whether the world has made the body (and it is switched on).
    bool IsSimulated() const;
    /// The Box2D body, nullptr before it is made; for tools and benchmarks.
    b2Body* Body() const { return _body; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- the world's side ---
    /// Makes the body state match the component's (made, on or off); the world calls it when safe.
    void Reconcile(PhysicsWorld& world);
    /// Sets the colliders' density so that the body weighs Mass.
    void RefreshMass();
    /// Teleports the body to its node when code moved the node; applies MovePosition.
    void SyncBeforeStep(float dt);
    /// Moves the node to the body after a step.
    void SyncAfterStep();
    /// The world is going away: forget the body without freeing it.
    void ForgetWorld();
    /// Place in the world's body list.
    std::size_t WorldIndex() const { return _worldIndex; }
    void SetWorldIndex(std::size_t index) { _worldIndex = index; }
    /// The world this body belongs to, or nullptr.
    PhysicsWorld* World() const { return _world; }
    void SetWorld(PhysicsWorld* world) { _world = world; }
    /// Whether the component wants a simulated body (enabled on an active node).
    bool WantsBody() const { return _wantsBody; }

private:
    void CreateBody(PhysicsWorld& world);
    void AttachColliders();
    bool CanChangeBody() const;
    void RequestReconcile();
    void TeleportToNode();
    void RememberNodePose();

    RigidBody2DDef _def;
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    std::size_t _worldIndex = 0;
    bool _wantsBody = false;
    Vec2 _lastSyncedPosition{};
    float _lastSyncedRotation = 0.0f;
    // Kept for a body not made yet (or made later, during delivery of contacts).
    Vec2 _pendingVelocity{};
    float _pendingAngularVelocity = 0.0f;
    std::optional<Vec2> _moveTarget;
    std::optional<Vec2> _velocityBeforeMove;
};

}  // namespace ringfort
