/*
 * Checks the wander vector of an agent: a direction kept until its timer runs out, wobbled by
 * jitter, turned homewards outside the wander radius and scaled by the strength. Direction and
 * timer are kept between frames in agentWanderData, by the agent's instance id. Most tests write a
 * known entry there through DataOf, run a frame with Wander and compare the move or the entry
 * afterwards. SetUp turns jitter off, so the expected vectors are exact unless a test turns it on
 * again.
 */
#include "FlockTestScene.h"

#include "game/systems/battle/flocking/WanderingBehavior.h"

using namespace ringfort;
using ringfort::testing::FlockTestScene;

namespace {

class WanderingBehaviorTest : public FlockTestScene {
protected:
    void SetUp() override {
        FlockTestScene::SetUp();
        flock = &MakeFlock();
        wandering.jitterAmount = 0.0f;
    }

    /// One frame of DT, then the wander vector of agent.
    Vec2 Wander(FlockAgent& agent) {
        // The tick has to come first, because CalculateMove takes this frame's time off the
        // agent's timer.
        engine.Tick(DT);
        return wandering.CalculateMove(agent, {}, *flock);
    }

    // Indexing adds an entry when the agent has none, which lets a test set direction and timer
    // before the first move.
    WanderData& DataOf(const FlockAgent& agent) { return wandering.agentWanderData[agent.InstanceId()]; }

    FlockController* flock = nullptr;
    WanderingBehavior wandering;
};

// Past the radius the move is blended with a pull towards the origin, in full from 1.5 radii on.
// At distance 5 the share is (5 - 4) / 2 = 0.5, so half of (0, 0.5) and half of (-0.5, 0) give
// (-0.25, 0.25). The blend is not scaled back up to the strength, so it is weaker than either
// part.
struct HomewardCase {
    const char* Name;
    Vec2 Position;
    Vec2 Expected;  // wandering north at strength 0.5, maxWanderRadius 4
};

class HomewardTest : public WanderingBehaviorTest, public ::testing::WithParamInterface<HomewardCase> {};

}  // namespace

TEST_F(WanderingBehaviorTest, FirstUseDrawsADirectionAndATimerWithinTheVariance) {
    FlockAgent& agent = MakeAgent(*flock, {});
    Vec2 move = Wander(agent);

    // Has to be checked before DataOf is called, which would itself add a missing entry.
    ASSERT_TRUE(wandering.agentWanderData.contains(agent.InstanceId()));
    const WanderData& data = DataOf(agent);
    EXPECT_NEAR(data.currentDirection.Magnitude(), 1.0f, TOLERANCE);
    // Default interval 2 ± 50 %, less the frame just run.
    EXPECT_GE(data.timeUntilDirectionChange, 1.0f - DT - TOLERANCE);
    EXPECT_LE(data.timeUntilDirectionChange, 3.0f - DT + TOLERANCE);
    EXPECT_VEC2_NEAR(move, data.currentDirection * wandering.wanderStrength, TOLERANCE);
}

TEST_F(WanderingBehaviorTest, TheTimerRunsOnRealFrameTimeAndKeepsTheDirectionUntilItExpires) {
    FlockAgent& agent = MakeAgent(*flock, {});
    // A frame lasts 0.1 s, so two of them take the timer from 0.25 to 0.15 and 0.05, and it has
    // not yet run out.
    DataOf(agent) = {{0.0f, -1.0f}, 0.25f};

    EXPECT_VEC2_NEAR(Wander(agent), Vec2(0.0f, -0.5f), TOLERANCE);
    EXPECT_NEAR(DataOf(agent).timeUntilDirectionChange, 0.15f, TOLERANCE);
    EXPECT_VEC2_NEAR(Wander(agent), Vec2(0.0f, -0.5f), TOLERANCE);
    EXPECT_NEAR(DataOf(agent).timeUntilDirectionChange, 0.05f, TOLERANCE);
}

