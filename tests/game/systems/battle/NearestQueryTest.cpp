/*
 * Compares the spawner's nearest-character and radius queries with plain scans of the enemy list.
 * Some tests use a few enemies at chosen places to pin down ties, radius edges and the side
 * searched. Others scatter up to 1500 enemies and require the same answer as the scan from many
 * points. Between rounds the list is emptied directly, so the spawner has to be told before it is
 * queried again.
 */
#include "BattleSceneFixture.h"

#include "game/systems/battle/CharacterGrid.h"

#include <limits>

namespace ringfort::testing {
namespace {

// The queries' meaning written out as plain scans of the list, for comparison with the index.
Character* ScanNearest(const std::vector<Character*>& list, Vec2 position, const auto& accept) {
    // Stays null when the list is empty or no living character is accepted, which is also what the
    // queries must return.
    Character* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Character* c : list) {
        if (c->IsDead || !accept(*c)) continue;
        const float d = CharacterGrid::Distance(position, c->Position());
        // The strict comparison keeps the first of several equally near characters, so ties go to
        // the one earliest in the list.
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

class NearestQueryTest : public BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        OpenBattle();
        Game->PauseGame(true);  // enemies stand where they are put
    }

    // Enemies on a lattice of quarter units, so that many are exactly as far as one another.
    void FillLattice(int count) {
        for (int i = 0; i < count; ++i) {
            // Multiples of a quarter are exact in binary floating point, so equal distances
            // compare as truly equal and ties really occur.
            const float x = static_cast<float>(Random::Range(-16, 17)) * 0.25f;
            const float y = static_cast<float>(Random::Range(-16, 17)) * 0.25f;
            Enemy({x, y});
        }
    }

    // Marks the enemies at index 0, every, 2 * every and so on. The step must be positive, or the
    // loop would not end.
    void KillSome(int every) {
        for (std::size_t i = 0; i < Spawner->AwayCharacters.size(); i += static_cast<std::size_t>(every)) {
            Character* c = Spawner->AwayCharacters[i];
            c->IsDead = true;  // dead but not yet out of the list, as inside a death's listeners
        }
    }

