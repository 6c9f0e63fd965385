/*
 * Ties a scene node to one Box2D body. Enabling and disabling set _wantsBody and ask for a
 * Reconcile, which runs at once or, while the world is locked, after the delivery, and makes,
 * switches on or switches off the body to match. Values set before the body exists are kept in
 * _def or a pending field and applied by CreateBody. Around a step, SyncBeforeStep carries a moved
 * node or a MovePosition target into Box2D, and SyncAfterStep writes the resulting pose back to
 * the node.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace ringfort {

using PhysicsConvert::FromB2;
using PhysicsConvert::ToB2;
using PhysicsConvert::ToDegrees;
using PhysicsConvert::ToRadians;

namespace {

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

RigidBody2D::RigidBody2D(const RigidBody2DDef& def) : _def(def) {}

RigidBody2D::~RigidBody2D() {
    if (_world) OnDestroy();
}

// Type, transform and mass can't be altered while Box2D itself is stepping; the world's wider lock
// during delivery doesn't matter here.
bool RigidBody2D::CanChangeBody() const { return _body && !_body->GetWorld()->IsLocked(); }

void RigidBody2D::SetType(BodyType2D type) {
    _def.Type = type;
    if (!CanChangeBody()) return;
    _body->SetType(ToB2(type));
    // Densities are tuned just for dynamic bodies, so one that turns dynamic needs them now.
    RefreshMass();
}

void RigidBody2D::SetMass(float mass) {
    _def.Mass = mass;
    RefreshMass();
}

void RigidBody2D::SetLinearDrag(float drag) {
    _def.LinearDrag = drag;
    if (_body) _body->SetLinearDamping(drag);
}

void RigidBody2D::SetAngularDrag(float drag) {
    _def.AngularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void RigidBody2D::SetFixedRotation(bool fixed) {
    _def.FixedRotation = fixed;
    if (!CanChangeBody()) return;
    _body->SetFixedRotation(fixed);
    RefreshMass();
}

Vec2 RigidBody2D::LinearVelocity() const { return _body ? FromB2(_body->GetLinearVelocity()) : _pendingVelocity; }

void RigidBody2D::SetLinearVelocity(Vec2 velocity) {
    if (_body)
        _body->SetLinearVelocity(ToB2(velocity));
    else
        _pendingVelocity = velocity;
}

float RigidBody2D::AngularVelocity() const {
    return _body ? ToDegrees(_body->GetAngularVelocity()) : _pendingAngularVelocity;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
    if (_body)
        _body->SetAngularVelocity(ToRadians(degreesPerSecond));
    else
        _pendingAngularVelocity = degreesPerSecond;
}

void RigidBody2D::AddForce(Vec2 force) {
    if (_body) _body->ApplyForceToCenter(ToB2(force), true);
}

// Without a body the push becomes velocity: an impulse of (6, 0) on mass 2 adds (3, 0) to what
// CreateBody starts with. AddForce drops its force in that case.
void RigidBody2D::AddImpulse(Vec2 impulse) {
    if (_body)
        _body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    else if (_def.Type == BodyType2D::Dynamic && _def.Mass > 0.0f)
        _pendingVelocity += impulse / _def.Mass;
}

Vec2 RigidBody2D::Position() const { return _body ? FromB2(_body->GetPosition()) : GetNode().Position(); }

void RigidBody2D::SetPosition(Vec2 position) {
    GetNode().SetPosition(position);
    TeleportToNode();
}

float RigidBody2D::Rotation() const { return _body ? ToDegrees(_body->GetAngle()) : GetNode().Rotation(); }

void RigidBody2D::SetRotation(float degrees) {
    GetNode().SetRotation(degrees);
    TeleportToNode();
}

// Takes effect in the next step that finds the body enabled; a later call before then replaces the
// target.
void RigidBody2D::MovePosition(Vec2 position) { _moveTarget = position; }

bool RigidBody2D::IsAwake() const { return _body && _body->IsAwake(); }

void RigidBody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

bool RigidBody2D::IsSimulated() const { return _body && _body->IsEnabled(); }

void RigidBody2D::OnEnable() {
    _wantsBody = true;
    if (!_world) {
        PhysicsWorld* world = PhysicsWorld::ForScene(GetNode().GetScene());
        if (!world) return;  // the scene's world adopts it when it awakes
        world->AddBody(*this);
    }
    RequestReconcile();
}

void RigidBody2D::OnDisable() {
    _wantsBody = false;
    RequestReconcile();
}

void RigidBody2D::OnDestroy() {
    _wantsBody = false;
    if (!_world) return;
    if (_body) {
        // The colliders' fixtures go with the body.
        for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext())
            if (auto* collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) collider->ForgetFixture();
        // The colliders must have let go by now, since this frees the fixtures or zeroes their
        // user data. RemoveBody comes last because it clears the link to the world.
        _world->ReleaseBody(_body);
        _body = nullptr;
    }
    _world->RemoveBody(*this);
}

void RigidBody2D::RequestReconcile() {
    if (!_world) return;
    if (_world->IsLocked())
        _world->QueueReconcile(*this);
    else
        Reconcile(*_world);
}

void RigidBody2D::Reconcile(PhysicsWorld& world) {
    if (!_wantsBody) {
        if (_body && _body->IsEnabled()) _body->SetEnabled(false);
        // Switched off alone on a live node: its colliders stay in the world, static.
        if (GetNode().ActiveInHierarchy() && !GetNode().IsDestroyed()) AttachColliders();
        return;
    }
    if (!_body) {
        CreateBody(world);
        return;
    }
    if (!_body->IsEnabled()) {
        // SyncBeforeStep passes over a disabled body, so the node may have moved since; the pose
        // is set before the shapes go back into the broad phase.
        TeleportToNode();
        _body->SetEnabled(true);
    }
    AttachColliders();
}

void RigidBody2D::CreateBody(PhysicsWorld& world) {
    b2BodyDef def;
    def.type = ToB2(_def.Type);
    def.position = ToB2(GetNode().Position());
    def.angle = ToRadians(GetNode().Rotation());
    def.linearVelocity = ToB2(_pendingVelocity);
    def.angularVelocity = ToRadians(_pendingAngularVelocity);
    def.linearDamping = _def.LinearDrag;
    def.angularDamping = _def.AngularDrag;
    def.fixedRotation = _def.FixedRotation;
    def.allowSleep = _def.AllowSleep;
    def.bullet = _def.Bullet;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = world.CreateB2Body(def);
    _pendingVelocity = {};
    _pendingAngularVelocity = 0.0f;
    RememberNodePose();
    // Fixtures must exist before RefreshMass, which spreads the mass over their area.
    AttachColliders();
    RefreshMass();
}

void RigidBody2D::AttachColliders() {
    // Reconciling a collider never adds components, so the list can be walked directly.
    for (const auto& component : GetNode().Components())
        if (auto* collider = dynamic_cast<Collider2D*>(component.get()); collider && collider->World())
            collider->Reconcile(*collider->World());
}

// Makes the fixtures' masses add up to _def.Mass, whatever their size. At density 1 a shape's mass
// is its area; areas 1 and 3 with a Mass of 2 give density 2 / 4 = 0.5, hence masses of 0.5 and
// 1.5.
void RigidBody2D::RefreshMass() {
    if (!CanChangeBody() || _body->GetType() != b2_dynamicBody) return;
    float area = 0.0f;
    for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData unit;
        f->GetShape()->ComputeMass(&unit, 1.0f);
        area += unit.mass;
    }
    // No fixtures, or shapes without area such as edges: the mass is set directly, and zero
    // inertia means torque doesn't turn the body.
    if (area <= 0.0f) {
        b2MassData data;
        data.mass = _def.Mass;
        data.center.SetZero();
        data.I = 0.0f;
        _body->SetMassData(&data);
        return;
    }
    float density = _def.Mass / area;
    for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(density);
    // SetDensity alone leaves the body's mass as it was.
    _body->ResetMassData();
}

void RigidBody2D::TeleportToNode() {
    if (CanChangeBody()) {
        _body->SetTransform(ToB2(GetNode().Position()), ToRadians(GetNode().Rotation()));
        _body->SetAwake(true);
    }
    RememberNodePose();
}

void RigidBody2D::RememberNodePose() {
    _lastSyncedPosition = GetNode().Position();
    _lastSyncedRotation = GetNode().Rotation();
}

void RigidBody2D::SyncBeforeStep(float dt) {
    if (!_body || !_body->IsEnabled()) return;
    // Exact comparison works because the remembered pose is read from the node itself, not
    // converted back from the body.
    if (GetNode().Position() != _lastSyncedPosition || GetNode().Rotation() != _lastSyncedRotation) TeleportToNode();
    if (_moveTarget) {
        // Saved because the move borrows the velocity for one step: from (1, 0) to (1.5, 0) with
        // dt 0.02 it is 25 units per second, which SyncAfterStep replaces with the old value.
        _velocityBeforeMove = FromB2(_body->GetLinearVelocity());
        Vec2 toTarget = *_moveTarget - FromB2(_body->GetPosition());
        // Box2D caps a body's travel per step; a target beyond that is jumped to instead.
        if (toTarget.Magnitude() >= 0.9f * b2_maxTranslation) {
            _body->SetTransform(ToB2(*_moveTarget), _body->GetAngle());
            toTarget = {};
        }
        _body->SetLinearVelocity(ToB2(toTarget / dt));
        _body->SetAwake(true);
    }
}

void RigidBody2D::SyncAfterStep() {
    if (!_body || !_body->IsEnabled()) return;
    if (_velocityBeforeMove) {
        _body->SetLinearVelocity(ToB2(*_velocityBeforeMove));
        _velocityBeforeMove.reset();
        _moveTarget.reset();
    }
    if (_body->GetType() == b2_staticBody) return;
    GetNode().SetPosition(FromB2(_body->GetPosition()));
    GetNode().SetRotation(ToDegrees(_body->GetAngle()));
    RememberNodePose();
}

// Frees nothing, as the Box2D world owns the body. With _world null, the destructor skips
// OnDestroy.
void RigidBody2D::ForgetWorld() {
    _body = nullptr;
    _world = nullptr;
}

}  // namespace ringfort
