/*
 * Checks circle colliders against discs and points, and how they react to scale, a new radius,
 * deactivation and the trigger flag. The overlap cases go through both the collider and the world
 * query, which must give the same answer. The remaining tests change a live collider and then
 * query it at once; only the trigger test runs a simulation step, because pushing apart happens
 * there.
 */
#include "PhysicsTestScene.h"

using namespace ringfort;
using ringfort::testing::PhysicsTestScene;

namespace {

struct OverlapCase {
    const char* Name;
    Vec2 ColliderAt;
    float ColliderRadius;
    Vec2 QueryAt;
    float QueryRadius;
    bool Expected;
};

class CircleOverlapTest : public PhysicsTestScene, public ::testing::WithParamInterface<OverlapCase> {};

}  // namespace

// The circle is the only collider these cases place, so the world query must find exactly one hit
// or none.
TEST_P(CircleOverlapTest, ExactDiscAgainstDisc) {
    const OverlapCase& c = GetParam();
    auto* collider = MakeCircle("c", c.ColliderAt, c.ColliderRadius)->GetComponent<Collider2D>();
    EXPECT_EQ(collider->OverlapsCircle(c.QueryAt, c.QueryRadius), c.Expected);
    EXPECT_EQ(World().OverlapCircle(c.QueryAt, c.QueryRadius).size(), c.Expected ? 1u : 0u);
}

// Discs overlap when the centre distance is at most the sum of the radii, so touching at exactly 2
// counts. On the diagonal, 1.41 gives a distance of 1.994 and hits, while 1.42 gives 2.008 and
// misses. A query radius of 0 tests a single point: an offset of (0.36, 0.36) is 0.509 long, just
// beyond the radius of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Boundary, CircleOverlapTest,
    ::testing::Values(OverlapCase{"JustInside", {1.999f, 0.0f}, 1.0f, {0.0f, 0.0f}, 1.0f, true},
                      OverlapCase{"Touching", {2.0f, 0.0f}, 1.0f, {0.0f, 0.0f}, 1.0f, true},
                      OverlapCase{"JustOutside", {2.001f, 0.0f}, 1.0f, {0.0f, 0.0f}, 1.0f, false},
                      OverlapCase{"DiagonalJustInside", {1.41f, 1.41f}, 1.0f, {0.0f, 0.0f}, 1.0f, true},
                      // The boxes around both discs overlap here, the discs do not.
                      OverlapCase{"DiagonalOutsideButBoxesMeet", {1.42f, 1.42f}, 1.0f, {0.0f, 0.0f}, 1.0f, false},
                      OverlapCase{"PointInside", {3.0f, 3.0f}, 0.5f, {3.49f, 3.0f}, 0.0f, true},
                      OverlapCase{"PointOutside", {3.0f, 3.0f}, 0.5f, {3.36f, 3.36f}, 0.0f, false},
                      OverlapCase{"QueryInsideCollider", {0.0f, 0.0f}, 5.0f, {1.0f, 1.0f}, 0.1f, true}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

class CircleCollider2DTest : public PhysicsTestScene {};

}  // namespace

TEST_F(CircleCollider2DTest, OffsetAndScaleShapeTheDisc) {
    Node* node = GetScene().CreateNode("scaled");
    node->SetPosition({1.0f, 0.0f});
    node->SetLocalScale({2.0f, 1.0f});
    Collider2DDef def;
    def.Offset = {1.0f, 0.0f};
    auto* collider = node->AddComponent<CircleCollider2D>(0.5f, def);
    // The offset is scaled by the node before it is added: 1 + 1 x 2 = 3. With a world radius of 1
    // the disc then ends at x = 4, between the two points below.
    EXPECT_NEAR(collider->WorldCenter().x, 3.0f, 1e-5f);
    EXPECT_TRUE(collider->OverlapPoint({3.99f, 0.0f}));  // radius 0.5 x largest scale 2
    EXPECT_FALSE(collider->OverlapPoint({4.01f, 0.0f}));
}

TEST_F(CircleCollider2DTest, RadiusChangeRebuildsTheShape) {
    auto* collider = MakeCircle("c", {}, 0.5f, Dynamic(3.0f))->GetComponent<CircleCollider2D>();
    // The area grows sixteenfold from radius 0.5 to 2, so a mass worked out from an unchanged
    // density would no longer be 3.
    collider->SetRadius(2.0f);
    EXPECT_TRUE(collider->OverlapPoint({1.9f, 0.0f}));
    // The body still weighs its set mass with the bigger shape.
    EXPECT_NEAR(collider->GetNode().GetComponent<RigidBody2D>()->Body()->GetMass(), 3.0f, 1e-4f);
}

TEST_F(CircleCollider2DTest, NotInTheWorldOverlapsNothing) {
    Node* node = MakeCircle("c", {}, 1.0f);
    auto* collider = node->GetComponent<Collider2D>();
    // Deactivating the node takes the fixture away but leaves the component, so queries on it must
    // still work and answer false, even at the disc's own centre.
    node->SetActive(false);
    EXPECT_FALSE(collider->HasFixture());
    EXPECT_FALSE(collider->OverlapPoint({0.0f, 0.0f}));
}

TEST_F(CircleCollider2DTest, TriggerFlagCanBeSwitched) {
    auto* collider = MakeCircle("c", {}, 1.0f, Dynamic())->GetComponent<Collider2D>();
    // The flag is switched after the collider is already in the world, so the change has to reach
    // the existing shape.
    collider->SetTrigger(true);
    EXPECT_TRUE(collider->IsTrigger());
    // The centres are 0.5 apart while the radii add up to 1.5, so two solid bodies would be pushed
    // apart along x. Only x is compared, which leaves any fall along y out of the result.
    Node* other = MakeCircle("other", {0.5f, 0.0f}, 0.5f, Dynamic());
    World().Step(DT);
    EXPECT_NEAR(other->Position().x, 0.5f, 1e-5f);  // a trigger never pushes
}
