/*
 * Checks the overlap and ray queries of the physics world against circles placed by hand. Overlap
 * results are compared as node names, so a test states both which colliders are found and in what
 * order. Queries see new colliders without a step; a step comes first only in the test that moves
 * a node.
 */
#include "PhysicsTestScene.h"

using namespace ringfort;
using ringfort::testing::PhysicsTestScene;

namespace {

class PhysicsWorldQueryTest : public PhysicsTestScene {
protected:
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (Collider2D* c : colliders) names.push_back(c->GetNode().Name());
        return names;
    }
};

struct MaskCase {
    const char* Name;
    // Bit n selects layer n, so 1u << 9 finds the circles made on layer 9.
    std::uint32_t Mask;
    std::vector<std::string> Expected;
};

class OverlapMaskTest : public PhysicsWorldQueryTest, public ::testing::WithParamInterface<MaskCase> {};

}  // namespace

TEST_P(OverlapMaskTest, OnlyMaskedLayersAreFoundInCreationOrder) {
    MakeCircle("unit", {0.5f, 0.0f}, 0.2f, {}, false, 9);
    MakeCircle("enemy", {-0.5f, 0.0f}, 0.2f, Dynamic(), false, 8);
    MakeCircle("shot", {0.0f, 0.5f}, 0.1f, Dynamic(), true, 10);
    MakeCircle("unit2", {0.0f, -0.5f}, 0.2f, Kinematic(), false, 9);
    // Spans x from 4.8 to 5.2, outside the query radius of 1, so it stays out of the results even
    // when the mask includes layer 9.
    MakeCircle("far", {5.0f, 0.0f}, 0.2f, {}, false, 9);
    EXPECT_EQ(Names(World().OverlapCircle({0.0f, 0.0f}, 1.0f, GetParam().Mask)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, OverlapMaskTest,
    ::testing::Values(MaskCase{"All", PhysicsLayers::ALL_LAYERS, {"unit", "enemy", "shot", "unit2"}},
                      MaskCase{"TenthLayer", 1u << 9, {"unit", "unit2"}}, MaskCase{"TriggersToo", 1u << 10, {"shot"}},
                      MaskCase{"TwoLayers", (1u << 8) | (1u << 10), {"enemy", "shot"}}, MaskCase{"NoLayer", 0u, {}},
                      MaskCase{"UnusedLayer", 1u << 3, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PhysicsWorldQueryTest, OrderIsByCreationNotByPlace) {
    Node* first = MakeCircle("first", {0.9f, 0.0f}, 0.2f, Dynamic());
    MakeCircle("second", {0.0f, 0.0f}, 0.2f, Dynamic());
    MakeCircle("third", {-0.9f, 0.0f}, 0.2f, Dynamic());
    first->SetActive(false);
    first->SetActive(true);  // a reused object keeps its place in the order
    // The move from 0.9 to -0.5 puts it between third and second, so an order taken from positions
    // would differ from the expected one.
    first->SetPosition({-0.5f, 0.0f});
    World().Step(DT);
    EXPECT_EQ(Names(World().OverlapCircle({0.0f, 0.0f}, 1.0f)), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PhysicsWorldQueryTest, InactiveCollidersAreNotFound) {
    MakeCircle("on", {0.0f, 0.0f}, 0.2f, Dynamic());
    MakeCircle("off", {0.1f, 0.0f}, 0.2f, Dynamic())->SetActive(false);
    MakeCircle("offStatic", {-0.1f, 0.0f}, 0.2f)->SetActive(false);
    EXPECT_EQ(Names(World().OverlapCircle({0.0f, 0.0f}, 1.0f)), (std::vector<std::string>{"on"}));
}

TEST_F(PhysicsWorldQueryTest, FillingVariantClearsAndReusesTheCallersVector) {
    for (int i = 0; i < 8; ++i) MakeCircle("c" + std::to_string(i), {0.1f * i, 0.0f}, 0.05f, Dynamic());
    std::vector<Collider2D*> results(3, nullptr);  // stale content is dropped
    EXPECT_EQ(World().OverlapCircle({0.0f, 0.0f}, 2.0f, PhysicsLayers::ALL_LAYERS, results), 8u);
    EXPECT_EQ(results, World().OverlapCircle({0.0f, 0.0f}, 2.0f));
    const Collider2D* const* storage = results.data();
    // Radius 0.12 reaches c1, whose edge starts at 0.1 - 0.05 = 0.05, but not c2, whose edge
    // starts at 0.2 - 0.05 = 0.15.
    EXPECT_EQ(World().OverlapCircle({0.0f, 0.0f}, 0.12f, PhysicsLayers::ALL_LAYERS, results), 2u);
    EXPECT_EQ(results.data(), storage);  // no new allocation for fewer results
    EXPECT_EQ(Names(results), (std::vector<std::string>{"c0", "c1"}));
}

TEST_F(PhysicsWorldQueryTest, RaycastFindsTheNearestMaskedCollider) {
    MakeCircle("near", {2.0f, 0.0f}, 0.5f, {}, false, 4);
    MakeCircle("far", {5.0f, 0.0f}, 0.5f, {}, false, 5);
    MakeCircle("aside", {3.0f, 2.0f}, 0.5f, {}, false, 5);
    RaycastHit2D hit;
    ASSERT_TRUE(World().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, PhysicsLayers::ALL_LAYERS, hit));
    EXPECT_EQ(hit.Collider->GetNode().Name(), "near");
    // The surface facing the ray lies at 2.0 - 0.5 = 1.5, and its normal points back towards the
    // origin, hence -1 in x.
    EXPECT_NEAR(hit.Distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.Point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-4f);
    // A direction of length 3 is accepted, and the mask lets the ray pass through the nearer
    // circle on layer 4.
    ASSERT_TRUE(World().Raycast({0.0f, 0.0f}, {3.0f, 0.0f}, 10.0f, 1u << 5, hit));
    EXPECT_EQ(hit.Collider->GetNode().Name(), "far");
    // The surface of "far" starts at 5.0 - 0.5 = 4.5, beyond the limit of 4.0. The miss must also
    // clear the collider left in hit by the previous call.
    EXPECT_FALSE(World().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 4.0f, 1u << 5, hit));
    EXPECT_EQ(hit.Collider, nullptr);
    // A zero vector names no direction, so the cast reports a miss.
    EXPECT_FALSE(World().Raycast({0.0f, 0.0f}, {0.0f, 0.0f}, 4.0f, PhysicsLayers::ALL_LAYERS, hit));
}
