#include "FlockTestScene.h"

#include "game/systems/battle/SpawnController.h"
#include "game/systems/battle/flocking/RangedBehavior.h"
#include "game/systems/battle/flocking/TargetFollowBehavior.h"

#include <optional>

using namespace ringfort;
using ringfort::testing::FlockTestScene;
using ringfort::testing::StandInCharacter;

namespace {

// The unit stands at UNIT_AT.
constexpr Vec2 UNIT_AT{1.0f, 0.0f};

class CombatBehaviorTest : public FlockTestScene {
protected:
    // The base SetUp has to run first, since the spawner, flock and agent are created in the scene
    // it prepares.
    void SetUp() override {
        FlockTestScene::SetUp();
        spawner = GetScene().CreateNode("Spawner")->AddComponent<SpawnController>();
        flock = &MakeFlock();
        agent = &MakeAgent(*flock, UNIT_AT);
    }

    // Turns the bare agent into a unit by adding a character to its node. The character gets the
    // spawner, through which the retreat can reach the enemies. The default attack distance of 1.5
    // gives a threat circle of 1.5 + 1.5 = 3.
    StandInCharacter& MakeUnitCharacter(float attackDistance = 1.5f) {
        auto* unit = agent->GetNode().AddComponent<StandInCharacter>();
        unit->SetControllers(nullptr, spawner);
        unit->AttackDistance = attackDistance;
        return *unit;
    }

    // Enters the enemy into the away list by hand, as no spawning runs here. Dead ones are listed
    // too, so the behaviour has to skip them itself.
    StandInCharacter& MakeEnemy(Vec2 position, bool dead = false) {
        Node* node = GetScene().CreateNode("Enemy");
        node->SetPosition(position);
        auto* enemy = node->AddComponent<StandInCharacter>();
        enemy->IsDead = dead;
        spawner->AwayCharacters.push_back(enemy);
        return *enemy;
    }

    SpawnController* spawner = nullptr;
    FlockController* flock = nullptr;
    FlockAgent* agent = nullptr;
};

// One chase situation and the move it must give. For a target at (4, 4) the offset from the unit
// at (1, 0) is (3, 4) with length 5, so strength 3 yields (1.8, 2.4).
struct ChaseCase {
    const char* Name;
    std::optional<Vec2> Target;  // none: no target
    bool Cooldown;
    bool DistanceWeighting;
    Vec2 Expected;  // chaseStrength 3
};

class TargetFollowTest : public CombatBehaviorTest, public ::testing::WithParamInterface<ChaseCase> {};

// One set of enemies and the summed retreat. A threat at (1, 2) lies 2 above the unit and pushes
// with (0, -3); with weighting the push is divided by that distance, giving (0, -1.5).
struct RetreatCase {
    const char* Name;
    std::vector<Vec2> Enemies;
    bool DistanceWeighting;
    Vec2 Expected;  // retreatStrength 3, attack distance 1.5: threats within 3 of the centre
};

class RangedRetreatTest : public CombatBehaviorTest, public ::testing::WithParamInterface<RetreatCase> {};

}  // namespace

