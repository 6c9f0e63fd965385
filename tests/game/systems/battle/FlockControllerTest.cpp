/*
 * Drives a flock through single frames and checks how each agent travels: steering comes from the
 * behaviour, or from the wandering fallback when that is weak, is blended with the previous move
 * and is followed at the agent's own speed. FixedBehavior answers with whatever Move holds, so a
 * test picks the steering. Agents take part only after AddAgent, and physics has to be synced
 * before colliders are looked up as neighbours. Joining, leaving, pausing and configuring are
 * covered too.
 */
#include "FlockTestScene.h"

#include "game/systems/battle/GameController.h"
#include "game/systems/battle/flocking/AlignmentBehavior.h"
#include "game/systems/battle/flocking/CompositeBehavior.h"
#include "game/systems/battle/flocking/WanderingBehavior.h"

#include <cmath>
#include <memory>

using namespace ringfort;
using ringfort::testing::FixedBehavior;
using ringfort::testing::FlockTestScene;

namespace {

constexpr float SPEED = 2.0f;

class FlockControllerTest : public FlockTestScene {
protected:
    void SetUp() override {
        FlockTestScene::SetUp();
        flock = &MakeFlock();
        // The fixture keeps its own shared pointer, so a test can change Move or read Calls after
        // the flock has the behaviour.
        steering = std::make_shared<FixedBehavior>(Vec2{1.0f, 0.0f});
        flock->SetBehavior(steering);
    }

    /// An agent at the origin that has just moved one frame east at SPEED.
    FlockAgent& EastboundAgent() {
        FlockAgent& agent = MakeAgent(*flock, {}, 0.0f, SPEED);
        flock->AddAgent(agent);
        // AddAgent gives a random heading. With smoothing at 0 none of it survives the tick, which
        // leaves the previous move at (SPEED, 0).
        flock->MovementSmoothing = 0.0f;
        steering->Move = {1.0f, 0.0f};
        engine.Tick(DT);
        return agent;
    }

    std::shared_ptr<WanderingBehavior> StraightWandering() {
        auto wandering = std::make_shared<WanderingBehavior>();
        // Without jitter the move follows currentDirection, so a test can compare the two.
        wandering->jitterAmount = 0.0f;
        flock->WanderingBehavior = wandering;
        return wandering;
    }

    FlockController* flock = nullptr;
    std::shared_ptr<FixedBehavior> steering;
};

struct SmoothingCase {
    const char* Name;
    float Smoothing;
    Vec2 Heading;  // east before, steered north now
};

class SmoothingTest : public FlockControllerTest, public ::testing::WithParamInterface<SmoothingCase> {};

}  // namespace

// After one frame east the agent is steered north; the new heading is smoothing times east plus
// the rest times north, normalised. Position and facing must both follow it.
TEST_P(SmoothingTest, HeadingBlendsPreviousAndDesiredAtFullSpeed) {
    FlockAgent& agent = EastboundAgent();
    Vec2 start = agent.GetNode().Position();
    flock->MovementSmoothing = GetParam().Smoothing;
    // Five units long, yet only the direction may count: the blend weighs it as a unit vector and
    // the speed stays SPEED.
    steering->Move = {0.0f, 5.0f};

    engine.Tick(DT);

    Vec2 heading = GetParam().Heading;
    EXPECT_VEC2_NEAR(*flock->PreviousMove(agent), heading * SPEED, TOLERANCE);
    EXPECT_VEC2_NEAR(agent.GetNode().Position(), start + heading * (SPEED * DT), TOLERANCE);
    EXPECT_VEC2_NEAR(agent.GetNode().Up(), heading, TOLERANCE);
}