    void ExpectAllQueriesMatchScan(Vec2 position, float radius) {
        const auto& list = Spawner->AwayCharacters;
        // The excluded enemy is the middle one of the list, which may itself be dead.
        const Character* exclude = list.empty() ? nullptr : list[list.size() / 2];
        // Pointers are compared, so among equally near enemies the query must pick the very same
        // one as the scan.
        EXPECT_EQ(Spawner->GetNearestCharacter(position, false, exclude),
                  ScanNearest(list, position, [&](const Character& c) { return &c != exclude; }));
        EXPECT_EQ(Spawner->GetNearestCharacterInRadius(position, false, radius),
                  ScanNearest(list, position, [&](const Character& c) {
                      return CharacterGrid::Distance(position, c.Position()) < radius;
                  }));
        // Two points matter here: the radius is measured from the arena centre, while nearness is
        // measured from position.
        EXPECT_EQ(Spawner->GetNearestCharacterInDistanceAndRadius(position, false, radius),
                  ScanNearest(list, position,
                              [&](const Character& c) { return CharacterGrid::Distance({}, c.Position()) < radius; }));
        // The ranged query widens the circle by its last argument, here 0.5.
        EXPECT_EQ(Spawner->GetNearestCharacterForRangedInDistanceAndRadius(position, false, radius, 0.5f),
                  ScanNearest(list, position, [&](const Character& c) {
                      return CharacterGrid::Distance({}, c.Position()) < radius + 0.5f;
                  }));
        std::vector<Character*> within;
        for (Character* c : list)
            if (!c->IsDead && CharacterGrid::Distance(position, c->Position()) < radius) within.push_back(c);
        // Comparing vectors also compares order, so the result must follow the order of the enemy
        // list.
        EXPECT_EQ(Spawner->GetAllCharactersInRadius(position, radius), within);
    }
};

TEST_F(NearestQueryTest, EquallyNearEnemiesGiveTheFirstSpawned) {
    for (int count : {2, 200}) {
        // Two equally near enemies first, then filler farther away (enough to use the index).
        EnemyCharacter& first = Enemy({1, 0});
        EnemyCharacter& second = Enemy({0, 1});
        // With 200 enemies the filler stands at x 4 and y from -3.98 to -2.01, more than 4 units
        // away, so it cannot win against the two at distance 1.
        for (int i = 2; i < count; ++i) Enemy({4.0f, -4.0f + static_cast<float>(i) * 0.01f});
        EXPECT_EQ(Spawner->GetNearestCharacter({}, false), &first) << count << " enemies";
        EXPECT_EQ(Spawner->GetNearestCharacterInDistanceAndRadius({}, false, 2.0f), &first);
        EXPECT_EQ(Spawner->GetNearestCharacter({}, false, &first), &second);
        for (Character* c : Spawner->AwayCharacters) c->IsDead = true;
        Spawner->AwayCharacters.clear();
        // The list was cleared without going through the spawner, so this call keeps the next
        // round from being answered from old positions.
        Spawner->MarkCharactersMoved();
    }
}

TEST_F(NearestQueryTest, RadiusTestsAreStrict) {
    for (int count : {1, 100}) {
        EnemyCharacter& atTwo = Enemy({2, 0});
        for (int i = 1; i < count; ++i) Enemy({-4.5f, static_cast<float>(i) * 0.02f - 1.0f});
        // The enemy is exactly 2 away, so radius 2 leaves it out and 2.001 lets it in.
        EXPECT_EQ(Spawner->GetNearestCharacterInRadius({}, false, 2.0f), nullptr);
        EXPECT_EQ(Spawner->GetNearestCharacterInRadius({}, false, 2.001f), &atTwo);
        // The unit at (3, 0) is only 1 away from the enemy, but the enemy's distance of 2 from the
        // centre is not below the radius.
        EXPECT_EQ(Spawner->GetNearestCharacterInDistanceAndRadius({3, 0}, false, 2.0f), nullptr);
        // The widened circle is 1.5 + 0.6 = 2.1, which now takes in the enemy at 2.
        EXPECT_EQ(Spawner->GetNearestCharacterForRangedInDistanceAndRadius({3, 0}, false, 1.5f, 0.6f), &atTwo);
        EXPECT_TRUE(Spawner->GetAllCharactersInRadius({}, 2.0f).empty());
        for (Character* c : Spawner->AwayCharacters) c->IsDead = true;
        Spawner->AwayCharacters.clear();
        Spawner->MarkCharactersMoved();
    }
}

TEST_F(NearestQueryTest, DistanceAndRadiusMeasuresFromTheArenaCentre) {
    EnemyCharacter& nearBase = Enemy({0, 1.5f});
    EnemyCharacter& nearUnit = Enemy({3.2f, 0});
    // The unit at (3, 0) is next to the second enemy, but only the first is inside the circle.
    EXPECT_EQ(Spawner->GetNearestCharacterInDistanceAndRadius({3, 0}, false, 2.0f), &nearBase);
    // Measured from the unit, the second enemy is 0.2 away, while the first is about 3.35 away and
    // outside the radius.
    EXPECT_EQ(Spawner->GetNearestCharacterInRadius({3, 0}, false, 2.0f), &nearUnit);
}

TEST_F(NearestQueryTest, QueriesSearchTheAskedSide) {
    Enemy({0.5f, 0});
    EXPECT_EQ(Spawner->GetNearestCharacter({}, true), Spawner->BaseCharacter());
    // With the base excluded its side has nobody left, and the query must not fall back to the
    // enemy close by.
    EXPECT_EQ(Spawner->GetNearestCharacter({}, true, Spawner->BaseCharacter()), nullptr);
}

TEST_F(NearestQueryTest, IndexGivesTheScanAnswerForManyEnemies) {
    for (int count : {10, 60, 400, 1500}) {
        FillLattice(count);
        KillSome(7);
        for (int probe = 0; probe < 40; ++probe) {
            // Probe points reach beyond the lattice the enemies stand on, so queries from outside
            // the crowd are covered too.
            const Vec2 position{static_cast<float>(Random::Range(-24, 25)) * 0.25f,
                                static_cast<float>(Random::Range(-24, 25)) * 0.25f};
            // The radius can be zero, where the strict test matches nobody, not even an enemy on
            // the same point.
            const float radius = static_cast<float>(Random::Range(0, 20)) * 0.25f;
            ExpectAllQueriesMatchScan(position, radius);
        }
        for (Character* c : Spawner->AwayCharacters) c->IsDead = true;
        Spawner->AwayCharacters.clear();
        Spawner->MarkCharactersMoved();
    }
}

TEST_F(NearestQueryTest, IndexFollowsEnemiesMovedByPhysics) {
    FillLattice(300);
    const Vec2 probe{0.3f, -0.2f};
    // Asking before the walk lets the index take in the old positions, so a stale copy would give
    // wrong answers afterwards.
    Character* before = Spawner->GetNearestCharacter(probe, false);
    ASSERT_NE(before, nullptr);
    Game->PauseGame(false);
    Frames(30);  // they walk; the index must notice the steps
    ExpectAllQueriesMatchScan(probe, 2.0f);
    ExpectAllQueriesMatchScan({3, 3}, 1.0f);
}

}  // namespace
}  // namespace ringfort::testing