// The move has full strength at any distance, is zero on cooldown, and is also zero when the
// target stands on the unit and no direction exists.
TEST_P(TargetFollowTest, ChasesTheTargetOnlyWhileTheAttackIsReady) {
    StandInCharacter& unit = MakeUnitCharacter();
    if (GetParam().Target) unit.TargetCharacter = &MakeEnemy(*GetParam().Target);
    unit.IsCooldownActive = GetParam().Cooldown;
    TargetFollowBehavior follow;
    follow.useDistanceWeighting = GetParam().DistanceWeighting;
    EXPECT_VEC2_NEAR(follow.CalculateMove(*agent, {}, *flock), GetParam().Expected, TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(
    Chases, TargetFollowTest,
    ::testing::Values(ChaseCase{"NoTarget", std::nullopt, false, false, {0.0f, 0.0f}},
                      ChaseCase{"Ready", Vec2{4.0f, 4.0f}, false, false, {1.8f, 2.4f}},
                      ChaseCase{"OnCooldown", Vec2{4.0f, 4.0f}, true, false, {0.0f, 0.0f}},
                      ChaseCase{"FarTargetSameStrength", Vec2{-19.0f, 0.0f}, false, false, {-3.0f, 0.0f}},
                      ChaseCase{"DistanceWeightingIgnored", Vec2{-19.0f, 0.0f}, false, true, {-3.0f, 0.0f}},
                      ChaseCase{"TargetOnTheUnit", UNIT_AT, false, false, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The enemy is close to both agent and centre, so the zero moves come from the missing character
// and not from a lack of threats.
TEST_F(CombatBehaviorTest, AnAgentWithoutCharacterNeitherChasesNorRetreats) {
    MakeEnemy({1.0f, 1.0f});
    TargetFollowBehavior follow;
    RangedBehavior ranged;
    EXPECT_EQ(follow.CalculateMove(*agent, {}, *flock), Vec2{});
    EXPECT_EQ(ranged.CalculateMove(*agent, {}, *flock), Vec2{});
}

TEST_F(CombatBehaviorTest, ChaseJitterAddsAWobbleOfItsAmount) {
    StandInCharacter& unit = MakeUnitCharacter();
    unit.TargetCharacter = &MakeEnemy({1.0f, 5.0f});
    TargetFollowBehavior follow;
    follow.addChaseJitter = true;
    follow.chaseJitterAmount = 0.25f;
    for (int i = 0; i < 5; ++i) {
        // The target is straight above the unit, so the plain chase is (0, 3) and subtracting it
        // leaves the jitter. Its direction varies, so only the length is checked.
        Vec2 wobble = follow.CalculateMove(*agent, {}, *flock) - Vec2{0.0f, 3.0f};
        EXPECT_NEAR(wobble.Magnitude(), 0.25f, TOLERANCE);
    }
}

// Pushes are added up, neither averaged nor limited to the nearest threat. In TwoThreatsWeighted,
// the enemy 0.5 to the right gives 3 / 0.5 = 6 to the left and the one 1 below gives 3 upwards, so
// the sum is (-6, 3).
TEST_P(RangedRetreatTest, BacksAwayFromEveryThreatNearTheBase) {
    MakeUnitCharacter();
    for (Vec2 position : GetParam().Enemies) MakeEnemy(position);
    RangedBehavior ranged;
    ranged.useDistanceWeightingOnRetreat = GetParam().DistanceWeighting;
    EXPECT_VEC2_NEAR(ranged.CalculateMove(*agent, {}, *flock), GetParam().Expected, TOLERANCE);
}

// The circle's edge is excluded: the enemy at (0, -3) is exactly 3 from the centre and does not
// count. The one at (-2.5, 0) counts although it is 3.5 from the unit, and that 3.5 is what the
// weighting divides by.
INSTANTIATE_TEST_SUITE_P(
    Retreats, RangedRetreatTest,
    ::testing::Values(RetreatCase{"NoEnemies", {}, false, {0.0f, 0.0f}},
                      RetreatCase{"OutsideTheThreatCircle", {{3.5f, 0.0f}, {0.0f, -3.0f}}, false, {0.0f, 0.0f}},
                      RetreatCase{"OneThreat", {{1.0f, 2.0f}}, false, {0.0f, -3.0f}},
                      RetreatCase{"OneThreatWeighted", {{1.0f, 2.0f}}, true, {0.0f, -1.5f}},
                      RetreatCase{"TwoThreats", {{2.0f, 0.0f}, {1.0f, -1.0f}}, false, {-3.0f, 3.0f}},
                      RetreatCase{"TwoThreatsWeighted", {{1.5f, 0.0f}, {1.0f, -1.0f}}, true, {-6.0f, 3.0f}},
                      // Measured from the centre: near the base counts, however far from the unit.
                      RetreatCase{"AcrossTheBase", {{-2.5f, 0.0f}}, true, {3.0f / 3.5f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CombatBehaviorTest, TheThreatCircleFollowsTheUnitsAttackDistance) {
    StandInCharacter& unit = MakeUnitCharacter(0.0f);
    MakeEnemy({0.0f, 1.6f});  // 1.6 from the centre: beyond 0 + 1.5
    RangedBehavior ranged;
    EXPECT_EQ(ranged.CalculateMove(*agent, {}, *flock), Vec2{});
    // The circle grows to 0.2 + 1.5 = 1.7 and now takes in the enemy at 1.6. The same behaviour
    // object must notice, so the radius may not be cached between calls.
    unit.AttackDistance = 0.2f;
    EXPECT_VEC2_NEAR(ranged.CalculateMove(*agent, {}, *flock), Vec2(1.0f, -1.6f).Normalized() * 3.0f, TOLERANCE);
}

TEST_F(CombatBehaviorTest, DeadEnemiesAreNoThreat) {
    MakeUnitCharacter();
    MakeEnemy({1.0f, 1.0f}, true);
    RangedBehavior ranged;
    // Jitter is switched on deliberately: with no living threat the move must be exactly zero,
    // without even a wobble.
    ranged.addJitter = true;
    EXPECT_EQ(ranged.CalculateMove(*agent, {}, *flock), Vec2{});
}

TEST_F(CombatBehaviorTest, AThreatOnTopOfTheUnitPushesItAwayInSomeDirection) {
    MakeUnitCharacter();
    MakeEnemy(UNIT_AT);
    RangedBehavior ranged;
    // The offset is zero and has no direction to normalise, so only the length of the push can be
    // checked.
    EXPECT_NEAR(ranged.CalculateMove(*agent, {}, *flock).Magnitude(), 3.0f, TOLERANCE);
    ranged.useDistanceWeightingOnRetreat = true;  // as if it stood 0.1 away
    // A distance of zero would divide by zero; counting it as 0.1 gives 3 / 0.1 = 30.
    EXPECT_NEAR(ranged.CalculateMove(*agent, {}, *flock).Magnitude(), 30.0f, 1e-3f);
}

TEST_F(CombatBehaviorTest, RetreatJitterAddsAWobbleOfItsAmount) {
    MakeUnitCharacter();
    MakeEnemy({1.0f, 2.0f});
    RangedBehavior ranged;
    ranged.addJitter = true;
    ranged.jitterAmount = 0.4f;
    for (int i = 0; i < 5; ++i) {
        // The threat straight above gives a plain retreat of (0, -3), so the remainder is the
        // jitter alone.
        Vec2 wobble = ranged.CalculateMove(*agent, {}, *flock) - Vec2{0.0f, -3.0f};
        EXPECT_NEAR(wobble.Magnitude(), 0.4f, TOLERANCE);
    }
}
