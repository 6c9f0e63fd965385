/*
 * Checks how each of four player unit types steers, using the data directory of the source tree
 * rather than hand-made settings. The fixture loads the records, gives one flock the behaviour of
 * the unit type under test, and lets each test place agents and enemies by hand. Most tests ask
 * the behaviour for a single steering vector and judge its strength and direction, while others
 * tick the engine and look at what the flock did.
 */
#include "FlockTestScene.h"

#include "game/systems/battle/SpawnController.h"
#include "game/systems/battle/flocking/CompositeBehavior.h"
#include "game/systems/battle/flocking/FlockBehaviorFactory.h"
#include "game/systems/battle/flocking/WanderingBehavior.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"

#include <algorithm>
#include <cmath>
#include "SourceDir.h"

using namespace ringfort;
using ringfort::testing::FlockTestScene;
using ringfort::testing::StandInCharacter;

// How the shipped steering data makes each player unit type move.

namespace {

class FlockFormationTest : public FlockTestScene, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        FlockTestScene::SetUp();
        std::string error;
        // A fatal assertion here returns from SetUp at once, and gtest then skips the test body,
        // so no test runs with a null unit or flock.
        ASSERT_TRUE(GameDataLoader::Load(std::string(RINGFORT_SOURCE_DIR) + "/data", resources, error)) << error;
        unit = resources.GetUnitData(GetParam());
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(unit->FlockBehavior, nullptr) << "every player unit flocks";
        spawner = GetScene().CreateNode("Spawner")->AddComponent<SpawnController>();
        flock = &MakeFlock();
        // MakeFlock has already applied the template defaults, so this second Configure replaces
        // them with the loaded record.
        flock->Configure(resources.FlockController);
        flock->SetBehavior(unit->FlockBehavior);
        // A flock with the defaults has no wandering fallback, so a non-null one must come from
        // the two calls above.
        ASSERT_NE(flock->WanderingBehavior, nullptr);
    }

    /// A unit of the type under test facing north, in the flock.
    FlockAgent& Field(Vec2 position) {
        FlockAgent& agent = MakeAgent(*flock, position, 0.0f, unit->MoveSpeed);
        auto* character = agent.GetNode().AddComponent<StandInCharacter>();
        character->SetControllers(nullptr, spawner);
        character->AttackDistance = unit->AttackDistance;
        // MakeAgent only ties the agent to its flock, and without this call the flock would not
        // hold it as a member.
        flock->AddAgent(agent);
        return agent;
    }

    StandInCharacter& Enemy(Vec2 position) {
        Node* node = GetScene().CreateNode("Enemy");
        node->SetPosition(position);
        auto* enemy = node->AddComponent<StandInCharacter>();
        // The enemy goes straight into the spawner's list, so it exists without any wave or spawn
        // timing.
        spawner->AwayCharacters.push_back(enemy);
        return *enemy;
    }

    static StandInCharacter& CharacterOf(FlockAgent& agent) {
        return *agent.GetNode().GetComponent<StandInCharacter>();
    }

    // Asks the behaviour directly, so a weak answer is returned as it is and not replaced by
    // wandering.
    Vec2 Steering(FlockAgent& agent) {
        return flock->Behavior->CalculateMove(agent, flock->GetNearbyObjects(agent), *flock);
    }

    /// True when the flock would hand this steering over to its wandering fallback.
    static bool Weak(Vec2 steering) { return steering.SqrMagnitude() < FlockController::WANDER_THRESHOLD_SQR; }

    /// The cosine of the angle between a and b.
    static float Alignment(Vec2 a, Vec2 b) { return Vec2::Dot(a.Normalized(), b.Normalized()); }

    /// Frames of the game's 60 per second (smoothing works per frame, so the rate matters).
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine.Tick(1.0f / 60.0f);
            // Colliders are brought along after each tick, so the next frame's neighbour queries
            // find the units where they now stand.
            SyncPhysics();
        }
    }

    GameResources resources;
    const ringfort::UnitData* unit = nullptr;
    SpawnController* spawner = nullptr;
    FlockController* flock = nullptr;
};

