/*
 * Keeps a component's Box2D fixture in step with what the component asks for. Enabling, disabling
 * and shape changes set flags and then request Reconcile, which runs at once or is queued while
 * the world is locked. Reconcile puts the fixture on the node's enabled RigidBody2D, or otherwise
 * on a static body the collider owns, and removes it when it is not wanted. SyncBeforeStep carries
 * later layer changes, and pose changes for an owned body, over to Box2D.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/physics/PhysicsConvert.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

namespace ringfort {

using PhysicsConvert::ToB2;
using PhysicsConvert::ToRadians;

Collider2D::Collider2D(const Collider2DDef& def) : _def(def), _id(++Engine::Instance().Local<IdSource>().Last) {}

Collider2D::~Collider2D() {
    if (_world) OnDestroy();
}

void Collider2D::SetTrigger(bool trigger) {
    _def.IsTrigger = trigger;
    if (_fixture) _fixture->SetSensor(trigger);
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == _def.Offset) return;
    _def.Offset = offset;
    MarkShapeChanged();
}

void Collider2D::MarkShapeChanged() {
    _shapeChanged = true;
    RequestReconcile();
}

RigidBody2D* Collider2D::AttachedRigidBody() const {
    if (!_fixture || _ownBody) return nullptr;
    return reinterpret_cast<RigidBody2D*>(_fixture->GetBody()->GetUserData().pointer);
}

Vec2 Collider2D::WorldCenter() const {
    if (!_fixture) return GetNode().TransformPoint(_def.Offset);
    const b2Shape* shape = _fixture->GetShape();
    // Anything but a circle is read as a polygon, so another shape type would need its own case.
    b2Vec2 local = shape->GetType() == b2Shape::e_circle ? static_cast<const b2CircleShape*>(shape)->m_p
                                                         : static_cast<const b2PolygonShape*>(shape)->m_centroid;
    return PhysicsConvert::FromB2(_fixture->GetBody()->GetWorldPoint(local));
}

bool Collider2D::OverlapsCircle(Vec2 center, float radius) const {
    return _fixture && ShapeOverlapsCircle(*_fixture, ToB2(center), radius);
}

void Collider2D::OnEnable() {
    // Recorded even when there is no world yet, because Reconcile reads it whenever it runs.
    _wantsFixture = true;
    if (!_world) {
        PhysicsWorld* world = PhysicsWorld::ForScene(GetNode().GetScene());
        if (!world) return;  // the scene's world adopts it when it awakes
        world->AddCollider(*this);
    }
    RequestReconcile();
}

void Collider2D::OnDisable() {
    _wantsFixture = false;
    RequestReconcile();
}

void Collider2D::OnDestroy() {
    _wantsFixture = false;
    if (!_world) return;
    DestroyFixture();
    _world->RemoveCollider(*this);
}

void Collider2D::RequestReconcile() {
    if (!_world) return;
    // Box2D does not allow bodies or fixtures to be created or destroyed during a step.
    if (_world->IsLocked())
        _world->QueueReconcile(*this);
    else
        Reconcile(*_world);
}

// Can be repeated: when nothing has changed, it returns without touching the fixture.
void Collider2D::Reconcile(PhysicsWorld& world) {
    if (!_wantsFixture) {
        DestroyFixture();
        return;
    }
    if (_shapeChanged) {
        DestroyFixture();
        _shapeChanged = false;
    }
    RigidBody2D* rigidBody = GetNode().GetComponent<RigidBody2D>();
    if (rigidBody && rigidBody->IsEnabled()) {
        // An enabled body on an active node is made in this same pass; it adopts its colliders.
        b2Body* body = rigidBody->Body();
        if (!body || (_fixture && _fixture->GetBody() == body)) return;
        DestroyFixture();
        CreateFixtureOn(*body);
        // The new fixture brings a provisional density of 1, so the body has to work out its mass
        // again.
        rigidBody->RefreshMass();
        return;
    }
    if (_fixture && _ownBody) return;
    // The fixture may still sit on a RigidBody2D that has since been disabled.
    DestroyFixture();
    CreateOwnBody(world);
}

void Collider2D::CreateOwnBody(PhysicsWorld& world) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(GetNode().Position());
    def.angle = ToRadians(GetNode().Rotation());
    _ownBody = world.CreateB2Body(def);
    CreateFixtureOn(*_ownBody);
    // Keeps the next SyncBeforeStep from teleporting a body that is already in place.
    RememberNodePose();
}

void Collider2D::CreateFixtureOn(b2Body& body) {
    Vec2 scale = GetNode().LossyScale();
    // Scaled but not rotated, since the body's angle already turns it: offset (1, 1) at scale (2,
    // 3) gives (2, 3).
    Vec2 center{_def.Offset.x * scale.x, _def.Offset.y * scale.y};
    b2FixtureDef def;
    def.friction = _def.Friction;
    def.restitution = _def.Restitution;
    def.isSensor = _def.IsTrigger;
    def.density = 1.0f;  // the body sets the real density from its mass
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixture = CreateShapeFixture(body, def, ToB2(center), scale);
    // Must follow the assignment above, as Refilter does nothing without a fixture.
    Refilter();
}

void Collider2D::DestroyFixture() {
    if (!_fixture && !_ownBody) return;
    if (_ownBody) {
        // A Box2D body takes its fixtures with it, so the fixture is not released separately.
        _world->ReleaseBody(_ownBody);
        _ownBody = nullptr;
        _fixture = nullptr;
        return;
    }
    // Read before the release, while the fixture can still name its body, which needs its mass
    // refreshed afterwards.
    b2Body* body = _fixture->GetBody();
    _world->ReleaseFixture(_fixture);
    _fixture = nullptr;
    if (auto* rigidBody = reinterpret_cast<RigidBody2D*>(body->GetUserData().pointer)) rigidBody->RefreshMass();
}

void Collider2D::Refilter() {
    if (!_fixture) return;
    // The world's contact filter reads the layer; Refilter makes Box2D ask it again.
    _appliedLayer = GetNode().Layer();
    _appliedRevision = PhysicsLayers::Revision();
    _fixture->Refilter();
}

bool Collider2D::SyncBeforeStep() {
    if (!_fixture) return false;
    // The revision catches a change of the layer rules when the node's own layer stayed the same.
    bool refilter = GetNode().Layer() != _appliedLayer || PhysicsLayers::Revision() != _appliedRevision;
    if (refilter) Refilter();
    // A fixture on a RigidBody2D moves with that body; only an owned static body follows the node
    // here.
    if (!_ownBody) return refilter;
    // The world pose walks the parent chain: asked once, not once per use.
    const Vec2 position = GetNode().Position();
    const float rotation = GetNode().Rotation();
    if (position == _lastSyncedPosition && rotation == _lastSyncedRotation) return refilter;
    _ownBody->SetTransform(ToB2(position), ToRadians(rotation));
    _lastSyncedPosition = position;
    _lastSyncedRotation = rotation;
    return refilter;
}

void Collider2D::RememberNodePose() {
    _lastSyncedPosition = GetNode().Position();
    _lastSyncedRotation = GetNode().Rotation();
}

void Collider2D::ForgetWorld() {
    _fixture = nullptr;
    _ownBody = nullptr;
    _world = nullptr;
}

}  // namespace ringfort