// At 0.7 the blend is (0.7, 0.3), about (0.92, 0.39) once normalised. Unclamped, 1.5 would give
// (1.5, -0.5) and swing the agent south, and -0.5 would give (-0.5, 1.5) and swing it west.
INSTANTIATE_TEST_SUITE_P(Smoothing, SmoothingTest,
                         ::testing::Values(SmoothingCase{"None", 0.0f, {0.0f, 1.0f}},
                                           SmoothingCase{"Default", 0.7f, Vec2{0.7f, 0.3f}.Normalized()},
                                           SmoothingCase{"Half", 0.5f, Vec2{1.0f, 1.0f}.Normalized()},
                                           SmoothingCase{"Full", 1.0f, {1.0f, 0.0f}},
                                           SmoothingCase{"AboveOneIsClamped", 1.5f, {1.0f, 0.0f}},
                                           SmoothingCase{"BelowZeroIsClamped", -0.5f, {0.0f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FlockControllerTest, ZeroSteeringKeepsThePreviousDirection) {
    FlockAgent& agent = EastboundAgent();
    flock->MovementSmoothing = 0.7f;
    // No steering must not slow the agent: it covers two full frames of SPEED * DT, not 0.7 of the
    // second one.
    steering->Move = {};
    engine.Tick(DT);
    EXPECT_VEC2_NEAR(*flock->PreviousMove(agent), Vec2(SPEED, 0.0f), TOLERANCE);
    EXPECT_VEC2_NEAR(agent.GetNode().Position(), Vec2(2.0f * SPEED * DT, 0.0f), TOLERANCE);
}

TEST_F(FlockControllerTest, WithoutBehaviorAgentsCoastOnTheirHeading) {
    FlockAgent& agent = EastboundAgent();
    flock->MovementSmoothing = 0.7f;
    // A null behaviour is allowed. No wandering fallback is set in this fixture either, so the
    // previous move is all that is left to follow.
    flock->SetBehavior(std::shared_ptr<FlockBehavior>());
    engine.Tick(DT);
    EXPECT_VEC2_NEAR(*flock->PreviousMove(agent), Vec2(SPEED, 0.0f), TOLERANCE);
}

struct FallbackCase {
    const char* Name;
    Vec2 Steering;
    bool Wanders;
};

class WanderingFallbackTest : public FlockControllerTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(WanderingFallbackTest, WeakSteeringHandsOverToWandering) {
    auto wandering = StraightWandering();
    FlockAgent& agent = MakeAgent(*flock, {}, 0.0f, SPEED);
    flock->AddAgent(agent);
    flock->MovementSmoothing = 0.0f;
    steering->Move = GetParam().Steering;

    engine.Tick(DT);

    // Looked up with contains first, because operator[] would add an entry. An entry means
    // wandering has steered this agent.
    ASSERT_EQ(wandering->agentWanderData.contains(agent.InstanceId()), GetParam().Wanders);
    Vec2 expected = GetParam().Wanders ? wandering->agentWanderData[agent.InstanceId()].currentDirection
                                       : GetParam().Steering.Normalized();
    EXPECT_VEC2_NEAR(*flock->PreviousMove(agent), expected * SPEED, TOLERANCE);
}

// Strength is judged by length, not per axis: 0.4 * 0.4 * 2 = 0.32 wanders while 0.58 * 0.58 =
// 0.3364 steers, so the cutoff lies between the two. Strong has length 5 and normalises to (-0.6,
// 0.8).
INSTANTIATE_TEST_SUITE_P(Threshold, WanderingFallbackTest,
                         ::testing::Values(FallbackCase{"Zero", {0.0f, 0.0f}, true},
                                           FallbackCase{"Half", {0.0f, -0.5f}, true},
                                           FallbackCase{"JustBelow", {0.4f, 0.4f}, true},    // 0.32
                                           FallbackCase{"JustAbove", {0.58f, 0.0f}, false},  // 0.3364
                                           FallbackCase{"Strong", {-3.0f, 4.0f}, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Alignment is the only child and no neighbour is around, so the agent's own heading has to count
// as full steering; anything under the cutoff would start the fallback and fill its map.
TEST_F(FlockControllerTest, ALoneAgentAligningAtFullWeightNeverWanders) {
    auto wandering = StraightWandering();
    auto composite = std::make_shared<CompositeBehavior>();
    composite->alignment = std::make_shared<AlignmentBehavior>();
    flock->SetBehavior(composite);
    FlockAgent& agent = MakeAgent(*flock, {}, -90.0f, SPEED);  // facing east
    flock->AddAgent(agent);
    for (int frame = 0; frame < 5; ++frame) {
        engine.Tick(DT);
        SyncPhysics();
    }
    EXPECT_TRUE(wandering->agentWanderData.empty());
    EXPECT_NEAR(flock->PreviousMove(agent)->Magnitude(), SPEED, TOLERANCE);
}

TEST_F(FlockControllerTest, WeakSteeringWithoutFallbackIsStillFollowed) {
    FlockAgent& agent = MakeAgent(*flock, {}, 0.0f, SPEED);
    flock->AddAgent(agent);
    flock->MovementSmoothing = 0.0f;
    // Squared length 0.01, well under the cutoff, but with no WanderingBehavior set it is still
    // followed, at full SPEED rather than 0.1.
    steering->Move = {0.0f, -0.1f};
    engine.Tick(DT);
    EXPECT_VEC2_NEAR(*flock->PreviousMove(agent), Vec2(0.0f, -SPEED), TOLERANCE);
}

TEST_F(FlockControllerTest, JoiningGivesARandomHeadingAtTheAgentsSpeed) {
    FlockAgent& first = MakeAgent(*flock, {}, 0.0f, SPEED, "First");
    FlockAgent& second = MakeAgent(*flock, {0.5f, 0.0f}, 0.0f, 0.5f, "Second");
    EXPECT_FALSE(flock->PreviousMove(first).has_value());
    flock->AddAgent(first);
    flock->AddAgent(second);
    flock->AddAgent(first);  // a second join changes nothing

    ASSERT_EQ(flock->Agents(), (std::vector<FlockAgent*>{&first, &second}));
    EXPECT_NEAR(flock->PreviousMove(first)->Magnitude(), SPEED, TOLERANCE);
    EXPECT_NEAR(flock->PreviousMove(second)->Magnitude(), 0.5f, TOLERANCE);
    EXPECT_NE(*flock->PreviousMove(first) / SPEED, *flock->PreviousMove(second) / 0.5f);
}

TEST_F(FlockControllerTest, AKnownAgentKeepsItsPreviousMoveWhenAddedAgain) {
    FlockAgent& agent = EastboundAgent();
    // A fresh draw here would replace the eastward move, so a repeated join must leave the stored
    // one alone.
    flock->AddAgent(agent);
    EXPECT_VEC2_NEAR(*flock->PreviousMove(agent), Vec2(SPEED, 0.0f), TOLERANCE);
}

TEST_F(FlockControllerTest, ALeavingAgentStopsAndIsForgotten) {
    FlockAgent& agent = EastboundAgent();
    Vec2 position = agent.GetNode().Position();
    flock->RemoveAgent(agent);
    engine.Tick(DT);

    EXPECT_TRUE(flock->Agents().empty());
    // Leaving drops the stored move while the agent itself lives on, so it can still be asked
    // about and rejoin.
    EXPECT_FALSE(flock->PreviousMove(agent).has_value());
    EXPECT_EQ(agent.GetNode().Position(), position);

    flock->AddAgent(agent);  // rejoining draws a fresh heading
    EXPECT_NEAR(flock->PreviousMove(agent)->Magnitude(), SPEED, TOLERANCE);
}

TEST_F(FlockControllerTest, PauseStopsTheFlockUntilPlayingResumes) {
    FlockAgent& agent = EastboundAgent();
    Vec2 position = agent.GetNode().Position();

    GameController::StateChanged.Raise(GameState::Paused);
    engine.Tick(DT);
    EXPECT_TRUE(flock->IsPaused());
    EXPECT_EQ(agent.GetNode().Position(), position);

    // Raised while still paused, so it also shows that EndGame does not resume the flock.
    GameController::StateChanged.Raise(GameState::EndGame);  // the end of a run does not stop flocks
    engine.Tick(DT);
    EXPECT_EQ(agent.GetNode().Position(), position);

    GameController::StateChanged.Raise(GameState::Playing);
    engine.Tick(DT);
    // One frame's travel only; the two paused ticks are not caught up.
    EXPECT_VEC2_NEAR(agent.GetNode().Position(), position + Vec2(SPEED * DT, 0.0f), TOLERANCE);
}

TEST_F(FlockControllerTest, AgentsMoveInJoiningOrderEachFrame) {
    FlockAgent& first = MakeAgent(*flock, {}, 0.0f, SPEED, "First");
    FlockAgent& second = MakeAgent(*flock, {0.0f, 1.0f}, 0.0f, SPEED, "Second");
    flock->AddAgent(first);
    flock->AddAgent(second);
    flock->MovementSmoothing = 0.0f;
    engine.Tick(DT);
    engine.Tick(DT);
    EXPECT_EQ(steering->Calls, 4);
    EXPECT_VEC2_NEAR(first.GetNode().Position(), Vec2(2.0f * SPEED * DT, 0.0f), TOLERANCE);
    EXPECT_VEC2_NEAR(second.GetNode().Position(), Vec2(2.0f * SPEED * DT, 1.0f), TOLERANCE);
}

TEST_F(FlockControllerTest, NeighboursAreOtherCollidersOnTheUnitLayerWithinTheRadius) {
    FlockAgent& agent = MakeAgent(*flock, {}, 0.0f, SPEED, "Self");
    FlockController& otherFlock = MakeFlock("OtherFlock");
    MakeAgent(*flock, {1.0f, 0.0f}, 0.0f, SPEED, "Friend");
    MakeAgent(otherFlock, {0.0f, -1.0f}, 0.0f, SPEED, "Stranger");
    MakeObstacle({0.0f, 1.2f}, FlockAgent::NEIGHBOR_LAYER, "Post");
    // Nearer than the others at about 0.71, but one layer up, so it is left out.
    MakeObstacle({0.5f, 0.5f}, FlockAgent::NEIGHBOR_LAYER + 1, "Enemy");
    MakeAgent(*flock, {3.0f, 0.0f}, 0.0f, SPEED, "Far");
    // Colliders have to be synced before the lookup. None of the agents was added to a flock, so
    // neighbours come from the physics world and not from the member list.
    SyncPhysics();

    EXPECT_EQ(Names(flock->GetNearbyObjects(agent)), (std::vector<std::string>{"Friend", "Stranger", "Post"}));
    flock->NeighborRadius = 0.8f;  // the nearest shapes begin at 0.85
    EXPECT_TRUE(flock->GetNearbyObjects(agent).empty());
}

TEST_F(FlockControllerTest, TheStepHandsTheNeighboursToTheBehavior) {
    FlockAgent& agent = MakeAgent(*flock, {}, 0.0f, SPEED, "Self");
    MakeAgent(*flock, {1.0f, 0.0f}, 0.0f, SPEED, "Friend");
    MakeObstacle({-1.0f, 0.0f}, FlockAgent::NEIGHBOR_LAYER, "Post");
    SyncPhysics();
    flock->AddAgent(agent);
    engine.Tick(DT);
    // Friend and Post, with the agent itself left out. Friend never joined the flock and still
    // counts.
    EXPECT_EQ(steering->LastContextSize, 2u);
}

TEST_F(FlockControllerTest, ConfigureTakesTheTemplateSettings) {
    ringfort::FlockControllerData data;
    data.NeighborRadius = 2.5f;
    data.MovementSmoothing = 0.25f;
    ringfort::FlockBehaviorData wandering;
    wandering.Kind = FlockBehaviorKind::WanderingBehavior;
    wandering.Values["wanderStrength"] = 0.9f;
    data.WanderingBehavior = wandering;

    flock->Configure(data);
    EXPECT_EQ(flock->NeighborRadius, 2.5f);
    EXPECT_EQ(flock->MovementSmoothing, 0.25f);
    ASSERT_NE(flock->WanderingBehavior, nullptr);
    EXPECT_EQ(flock->WanderingBehavior->wanderStrength, 0.9f);

    // Configuring again without a wandering record clears the earlier fallback rather than keeping
    // it.
    data.WanderingBehavior.reset();
    flock->Configure(data);
    EXPECT_EQ(flock->WanderingBehavior, nullptr);
}
