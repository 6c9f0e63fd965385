/*
 * Checks the layer collision matrix through its static functions: which pairs of layers touch, the
 * mask and bit derived for a layer, and the revision counter. The matrix goes with the engine
 * living on the current thread, so each test has an Engine before its first call, from the fixture
 * or as a local. No physics world is involved.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <thread>

using namespace ringfort;

namespace {

// Each test's engine brings a fresh matrix.
class PhysicsLayersTest : public ::testing::Test {
protected:
    Engine engine{1};
};

}  // namespace

TEST_F(PhysicsLayersTest, EveryLayerTouchesEveryLayerAtFirst) {
    for (int a = 0; a < PhysicsLayers::LAYER_COUNT; ++a) {
        EXPECT_EQ(PhysicsLayers::CollisionMask(a), PhysicsLayers::ALL_LAYERS);
        // The partner mirrors a, so 0 pairs with 31 and 15 with 16; both ends of the range are
        // reached without a nested loop.
        EXPECT_TRUE(PhysicsLayers::GetCollision(a, PhysicsLayers::LAYER_COUNT - 1 - a));
    }
}

TEST_F(PhysicsLayersTest, IgnoringIsSymmetricAndReversible) {
    PhysicsLayers::IgnoreLayerCollision(2, 30);
    EXPECT_FALSE(PhysicsLayers::GetCollision(2, 30));
    EXPECT_FALSE(PhysicsLayers::GetCollision(30, 2));
    EXPECT_TRUE(PhysicsLayers::GetCollision(2, 29));
    // One ignored pair clears one bit in each of two masks: layer 2 loses bit 30 and layer 30
    // loses bit 2.
    EXPECT_EQ(PhysicsLayers::CollisionMask(2), ~(1u << 30));
    EXPECT_EQ(PhysicsLayers::CollisionMask(30), ~(1u << 2));
    PhysicsLayers::IgnoreLayerCollision(30, 2, false);
    EXPECT_TRUE(PhysicsLayers::GetCollision(2, 30));
}

TEST_F(PhysicsLayersTest, ALayerCanIgnoreItself) {
    PhysicsLayers::SetCollision(7, 7, false);
    EXPECT_FALSE(PhysicsLayers::GetCollision(7, 7));
    EXPECT_EQ(PhysicsLayers::CollisionMask(7), ~(1u << 7));
}

TEST_F(PhysicsLayersTest, RevisionMovesOnlyOnRealChanges) {
    std::uint64_t start = PhysicsLayers::Revision();
    PhysicsLayers::SetCollision(1, 2, true);  // already so
    EXPECT_EQ(PhysicsLayers::Revision(), start);
    PhysicsLayers::SetCollision(1, 2, false);
    EXPECT_EQ(PhysicsLayers::Revision(), start + 1);
    // The pair has no order, so (2, 1) is already off and the counter stays where it was.
    PhysicsLayers::SetCollision(2, 1, false);
    EXPECT_EQ(PhysicsLayers::Revision(), start + 1);
}

TEST_F(PhysicsLayersTest, LayersOutOfRangeTouchNothingAndChangeNothing) {
    std::uint64_t start = PhysicsLayers::Revision();
    PhysicsLayers::SetCollision(-1, 3, false);
    // One bad index is enough to drop the call, whether it is the first or the second; 32 is one
    // past the last layer.
    PhysicsLayers::SetCollision(3, 32, false);
    EXPECT_EQ(PhysicsLayers::Revision(), start);
    EXPECT_FALSE(PhysicsLayers::GetCollision(-1, 3));
    EXPECT_EQ(PhysicsLayers::CollisionMask(32), 0u);
    EXPECT_EQ(PhysicsLayers::LayerBit(32), 0u);
    EXPECT_EQ(PhysicsLayers::LayerBit(31), 0x80000000u);
}

TEST(PhysicsLayersPerEngineTest, ANewEngineStartsWithEveryLayerTouching) {
    {
        Engine first(1);
        PhysicsLayers::IgnoreLayerCollision(4, 9);
        ASSERT_FALSE(PhysicsLayers::GetCollision(4, 9));
    }
    // The first engine ended with the inner scope, so the ignored pair must have gone with it.
    Engine second(1);
    EXPECT_TRUE(PhysicsLayers::GetCollision(4, 9));
    EXPECT_EQ(PhysicsLayers::CollisionMask(4), PhysicsLayers::ALL_LAYERS);
}

TEST(PhysicsLayersPerEngineTest, AnEngineOnAnotherThreadKeepsItsOwnMatrix) {
    Engine here(1);
    PhysicsLayers::IgnoreLayerCollision(3, 5);
    std::uint32_t maskThere = 0;
    bool threeTouchesFiveThere = false;
    std::thread other([&] {
        Engine there(1);
        PhysicsLayers::IgnoreLayerCollision(6, 6);
        threeTouchesFiveThere = PhysicsLayers::GetCollision(3, 5);
        maskThere = PhysicsLayers::CollisionMask(6);
    });
    // The join must come before the checks, since the other thread writes both locals without a
    // lock.
    other.join();
    EXPECT_TRUE(threeTouchesFiveThere);
    EXPECT_EQ(maskThere, ~(1u << 6));
    EXPECT_FALSE(PhysicsLayers::GetCollision(3, 5));
    EXPECT_TRUE(PhysicsLayers::GetCollision(6, 6));
}
