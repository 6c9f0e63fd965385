/*
 * Checks what an agent takes from its flock when made and how one Move call shifts and turns it.
 * The fixture supplies a flock, and MakeAgent ties agents to it without adding them to its list,
 * so a tick leaves them alone and a test calls Move itself. Displacement is velocity times game
 * speed times frame time.
 */
#include "FlockTestScene.h"

#include "game/systems/economy/EconomyController.h"

using namespace ringfort;
using ringfort::testing::FlockTestScene;

namespace {

class FlockAgentTest : public FlockTestScene {
protected:
    void SetUp() override {
        FlockTestScene::SetUp();
        flock = &MakeFlock();
    }
    FlockController* flock = nullptr;
};

struct MoveCase {
    const char* Name;
    Vec2 Velocity;
    float GameSpeed;
    Vec2 Displacement;  // over one frame of DT
};

class FlockAgentMoveTest : public FlockAgentTest, public ::testing::WithParamInterface<MoveCase> {};

}  // namespace

TEST_F(FlockAgentTest, InitializeJoinsTheFlockOnTheNeighbourLayer) {
    FlockAgent& agent = MakeAgent(*flock, {}, 0.0f, 1.75f);
    EXPECT_EQ(agent.AgentFlockController(), flock);
    EXPECT_EQ(agent.MoveSpeed, 1.75f);
    EXPECT_EQ(agent.GetNode().Layer(), FlockAgent::NEIGHBOR_LAYER);
    EXPECT_EQ(FlockAgent::NEIGHBOR_LAYER_MASK, 512u);
    EXPECT_EQ(agent.AgentCollider(), agent.GetNode().GetComponent<Collider2D>());
    EXPECT_TRUE(flock->Agents().empty()) << "the spawner adds the agent itself";
}

// Wandering state is kept in a map under this id, so two agents sharing one would share a heading.
TEST_F(FlockAgentTest, AgentsHaveDistinctIdentities) {
    FlockAgent& first = MakeAgent(*flock, {});
    FlockAgent& second = MakeAgent(*flock, {});
    EXPECT_NE(first.InstanceId(), second.InstanceId());
}

TEST_P(FlockAgentMoveTest, MovesByGameTimeAndFacesTheVelocity) {
    auto* economy = GetScene().CreateNode("Economy")->AddComponent<ringfort::EconomyController>();
    economy->GameSpeed = GetParam().GameSpeed;
    FlockAgent& agent = MakeAgent(*flock, {1.0f, -1.0f}, 0.0f);
    agent.SetEconomyController(economy);
    // Gives the engine a frame of DT for Move to scale by; the agent itself doesn't move yet.
    engine.Tick(DT);

    agent.Move(GetParam().Velocity);

    EXPECT_VEC2_NEAR(agent.GetNode().Position(), Vec2(1.0f, -1.0f) + GetParam().Displacement, TOLERANCE);
    EXPECT_VEC2_NEAR(agent.GetNode().Up(), GetParam().Velocity.Normalized(), TOLERANCE);
}

// DT is 0.1 here: 3 up at double speed gives 3 * 2 * 0.1 = 0.6, and 4 west at half speed gives 4 *
// 0.5 * 0.1 = 0.2.
INSTANTIATE_TEST_SUITE_P(Moves, FlockAgentMoveTest,
                         ::testing::Values(MoveCase{"East", {2.0f, 0.0f}, 1.0f, {0.2f, 0.0f}},
                                           MoveCase{"SouthWest", {-1.0f, -1.0f}, 1.0f, {-0.1f, -0.1f}},
                                           MoveCase{"DoubleSpeed", {0.0f, 3.0f}, 2.0f, {0.0f, 0.6f}},
                                           MoveCase{"HalfSpeed", {-4.0f, 0.0f}, 0.5f, {-0.2f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A zero velocity has no direction to face, so the rotation must stay at 30.
TEST_F(FlockAgentTest, AStandstillKeepsTheFacing) {
    FlockAgent& agent = MakeAgent(*flock, {}, 30.0f);
    engine.Tick(DT);
    agent.Move({});
    EXPECT_FLOAT_EQ(agent.GetNode().Rotation(), 30.0f);
    EXPECT_EQ(agent.GetNode().Position(), Vec2{});
}
