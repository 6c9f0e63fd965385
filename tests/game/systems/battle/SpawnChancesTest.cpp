/*
 * Checks which enemies a wave brings: the share of each type by wave number, the type a given roll
 * picks, and what the spawner then puts on the field. The shares and the rolls are tested from
 * tables, the spawning itself with real random draws. The random tests therefore spawn 300 enemies
 * and compare the set of types seen, not single outcomes. OpenBattle has to run before Spawner is
 * used, and changes to the list of enemy units have to come before OpenBattle.
 */
#include "BattleSceneFixture.h"

#include "game/systems/battle/CharacterGrid.h"

#include <set>

using namespace ringfort;

namespace ringfort::testing {
namespace {

// Shares are percentages that add up to 100. In the rows below tanks appear from wave 3 and ranged
// enemies from wave 50, and waves 250 and 1000 expect the same figures because the shares have
// levelled off by then.
struct ChanceCase {
    int Wave;
    float Basic, Ranged, Fast, Tank;
};

class SpawnChancesTest : public BattleSceneFixture, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(SpawnChancesTest, PercentagesOfTheWave) {
    OpenBattle();
    const ChanceCase& c = GetParam();
    const EnemySpawnChances chances = Spawner->GetEnemySpawnChances(c.Wave);
    EXPECT_NEAR(chances.Basic, c.Basic, 0.01f);
    EXPECT_NEAR(chances.Ranged, c.Ranged, 0.01f);
    EXPECT_NEAR(chances.Fast, c.Fast, 0.01f);
    EXPECT_NEAR(chances.Tank, c.Tank, 0.01f);
    // The table's figures are rounded to two places, so each may be off by 0.01; the computed
    // shares themselves have to add up far more closely.
    EXPECT_NEAR(chances.Basic + chances.Ranged + chances.Fast + chances.Tank, 100.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Waves, SpawnChancesTest,
                         ::testing::Values(ChanceCase{1, 94.34f, 0, 5.66f, 0}, ChanceCase{2, 94.23f, 0, 5.77f, 0},
                                           ChanceCase{3, 92.80f, 0, 5.23f, 1.97f},
                                           ChanceCase{49, 75.75f, 0, 9.34f, 14.91f},
                                           ChanceCase{50, 69.24f, 4.95f, 9.89f, 15.92f},
                                           ChanceCase{100, 47.37f, 12.92f, 12.92f, 26.79f},
                                           ChanceCase{250, 18.18f, 27.27f, 22.73f, 31.82f},
                                           ChanceCase{1000, 18.18f, 27.27f, 22.73f, 31.82f}));

// Roll runs from 0 to 100, and Type is 0 for basic, 1 ranged, 2 fast and 3 tank. The shares are
// laid end to end in that order. At wave 49 basic ends at 75.75 and fast at 75.75 + 9.34 = 85.09,
// so a roll of 76 gives fast and 99 gives tank.
struct TypeCase {
    int Wave;
    float Roll;
    int Type;
};

class EnemyTypeTest : public BattleSceneFixture, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(EnemyTypeTest, RollPicksTheType) {
    OpenBattle();
    EXPECT_EQ(Spawner->ChooseEnemyType(GetParam().Wave, GetParam().Roll), GetParam().Type);
}

// Bands at wave 60: basic below 64.4, ranged below 71.1, fast below 81.6, tank above.
INSTANTIATE_TEST_SUITE_P(Bands, EnemyTypeTest,
                         ::testing::Values(TypeCase{1, 0.0f, 0}, TypeCase{1, 94.0f, 0}, TypeCase{1, 95.0f, 2},
                                           TypeCase{2, 100.0f, 2},  // a tank before wave 3 is a fast enemy
                                           TypeCase{3, 100.0f, 3}, TypeCase{49, 76.0f, 2}, TypeCase{49, 99.0f, 3},
                                           TypeCase{60, 64.0f, 0}, TypeCase{60, 70.0f, 1}, TypeCase{60, 80.0f, 2},
                                           TypeCase{60, 90.0f, 3}));

TEST_F(SpawnChancesTest, EnemiesAppearOnTheRimAndOnlyOfAllowedTypes) {
    OpenBattle();
    // Can be changed once the battle is open, since the distance is applied as each enemy spawns.
    Spawner->EnemySpawnDistance = 6.0f;
    for (int i = 0; i < 300; ++i) Spawner->SpawnEnemy(20);
    ASSERT_EQ(Spawner->AwayCharacters.size(), 300u);
    std::set<int> seen;
    for (Character* enemy : Spawner->AwayCharacters) {
        seen.insert(enemy->UnitData->UnitId);
        EXPECT_NEAR(CharacterGrid::Distance({}, enemy->Position()), 6.0f, 1e-4f);
        EXPECT_FALSE(enemy->IsHome);
    }
    // Ranged enemies have no share yet at wave 20, so a single one among the 300 would fail the
    // test.
    EXPECT_EQ(seen, (std::set<int>{GameResources::UNIT_ID_BASIC_ENEMY, GameResources::UNIT_ID_FAST_ENEMY,
                                   GameResources::UNIT_ID_TANK_ENEMY}));
    EXPECT_EQ(Spawner->EnemiesReleased(), 300);
}

TEST_F(SpawnChancesTest, ShortEnemyListFallsBackToItsLastEntry) {
    // Leaves just the basic and ranged entries. By wave 200 fast and tank enemies are rolled too;
    // their types 2 and 3 point past the end of the list, and the last entry, ranged, is used
    // instead.
    Resources.EnemyUnitDatas.resize(2);
    OpenBattle();
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) Spawner->SpawnEnemy(200);
    for (Character* enemy : Spawner->AwayCharacters) seen.insert(enemy->UnitData->UnitId);
    EXPECT_EQ(seen, (std::set<int>{GameResources::UNIT_ID_BASIC_ENEMY, GameResources::UNIT_ID_RANGED_ENEMY}));
}

TEST_F(SpawnChancesTest, BossIsRememberedUntilItDies) {
    OpenBattle();
    Spawner->SpawnBoss(10);
    Character* boss = Spawner->BossCharacter();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->UnitData->UnitId, GameResources::BOSS_UNIT_ID);
    // Casting to a reference throws if the boss is not an EnemyCharacter, so a wrong class fails
    // the test here.
    EXPECT_TRUE(dynamic_cast<EnemyCharacter&>(*boss).IsBoss());
    // Damage equal to its health kills the boss in one hit. Its death has to clear the remembered
    // pointer as well as the list of enemies.
    boss->TakeDamage(nullptr, boss, boss->Health, false, 0.0f);
    EXPECT_EQ(Spawner->BossCharacter(), nullptr);
    EXPECT_TRUE(Spawner->AwayCharacters.empty());
}

}  // namespace
}  // namespace ringfort::testing