TEST_F(WanderingBehaviorTest, AnExpiredTimerDrawsANewDirectionAndTimer) {
    FlockAgent& agent = MakeAgent(*flock, {});
    wandering.directionChangeInterval = 10.0f;
    wandering.intervalVariance = 0.1f;
    DataOf(agent) = {{0.0f, -1.0f}, DT};  // runs out exactly this frame

    Vec2 move = Wander(agent);

    const WanderData& data = DataOf(agent);
    // 10 ± 10 % gives 9 to 11. A timer drawn on expiry is not shortened by the current frame,
    // unlike the one drawn on first use.
    EXPECT_GE(data.timeUntilDirectionChange, 9.0f);
    EXPECT_LE(data.timeUntilDirectionChange, 11.0f);
    EXPECT_NEAR(data.currentDirection.Magnitude(), 1.0f, TOLERANCE);
    EXPECT_NE(data.currentDirection, Vec2(0.0f, -1.0f));
    EXPECT_VEC2_NEAR(move, data.currentDirection * 0.5f, TOLERANCE);
}

TEST_F(WanderingBehaviorTest, JitterWobblesButKeepsTheStrength) {
    FlockAgent& agent = MakeAgent(*flock, {});
    wandering.jitterAmount = 0.5f;
    // The timer far outlasts the 20 frames, so any change of direction comes from jitter alone.
    DataOf(agent) = {{1.0f, 0.0f}, 100.0f};
    for (int frame = 0; frame < 20; ++frame) {
        Vec2 move = Wander(agent);
        EXPECT_NEAR(move.Magnitude(), 0.5f, TOLERANCE);
        EXPECT_GT(move.x, 0.0f) << "a wobble of 0.5 cannot turn a unit direction past 30 degrees";
        // At 30 degrees the sideways part is 0.5 × sin 30° = 0.25, with a little slack. The limit
        // holds in every frame, so the wobble must not build up in the stored direction.
        EXPECT_LT(std::abs(move.y), 0.26f);
    }
}

TEST_F(WanderingBehaviorTest, EachAgentWandersOnItsOwnAndIsNeverForgotten) {
    FlockAgent& first = MakeAgent(*flock, {});
    FlockAgent& second = MakeAgent(*flock, {});
    DataOf(first) = {{1.0f, 0.0f}, 5.0f};
    DataOf(second) = {{0.0f, 1.0f}, 5.0f};
    // Joining and leaving the flock must not clear the agent's entry: it still heads east
    // afterwards.
    flock->AddAgent(first);
    flock->RemoveAgent(first);
    EXPECT_VEC2_NEAR(Wander(first), Vec2(0.5f, 0.0f), TOLERANCE);
    // Called directly rather than through Wander, so both agents move within the same frame.
    EXPECT_VEC2_NEAR(wandering.CalculateMove(second, {}, *flock), Vec2(0.0f, 0.5f), TOLERANCE);
    EXPECT_EQ(wandering.agentWanderData.size(), 2u);
}

TEST_P(HomewardTest, StrayingAgentsTurnHomeOverHalfARadius) {
    FlockAgent& agent = MakeAgent(*flock, GetParam().Position);
    // Heading north with a timer that cannot run out here, so the position alone decides how the
    // move differs from (0, 0.5).
    DataOf(agent) = {{0.0f, 1.0f}, 100.0f};
    EXPECT_VEC2_NEAR(Wander(agent), GetParam().Expected, TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(Distances, HomewardTest,
                         ::testing::Values(HomewardCase{"Inside", {3.0f, 0.0f}, {0.0f, 0.5f}},
                                           HomewardCase{"AtLimit", {0.0f, -4.0f}, {0.0f, 0.5f}},
                                           HomewardCase{"HalfWay", {5.0f, 0.0f}, {-0.25f, 0.25f}},
                                           HomewardCase{"QuarterWay", {-4.5f, 0.0f}, {0.125f, 0.375f}},
                                           HomewardCase{"AtOneAndAHalf", {6.0f, 0.0f}, {-0.5f, 0.0f}},
                                           HomewardCase{"FarOut", {-30.0f, 0.0f}, {0.5f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.Name); });
