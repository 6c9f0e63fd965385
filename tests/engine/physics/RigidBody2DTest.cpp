/*
 * Checks that a node and its Box2D body stay in agreement. Before a step, a node moved by code
 * places its body; after it, the body's motion is written back to the node. Other tests cover
 * mass, drag and forces, and what happens when components are switched off, added in a different
 * order or destroyed, with colliders changing between a rigid body and a static one. Box2D itself
 * is asked where mass, body counts or pointer identity matter.
 */
#include "PhysicsTestScene.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

using namespace ringfort;
using ringfort::testing::PhysicsTestScene;

namespace {

constexpr float EPS = 1e-4f;

class RigidBody2DTest : public PhysicsTestScene {};

struct VelocityCase {
    const char* Name;
    BodyType2D Type;
    Vec2 Velocity;
    Vec2 Expected;  // after one second from the origin
};

class RigidBody2DVelocityTest : public RigidBody2DTest, public ::testing::WithParamInterface<VelocityCase> {};

}  // namespace

TEST_P(RigidBody2DVelocityTest, NodeEndsWhereTheVelocityTakesIt) {
    const VelocityCase& c = GetParam();
    RigidBody2DDef def;
    def.Type = c.Type;
    Node* node = MakeCircle("body", {0.0f, 0.0f}, 0.25f, def);
    auto* body = node->GetComponent<RigidBody2D>();
    body->SetLinearVelocity(c.Velocity);
    StepTimes(50);  // 50 steps of 0.02 s
    // No gravity is at work: the dynamic case falls by exactly its velocity of -1 over the second,
    // and any pull would add to that.
    EXPECT_NEAR(node->Position().x, c.Expected.x, EPS);
    EXPECT_NEAR(node->Position().y, c.Expected.y, EPS);
    EXPECT_NEAR(body->Position().x, c.Expected.x, EPS);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RigidBody2DVelocityTest,
    ::testing::Values(VelocityCase{"Dynamic", BodyType2D::Dynamic, {2.0f, -1.0f}, {2.0f, -1.0f}},
                      VelocityCase{"Kinematic", BodyType2D::Kinematic, {0.5f, 3.0f}, {0.5f, 3.0f}},
                      VelocityCase{"StaticIgnoresVelocity", BodyType2D::Static, {4.0f, 4.0f}, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RigidBody2DTest, LinearDragSlowsTheBodyEveryStep) {
    RigidBody2DDef def = Dynamic();
    def.LinearDrag = 2.0f;
    auto* body = MakeCircle("body", {}, 0.25f, def)->GetComponent<RigidBody2D>();
    body->SetLinearVelocity({1.0f, 0.0f});
    StepTimes(10);
    float expected = 1.0f;
    for (int i = 0; i < 10; ++i) expected /= 1.0f + DT * 2.0f;  // Box2D's damping per step
    EXPECT_NEAR(body->LinearVelocity().x, expected, 1e-5f);
    // 1 / 1.04^10 is about 0.68, so the bound makes it plain that the drag had a visible effect.
    EXPECT_LT(body->LinearVelocity().x, 0.7f);
}

TEST_F(RigidBody2DTest, MassIsTheSetMassWhateverTheColliderSize) {
    struct Case {
        float Mass;
        float Radius;
    };
    // The last two cases share a mass while their areas differ a hundredfold, so a mass taken from
    // the shape would show up.
    for (Case c : {Case{0.5f, 0.1f}, Case{1.0f, 0.5f}, Case{4.0f, 0.2f}, Case{4.0f, 2.0f}}) {
        auto* body = MakeCircle("body", {}, c.Radius, Dynamic(c.Mass))->GetComponent<RigidBody2D>();
        // An impulse changes the velocity at once, without a step: 2 on a mass of 4 gives 0.5.
        body->AddImpulse({2.0f, 0.0f});
        EXPECT_NEAR(body->Body()->GetMass(), c.Mass, 1e-4f) << "radius " << c.Radius;
        EXPECT_NEAR(body->LinearVelocity().x, 2.0f / c.Mass, 1e-4f) << "radius " << c.Radius;
        // Takes this circle out of the world before the next one is made at the same place.
        body->GetNode().SetActive(false);
    }
}

TEST_F(RigidBody2DTest, MassChangedLaterAppliesToTheBody) {
    auto* body = MakeCircle("body", {}, 0.3f, Dynamic(1.0f))->GetComponent<RigidBody2D>();
    body->SetMass(8.0f);
    // 8 / 8 gives a speed of 1; the mass of 1 from the def would give 8.
    body->AddImpulse({8.0f, 0.0f});
    EXPECT_NEAR(body->LinearVelocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidBody2DTest, ForceAcceleratesByForceOverMassPerSecond) {
    auto* body = MakeCircle("body", {}, 0.2f, Dynamic(2.0f))->GetComponent<RigidBody2D>();
    for (int i = 0; i < 25; ++i) {
        body->AddForce({0.0f, 4.0f});  // forces last one step
        World().Step(DT);
    }
    // 4 / 2 is an acceleration of 2, held for 25 * 0.02 = 0.5 s, which gives 1.0.
    EXPECT_NEAR(body->LinearVelocity().y, 4.0f / 2.0f * 0.5f, 1e-4f);
    // No force is added before this step; one that lasted would raise the speed by 2 * 0.02 =
    // 0.04.
    World().Step(DT);
    EXPECT_NEAR(body->LinearVelocity().y, 1.0f, 1e-4f);
}

TEST_F(RigidBody2DTest, NodeMovedByCodeTeleportsTheBodyBeforeTheStep) {
    Node* node = MakeCircle("body", {0.0f, 0.0f}, 0.2f, Dynamic());
    auto* body = node->GetComponent<RigidBody2D>();
    body->SetLinearVelocity({1.0f, 0.0f});
    World().Step(DT);
    node->SetPosition({5.0f, 5.0f});
    World().Step(DT);
    // The step starts from the new place and then adds one step of motion, 5.0 + 0.02. If the body
    // were not moved first, writing its position back would undo the node's move.
    EXPECT_NEAR(body->Position().x, 5.0f + DT, EPS);
    EXPECT_NEAR(body->Position().y, 5.0f, EPS);
    EXPECT_NEAR(node->Position().x, 5.0f + DT, EPS);
    EXPECT_NEAR(body->LinearVelocity().x, 1.0f, EPS);  // a teleport keeps the velocity
}

TEST_F(RigidBody2DTest, TeleportedStaticColliderIsFoundAtItsNewPlace) {
    Node* node = MakeCircle("static", {0.0f, 0.0f}, 0.5f);
    node->SetPosition({3.0f, 0.0f});
    // The collider has no RigidBody2D, yet its static body must follow the node too; that happens
    // in this step.
    World().Step(DT);
    EXPECT_TRUE(World().OverlapCircle({3.0f, 0.0f}, 0.1f).size() == 1);
    EXPECT_TRUE(World().OverlapCircle({0.0f, 0.0f}, 0.1f).empty());
}

TEST_F(RigidBody2DTest, SetPositionMovesBodyAndNodeAtOnce) {
    Node* node = MakeCircle("body", {}, 0.2f, Dynamic());
    auto* body = node->GetComponent<RigidBody2D>();
    // Going through the body updates both sides immediately, so the query below works without a
    // step.
    body->SetPosition({-2.0f, 1.0f});
    EXPECT_EQ(node->Position(), Vec2(-2.0f, 1.0f));
    EXPECT_NEAR(body->Position().x, -2.0f, EPS);
    EXPECT_EQ(World().OverlapCircle({-2.0f, 1.0f}, 0.05f).size(), 1u);
}

TEST_F(RigidBody2DTest, RotationFollowsAngularVelocity) {
    Node* node = MakeCircle("body", {}, 0.2f, Dynamic());
    auto* body = node->GetComponent<RigidBody2D>();
    // Drag is set to zero because any damping would leave the turn short of the 90 degrees that
    // one second at 90 degrees per second gives.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity(90.0f);
    StepTimes(50);
    EXPECT_NEAR(node->Rotation(), 90.0f, 1e-2f);
    body->SetRotation(10.0f);
    EXPECT_NEAR(body->Rotation(), 10.0f, 1e-4f);
}

TEST_F(RigidBody2DTest, MovePositionReachesTheTargetInOneStepAndKeepsTheVelocity) {
    Node* node = MakeCircle("mover", {0.0f, 0.0f}, 0.2f, Kinematic());
    auto* body = node->GetComponent<RigidBody2D>();
    body->SetLinearVelocity({0.5f, 0.0f});
    // The last move covers (7.0, -9.2), about 11.6 units. Box2D by default limits a body to 2
    // units a step, so velocity alone could not carry it there.
    for (Vec2 target : {Vec2{0.3f, 0.4f}, Vec2{-1.0f, 1.2f}, Vec2{6.0f, -8.0f}}) {  // the last is a jump
        body->MovePosition(target);
        World().Step(DT);
        EXPECT_NEAR(node->Position().x, target.x, EPS);
        EXPECT_NEAR(node->Position().y, target.y, EPS);
        EXPECT_NEAR(body->LinearVelocity().x, 0.5f, EPS);
    }
    // With no target waiting, the body goes on at its own velocity: 6.0 + 0.5 * 0.02 = 6.01.
    World().Step(DT);
    EXPECT_NEAR(node->Position().x, 6.0f + 0.5f * DT, EPS);
}

TEST_F(RigidBody2DTest, MovePositionPushesDynamicBodiesInTheWay) {
    Node* pusher = MakeCircle("pusher", {0.0f, 0.0f}, 0.5f, Kinematic());
    Node* pushed = MakeCircle("pushed", {1.05f, 0.0f}, 0.5f, Dynamic());
    auto* body = pusher->GetComponent<RigidBody2D>();
    for (int i = 1; i <= 20; ++i) {
        // Each move is 0.05 in 0.02 s, a speed of 2.5, and the circles start 0.05 from touching.
        // The pusher ends at x = 1.0, so the other must give way to make room for two radii of
        // 0.5.
        body->MovePosition({0.05f * i, 0.0f});
        World().Step(DT);
    }
    EXPECT_GT(pushed->Position().x, 1.5f);
}

TEST_F(RigidBody2DTest, DeactivatedNodeKeepsItsBodySwitchedOffUntilReactivated) {
    Node* node = MakeCircle("pooled", {0.0f, 0.0f}, 0.3f, Dynamic());
    auto* body = node->GetComponent<RigidBody2D>();
    b2Body* made = body->Body();
    body->SetLinearVelocity({1.0f, 0.0f});
    node->SetActive(false);
    EXPECT_FALSE(body->IsSimulated());
    EXPECT_EQ(body->Body(), made);  // kept for reuse
    StepTimes(10);
    // A body still simulated would have carried the node 10 * 0.02 = 0.2 along x.
    EXPECT_EQ(node->Position(), Vec2(0.0f, 0.0f));
    EXPECT_TRUE(World().OverlapCircle({0.0f, 0.0f}, 1.0f).empty());

    node->SetPosition({4.0f, 0.0f});
    node->SetActive(true);
    EXPECT_TRUE(body->IsSimulated());
    EXPECT_EQ(body->Body(), made);
    // No step has run since the node was moved, so activation itself must have placed the body.
    EXPECT_NEAR(body->Position().x, 4.0f, EPS);
    ASSERT_EQ(World().OverlapCircle({4.0f, 0.0f}, 0.1f).size(), 1u);
    World().Step(DT);
    // The velocity set before the node was switched off is still there and moves it by one step.
    EXPECT_NEAR(node->Position().x, 4.0f + DT, EPS);
}

TEST_F(RigidBody2DTest, DisabledColliderLeavesTheWorldButTheBodyStays) {
    Node* node = MakeCircle("body", {0.0f, 0.0f}, 0.3f, Dynamic(2.0f));
    auto* collider = node->GetComponent<Collider2D>();
    collider->SetEnabled(false);
    EXPECT_FALSE(collider->HasFixture());
    EXPECT_TRUE(World().OverlapCircle({0.0f, 0.0f}, 1.0f).empty());
    EXPECT_TRUE(node->GetComponent<RigidBody2D>()->IsSimulated());
    collider->SetEnabled(true);
    EXPECT_EQ(collider->AttachedRigidBody(), node->GetComponent<RigidBody2D>());
    // Attaching the collider again must not let its shape replace the mass given in the def.
    EXPECT_NEAR(node->GetComponent<RigidBody2D>()->Body()->GetMass(), 2.0f, 1e-4f);
}

TEST_F(RigidBody2DTest, BodySwitchedOffAloneLeavesItsColliderStaticInPlace) {
    Node* node = MakeCircle("body", {1.0f, 0.0f}, 0.3f, Dynamic());
    auto* body = node->GetComponent<RigidBody2D>();
    auto* collider = node->GetComponent<Collider2D>();
    body->SetLinearVelocity({1.0f, 0.0f});
    // Only the component is disabled while the node stays active, so the collider remains in the
    // world and reports no attached rigid body.
    body->SetEnabled(false);
    EXPECT_FALSE(body->IsSimulated());
    EXPECT_EQ(collider->AttachedRigidBody(), nullptr);
    StepTimes(10);
    EXPECT_EQ(node->Position(), Vec2(1.0f, 0.0f));
    EXPECT_EQ(World().OverlapCircle({1.0f, 0.0f}, 0.1f).size(), 1u);
    body->SetEnabled(true);
    EXPECT_EQ(collider->AttachedRigidBody(), body);
    World().Step(DT);
    // Once enabled again, the body takes its collider back and goes on with the velocity it had.
    EXPECT_NEAR(node->Position().x, 1.0f + DT, EPS);
}

TEST_F(RigidBody2DTest, ColliderWithoutBodyGetsAStaticOneThatStopsDynamicBodies) {
    Node* wall = MakeCircle("wall", {1.0f, 0.0f}, 0.5f);
    Node* ball = MakeCircle("ball", {0.0f, 0.0f}, 0.25f, Dynamic());
    EXPECT_EQ(wall->GetComponent<Collider2D>()->AttachedRigidBody(), nullptr);
    ball->GetComponent<RigidBody2D>()->SetLinearVelocity({2.0f, 0.0f});
    StepTimes(50);
    // The surfaces touch when the ball is at 1.0 - 0.5 - 0.25 = 0.25; with no wall it would reach
    // 2.0.
    EXPECT_LT(ball->Position().x, 0.3f);  // stopped at the wall's surface
    EXPECT_EQ(wall->Position(), Vec2(1.0f, 0.0f));
}

TEST_F(RigidBody2DTest, ColliderMadeBeforeItsBodyMovesOntoIt) {
    Node* node = MakeCircle("late", {0.0f, 0.0f}, 0.3f);  // a static shape first
    auto* body = node->AddComponent<RigidBody2D>(Dynamic(5.0f));
    EXPECT_EQ(node->GetComponent<Collider2D>()->AttachedRigidBody(), body);
    EXPECT_NEAR(body->Body()->GetMass(), 5.0f, 1e-4f);
    EXPECT_EQ(World().B2World().GetBodyCount(), 1);  // the static body went
    node->AddComponent<CircleCollider2D>(0.3f, Collider2DDef{.Offset = {1.0f, 0.0f}});
    // A second shape on the same body must leave the total at the set mass instead of adding to
    // it.
    EXPECT_NEAR(body->Body()->GetMass(), 5.0f, 1e-4f);
    EXPECT_EQ(World().OverlapCircle({1.0f, 0.0f}, 0.05f).size(), 1u);
}

TEST_F(RigidBody2DTest, DestroyedNodeFreesItsBody) {
    Node* node = MakeCircle("doomed", {}, 0.3f, Dynamic());
    EXPECT_EQ(World().BodyCount(), 1u);
    node->Destroy();
    // Destroy takes effect during the tick, so the counts are checked only after it.
    engine.Tick(0.0f);
    EXPECT_EQ(World().BodyCount(), 0u);
    EXPECT_EQ(World().ColliderCount(), 0u);
    // The world's own count could drop while a body stayed behind in Box2D, so Box2D is asked as
    // well.
    EXPECT_EQ(World().B2World().GetBodyCount(), 0);
}
