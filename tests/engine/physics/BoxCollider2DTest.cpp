/*
 * Checks box colliders against discs and points, with turned boxes, offsets and size changes. The
 * parameterised test asks each question twice, once of the collider and once of the world, and
 * both must agree. The last two tests build an engine and a physics world of their own instead of
 * using the shared fixture. No test steps the simulation, so shapes must be up to date as soon as
 * they are set.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/BoxCollider2D.h"

using namespace ringfort;
using ringfort::testing::PhysicsTestScene;

namespace {

// Name becomes part of the test's name, so it must be unique within the list and hold only
// letters, digits or underscores.
struct BoxCase {
    const char* Name;
    float Rotation;
    Vec2 QueryAt;
    float QueryRadius;
    bool Expected;
};

// WithParamInterface adds just the parameter; the GoogleTest base class has to come through
// PhysicsTestScene.
class BoxOverlapTest : public PhysicsTestScene, public ::testing::WithParamInterface<BoxCase> {};

}  // namespace

// A 2 x 1 box centred on (1, 1).
TEST_P(BoxOverlapTest, ExactBoxAgainstDisc) {
    const BoxCase& c = GetParam();
    Node* node = GetScene().CreateNode("box");
    node->SetPosition({1.0f, 1.0f});
    node->SetRotation(c.Rotation);
    auto* box = node->AddComponent<BoxCollider2D>(Vec2{2.0f, 1.0f});
    EXPECT_EQ(box->OverlapsCircle(c.QueryAt, c.QueryRadius), c.Expected);
    EXPECT_EQ(World().OverlapCircle(c.QueryAt, c.QueryRadius).size(), c.Expected ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Boundary, BoxOverlapTest,
                         ::testing::Values(BoxCase{"EdgeJustInside", 0.0f, {2.999f, 1.0f}, 1.0f, true},
                                           BoxCase{"EdgeJustOutside", 0.0f, {3.001f, 1.0f}, 1.0f, false},
                                           BoxCase{"TopJustInside", 0.0f, {1.0f, 2.499f}, 1.0f, true},
                                           BoxCase{"TopJustOutside", 0.0f, {1.0f, 2.501f}, 1.0f, false},
                                           // Near a corner the disc misses though its bounding box meets the box.
                                           BoxCase{"CornerMiss", 0.0f, {2.75f, 2.25f}, 1.0f, false},
                                           BoxCase{"CornerHit", 0.0f, {2.65f, 2.15f}, 1.0f, true},
                                           BoxCase{
                                               "TurnedBoxMissesWhereUnturnedHits", 90.0f, {2.999f, 1.0f}, 1.0f, false},
                                           BoxCase{"TurnedBoxReachesUp", 90.0f, {1.0f, 2.999f}, 1.0f, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BoxCollider2D, SizeChangeRebuildsTheShape) {
    Engine engine{1};
    Scene& scene = engine.Scenes().PersistentScene();
    scene.CreateNode("Physics")->AddComponent<PhysicsWorld>();
    Node* node = scene.CreateNode("box");
    auto* box = node->AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f});
    // A width of 1 reaches x 0.5 from the origin; the width of 4 set below reaches 2 and takes in
    // the same point.
    EXPECT_FALSE(box->OverlapPoint({1.5f, 0.0f}));
    box->SetSize({4.0f, 1.0f});
    EXPECT_TRUE(box->OverlapPoint({1.5f, 0.0f}));
    EXPECT_EQ(box->Size(), Vec2(4.0f, 1.0f));
}

TEST(BoxCollider2D, OffsetTurnsWithTheNode) {
    Engine engine{1};
    Scene& scene = engine.Scenes().PersistentScene();
    scene.CreateNode("Physics")->AddComponent<PhysicsWorld>();
    Node* node = scene.CreateNode("box");
    node->SetPosition({2.0f, 0.0f});
    node->SetRotation(90.0f);
    // The offset (1, 0) turns by 90 degrees into (0, 1), so the centre lands at (2, 1) and not at
    // (3, 0), the unturned spot tested last.
    auto* box = node->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f}, Collider2DDef{.Offset = {1.0f, 0.0f}});
    EXPECT_NEAR(box->WorldCenter().x, 2.0f, 1e-5f);
    EXPECT_NEAR(box->WorldCenter().y, 1.0f, 1e-5f);
    EXPECT_TRUE(box->OverlapPoint({2.2f, 1.2f}));
    EXPECT_FALSE(box->OverlapPoint({3.0f, 0.0f}));
}
