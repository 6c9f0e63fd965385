#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Collider2DDef.h"

#include <cstddef>
#include <cstdint>

class b2Body;
class b2Fixture;
struct b2FixtureDef;
struct b2Vec2;

namespace ringfort {

class PhysicsWorld;
class RigidBody2D;

/// A shape of its node for contacts and queries. It joins the RigidBody2D of its own node; a
/// node without one gets a static body of the collider's own (Box2D only pairs shapes when at
/// least one body is dynamic, so moving triggers belong on a dynamic or kinematic RigidBody2D).
/// Its category is its node's layer; PhysicsLayers decides what it touches. The node's scale is
/// read when the shape is made (on enable or after a change of size or offset).
class Collider2D : public Component {
public:
    /// A shape with the def's settings; it joins the world when the component is enabled.
    explicit Collider2D(const Collider2DDef& def);
    ~Collider2D() override;

    /// A trigger reports overlaps (OnTriggerEnter2D) and never pushes.
    bool IsTrigger() const { return _def.IsTrigger; }
    void SetTrigger(bool trigger);
    /// The shape's centre relative to its node.
    Vec2 Offset() const { return _def.Offset; }
    void SetOffset(Vec2 offset);
    /// Unique, increasing in creation order; results of queries come sorted by it.
    std::uint64_t Id() const { return _id; }
    /// The RigidBody2D whose body carries this shape, or nullptr (static or not simulated).
    RigidBody2D* AttachedRigidBody() const;
    /// Whether the shape is in the world now.
    bool HasFixture() const { return _fixture != nullptr; }
    /// The Box2D fixture, nullptr while not in the world.
    b2Fixture* Fixture() const { return _fixture; }
    /// The shape's centre in world space.
    Vec2 WorldCenter() const;
    /// Whether the shape (boundary included) meets the disc; false while not in the world.
    bool OverlapsCircle(Vec2 center, float radius) const;
    /// The layer the world filters this collider's contacts by (its node's, as of the last step).
    int FilterLayer() const { return _appliedLayer; }
    /// Whether the point lies in the shape (boundary included).
    bool OverlapPoint(Vec2 point) const { return OverlapsCircle(point, 0.0f); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- the world's side ---
    /// Makes the shape's state match the component's; the world calls it when safe.
    void Reconcile(PhysicsWorld& world);
    /// Refilters after a layer change and teleports a static body of its own to its node;
    /// returns whether it refiltered.
    bool SyncBeforeStep();
    /// The body carrying the fixture was freed with it.
    void ForgetFixture() { _fixture = nullptr; }
    /// The world is going away: forget everything without freeing it.
    void ForgetWorld();
    /// Place in the world's collider list.
    std::size_t WorldIndex() const { return _worldIndex; }
    void SetWorldIndex(std::size_t index) { _worldIndex = index; }
    /// The world this collider belongs to, or nullptr.
    PhysicsWorld* World() const { return _world; }
    void SetWorld(PhysicsWorld* world) { _world = world; }

protected:
    /// Adds the shape to body with its centre at center (body space) and the node's scale.
    virtual b2Fixture* CreateShapeFixture(b2Body& body, b2FixtureDef& def, const b2Vec2& center, Vec2 scale) = 0;
    /// Exact test of the fixture's shape against a disc in world space.
    virtual bool ShapeOverlapsCircle(const b2Fixture& fixture, const b2Vec2& center, float radius) const = 0;
    /// Rebuilds the shape after a change of its size.
    void MarkShapeChanged();

private:
    void CreateFixtureOn(b2Body& body);
    void CreateOwnBody(PhysicsWorld& world);
    void DestroyFixture();
    void Refilter();
    void RequestReconcile();
    void RememberNodePose();

    /// The engine's last collider number: numbers follow creation within one engine.
    struct IdSource {
        std::uint64_t Last = 0;
    };

    Collider2DDef _def;
    std::uint64_t _id;
    PhysicsWorld* _world = nullptr;
    b2Fixture* _fixture = nullptr;
    b2Body* _ownBody = nullptr;  // the static body of a collider without a RigidBody2D
    std::size_t _worldIndex = 0;
    bool _wantsFixture = false;
    bool _shapeChanged = false;
    int _appliedLayer = -1;
    std::uint64_t _appliedRevision = 0;
    Vec2 _lastSyncedPosition{};
    float _lastSyncedRotation = 0.0f;
};

}  // namespace ringfort
