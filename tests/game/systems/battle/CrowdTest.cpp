/*
 * Compares the spawner's nearest-enemy query with a plain scan over all enemies while a large
 * crowd moves and fights. The battle is filled with units and enemies and stepped for 240 frames,
 * and at intervals both answers are compared for each home character. Enemies get enough health to
 * last, so the crowd keeps its size.
 */
#include "BattleSceneFixture.h"

#include "game/systems/battle/CharacterGrid.h"

#include <limits>

namespace ringfort::testing {
namespace {

// A late wave: a crowd of enemies pressing on the base while a few dozen units fight. The
// queries must give the plain scan's answers throughout, whatever the index does.
class CrowdTest : public BattleSceneFixture, public ::testing::WithParamInterface<int> {};

// The reference answer: the nearest living character to the position, among those less than the
// radius from the origin, not from the position. On equal distances the earlier one in the list
// wins; null means none qualified.
Character* ScanNearestInCircle(const std::vector<Character*>& list, Vec2 position, float radius) {
    Character* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Character* c : list) {
        if (c->IsDead || CharacterGrid::Distance({}, c->Position()) >= radius) continue;
        const float d = CharacterGrid::Distance(position, c->Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

TEST_P(CrowdTest, QueriesStayExactWhileTheCrowdMoves) {
    Resources.UnitDatas[4].BaseHealth = 1e12f;
    Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 20;
    for (const char* type : {"Rocket", "Bomber", "Laser"}) {
        Profile.WorkshopUpgradeDataLevels[std::string(type) + "CharacterSpawnRate"] = 0;
        Profile.WorkshopUpgradeDataLevels[std::string(type) + "CharacterQuantity"] = 4;
    }
    OpenBattle();
    for (int i = 0; i < GetParam(); ++i) {
        Spawner->SpawnEnemy(60);
        // Keeps the enemies alive through the whole run, as the final check expects the full
        // count.
        Spawner->AwayCharacters.back()->Health = 1e9;
    }
    int checks = 0;
    for (int frame = 0; frame < 240; ++frame) {
        engine.Tick(FRAME);
        // Samples frames 0, 40 and so on up to 200, six in all, since a full scan per unit in each
        // frame would be slow with 2000 enemies.
        if (frame % 40 != 0) continue;
        for (Character* unit : Spawner->HomeCharacters) {
            const Vec2 p = unit->Position();
            ASSERT_EQ(Spawner->GetNearestCharacterInDistanceAndRadius(p, false, 4.5f),
                      ScanNearestInCircle(Spawner->AwayCharacters, p, 4.5f));
            ++checks;
        }
    }
    // Guards against passing with hardly any units: six samples must give more than 100
    // comparisons, so at least 17 characters on average.
    EXPECT_GT(checks, 100);
    EXPECT_EQ(static_cast<int>(Spawner->AwayCharacters.size()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrowdTest, ::testing::Values(100, 2000));

}  // namespace
}  // namespace ringfort::testing
