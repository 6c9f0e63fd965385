/*
 * Checks tweens that drive a node's position, scale and rotation in world or local space. The
 * fixture places the node under an offset, scaled parent so that the two spaces give different
 * numbers. Each tween is created, then moved on by engine ticks, and reads its start value when it
 * begins to play rather than when it is created.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

class NodeTweensTest : public ::testing::Test {
protected:
    NodeTweensTest() {
        parent = engine.Scenes().PersistentScene().CreateNode("parent");
        // World x is 10 + 2 * local x, so mixing up world and local values shows at once.
        parent->SetLocalPosition({10.0f, 0.0f});
        parent->SetLocalScale({2.0f, 2.0f});
        node = parent->CreateChild("node");
    }

    Engine engine{1};
    Node* parent = nullptr;
    Node* node = nullptr;
};

void ExpectVec(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(NodeTweensTest, MoveTweensTheWorldPositionAndMoveLocalTheLocalOne) {
    // The node starts at world (10, 0), so halfway to (20, 4) is (15, 2). At the end local is ((20
    // - 10) / 2, 4 / 2) = (5, 2).
    NodeTweens::Move(*node, {20.0f, 4.0f}, 1.0f)->SetEase(Ease::Linear);
    engine.Tick(0.5f);
    ExpectVec(node->Position(), {15.0f, 2.0f});
    engine.Tick(0.5f);
    ExpectVec(node->Position(), {20.0f, 4.0f});
    ExpectVec(node->LocalPosition(), {5.0f, 2.0f});  // through the parent's offset and scale

    NodeTweens::MoveLocal(*node, {0.0f, 0.0f}, 1.0f)->SetEase(Ease::Linear);
    engine.Tick(0.5f);
    ExpectVec(node->LocalPosition(), {2.5f, 1.0f});
}

TEST_F(NodeTweensTest, StartValuesAreReadWhenTheTweenStartsPlaying) {
    node->SetLocalPosition({1.0f, 1.0f});
    NodeTweens::MoveLocalY(*node, 5.0f, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f);
    NodeTweens::Scale(*node, 3.0f, 1.0f)->SetEase(Ease::Linear);
    node->SetLocalScale({2.0f, 1.0f});  // before the first frame: the scale starts from here
    engine.Tick(0.25f);
    node->SetLocalPosition({4.0f, 3.0f});  // during the delay: the move starts from here
    engine.Tick(0.25f);
    // The delay ends at 0.5 s, so this tick plays half of the move while the scale reaches its
    // full 1 s.
    engine.Tick(0.5f);
    ExpectVec(node->LocalPosition(), {4.0f, 4.0f});  // y halfway from 3 to 5, x left alone
    ExpectVec(node->LocalScale(), {3.0f, 3.0f});
}

TEST_F(NodeTweensTest, RotateTurnsThroughThePlainDifferenceOfTheAngles) {
    parent->SetLocalRotation(30.0f);
    Node* sibling = parent->CreateChild("sibling");
    // World rotation starts at the parent's 30 and covers 360 degrees; taking the shortest way
    // would not turn the node at all.
    NodeTweens::Rotate(*node, 390.0f, 1.0f)->SetEase(Ease::Linear);
    NodeTweens::RotateLocal(*sibling, -90.0f, 2.0f)->SetEase(Ease::Linear);
    engine.Tick(0.5f);
    EXPECT_NEAR(node->Rotation(), 210.0f, 1e-3f);  // from 30 towards 390, a full turn on the way
    EXPECT_NEAR(node->LocalRotation(), 180.0f, 1e-3f);
    EXPECT_NEAR(sibling->LocalRotation(), -22.5f, 1e-4f);
    EXPECT_NEAR(sibling->Rotation(), 7.5f, 1e-4f);
}

TEST_F(NodeTweensTest, TweensAreOwnedByTheirNode) {
    TweenPtr move = NodeTweens::Move(*node, {1.0f, 1.0f}, 1.0f);
    TweenPtr scale = NodeTweens::Scale(*parent, Vec2{2.0f, 3.0f}, 1.0f);
    EXPECT_EQ(move->Owner(), node);
    EXPECT_EQ(scale->Owner(), parent);
    engine.Tick(0.25f);
    parent->Destroy();  // takes the child with it
    // The tweens are checked after one more tick, in which the runner can drop those whose node is
    // gone.
    engine.Tick(0.25f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(scale->IsActive());
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 0u);
}

}  // namespace