std::string UnitName(const ::testing::TestParamInfo<int>& info) {
    // The unit id is used directly as the index, so the names must stay in the numeric order of
    // the ids.
    const char* names[] = {"Ranger", "Rocket", "Bomber", "Laser"};
    return names[info.param];
}

}  // namespace

TEST_P(FlockFormationTest, AnIdleUnitNearTheBaseWanders) {
    FlockAgent& agent = Field({1.0f, 0.0f});
    EXPECT_TRUE(Weak(Steering(agent)));
    engine.Tick(DT);
    // An entry under this agent's id shows that the tick really reached the wandering fallback.
    EXPECT_TRUE(flock->WanderingBehavior->agentWanderData.contains(agent.InstanceId()));
}

TEST_P(FlockFormationTest, AStrayUnitHeadsBackToTheBase) {
    FlockAgent& agent = Field({0.0f, 5.0f});  // facing away from the base
    Vec2 steering = Steering(agent);
    EXPECT_FALSE(Weak(steering));
    // A cosine above 0.95 keeps the steering within about 18 degrees of due south, the way to the
    // base from (0, 5).
    EXPECT_GT(Alignment(steering, {0.0f, -1.0f}), 0.95f);
}

TEST_P(FlockFormationTest, AReadyUnitChasesItsTargetEvenInsideTheThreatCircle) {
    FlockAgent& agent = Field({1.0f, 0.0f});
    // The enemy stands 2.5 units due south of the unit, so chasing it means steering along (0,
    // -1).
    CharacterOf(agent).TargetCharacter = &Enemy({1.0f, -2.5f});
    Vec2 steering = Steering(agent);
    EXPECT_FALSE(Weak(steering));
    EXPECT_GT(Alignment(steering, {0.0f, -1.0f}), 0.8f);
}

TEST_P(FlockFormationTest, AReloadingUnitBacksAwayFromANearThreat) {
    FlockAgent& agent = Field({1.0f, 0.0f});
    StandInCharacter& character = CharacterOf(agent);
    character.TargetCharacter = &Enemy({2.5f, 0.0f});
    // This flag turns the chase of the test above into a retreat, here from an enemy 1.5 units to
    // the east.
    character.IsCooldownActive = true;
    Vec2 steering = Steering(agent);
    EXPECT_FALSE(Weak(steering)) << "the retreat must not give way to wandering";
    EXPECT_LT(Alignment(steering, {1.0f, 0.0f}), -0.8f);
}

TEST_P(FlockFormationTest, IdleUnitsHoldARingAroundTheBaseWithoutPilingUp) {
    std::vector<FlockAgent*> agents;
    // The scene's SetUp seeds the random generator, so the eight starting places are the same in
    // each run.
    for (int i = 0; i < 8; ++i) agents.push_back(&Field(Random::InsideUnitCircle()));
    SyncPhysics();
    float farthest = 0.0f;
    float closest = 100.0f;
    for (int second = 0; second < 40; ++second) {
        // The first sample is taken after a full second, so units that start on top of one another
        // have time to separate.
        Run(60);
        for (std::size_t a = 0; a < agents.size(); ++a) {
            Vec2 position = agents[a]->GetNode().Position();
            farthest = std::max(farthest, position.Magnitude());
            for (std::size_t b = a + 1; b < agents.size(); ++b)
                closest = std::min(closest, Vec2::Distance(position, agents[b]->GetNode().Position()));
        }
    }
    EXPECT_LT(farthest, 4.0f);
    EXPECT_GT(closest, 2.0f * unit->Radius) << "bodies of the same flock never overlap";
}

INSTANTIATE_TEST_SUITE_P(ShippedData, FlockFormationTest,
                         ::testing::Values(GameResources::UNIT_ID_RANGED, GameResources::UNIT_ID_ROCKET,
                                           GameResources::UNIT_ID_BOMBER, GameResources::UNIT_ID_LASER),
                         UnitName);
