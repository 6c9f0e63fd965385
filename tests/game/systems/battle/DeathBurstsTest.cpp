/*
 * Opens a battle, kills characters or calls Play directly, then reads the pool's slots back to
 * check each burst's place, colour, size and lifetime. Deaths reach the pool without the test
 * passing them on. Frames ages the bursts, so finished and replaced slots can be told from live
 * ones.
 */
#include "tests/game/systems/battle/BattleSceneFixture.h"

#include "game/systems/battle/CharacterView.h"
#include "game/systems/battle/DeathBursts.h"

#include <algorithm>

namespace ringfort::testing {
namespace {

/// A battle with the scene's burst pool, asking the fixture's profile for the effects switch.
class DeathBurstsTest : public BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        OpenBattle();
        Bursts = engine.Scenes().ActiveScene()->CreateNode("DeathBursts")->AddComponent<DeathBursts>();
        // The pool gets the profile by address, so SetEffects can flip the switch mid-battle
        // without another SetUser call.
        Bursts->SetUser(&Profile);
    }

    void SetEffects(bool on) { Profile.IsFXEnabled = on; }

    // Compares floats exactly, which works because a test asks with the same values it spawned or
    // played with. A finished slot doesn't count.
    bool HasBurstAt(Vec2 origin) const {
        const auto& slots = Bursts->Bursts();
        return std::any_of(slots.begin(), slots.end(), [origin](const DeathBursts::Burst& b) {
            return b.Live && b.Origin.x == origin.x && b.Origin.y == origin.y;
        });
    }

    DeathBursts* Bursts = nullptr;
};

TEST_F(DeathBurstsTest, AnEnemysDeathBurstsWhereItStoodInItsColour) {
    EnemyCharacter& enemy = Enemy({2.0f, 1.0f});
    const Color tint = enemy.SpriteView->Tint;
    enemy.Die();
    // Has to stop the test on failure, since live is dereferenced below without a check against
    // end().
    ASSERT_EQ(Bursts->LiveBursts(), 1);
    const auto& slots = Bursts->Bursts();
    const auto live = std::find_if(slots.begin(), slots.end(), [](const DeathBursts::Burst& b) { return b.Live; });
    EXPECT_TRUE(HasBurstAt({2.0f, 1.0f}));
    EXPECT_EQ(live->Colour, tint);
    EXPECT_FALSE(live->Big);
}

TEST_F(DeathBurstsTest, ABossBurstIsBigAndLastsLonger) {
    Spawner->SpawnBoss(10);
    Character* boss = Spawner->BossCharacter();
    ASSERT_NE(boss, nullptr);
    boss->Die();
    EnemyCharacter& grunt = Enemy({1.0f, 0.0f});
    grunt.Die();
    int big = 0;
    for (const DeathBursts::Burst& b : Bursts->Bursts()) big += b.Live && b.Big ? 1 : 0;
    EXPECT_EQ(big, 1);
    // The cast drops any part frame, and the two extra frames carry the clock past LIFETIME while
    // the longer burst still has time left.
    Frames(static_cast<int>(DeathBursts::LIFETIME / FRAME) + 2);
    EXPECT_EQ(Bursts->LiveBursts(), 1) << "the grunt's burst ended, the boss's still plays";
    // The boss's burst has already aged through the first wait, so only the difference remains.
    Frames(static_cast<int>((DeathBursts::BIG_LIFETIME - DeathBursts::LIFETIME) / FRAME) + 2);
    EXPECT_EQ(Bursts->LiveBursts(), 0);
}

TEST_F(DeathBurstsTest, ABusyWaveNeverHoldsMoreThanTheCapAndTakesOverTheOldest) {
    const int asked = DeathBursts::MOST_BURSTS + 12;
    for (int i = 0; i < asked; ++i) {
        Bursts->Play({static_cast<float>(i), 0.0f}, Color::White(), 0.15f, false);
        Frames(1, 0.005f);  // each a little older than the next, all still playing
    }
    EXPECT_EQ(Bursts->LiveBursts(), DeathBursts::MOST_BURSTS);
    // Twelve requests over the cap cost bursts 0 to 11 their slots; 12 onwards must survive.
    for (int i = 0; i < asked - DeathBursts::MOST_BURSTS; ++i)
        EXPECT_FALSE(HasBurstAt({static_cast<float>(i), 0.0f})) << "burst " << i << " was among the oldest";
    for (int i = asked - DeathBursts::MOST_BURSTS; i < asked; ++i)
        EXPECT_TRUE(HasBurstAt({static_cast<float>(i), 0.0f})) << "burst " << i << " is among the newest";
}

TEST_F(DeathBurstsTest, FinishedBurstsFreeTheirSlotsForLaterDeaths) {
    for (int i = 0; i < DeathBursts::MOST_BURSTS; ++i)
        Bursts->Play({0.0f, static_cast<float>(i)}, Color::White(), 0.15f, false);
    Frames(static_cast<int>(DeathBursts::LIFETIME / FRAME) + 2);
    EXPECT_EQ(Bursts->LiveBursts(), 0);
    EnemyCharacter& enemy = Enemy({-1.5f, 0.5f});
    enemy.Die();
    EXPECT_EQ(Bursts->LiveBursts(), 1);
    EXPECT_TRUE(HasBurstAt({-1.5f, 0.5f}));
}

TEST_F(DeathBurstsTest, TheEffectsSwitchOffLeavesDeathsWithoutBursts) {
    SetEffects(false);
    Enemy({1.0f, 1.0f}).Die();
    EXPECT_EQ(Bursts->LiveBursts(), 0);
    // The count of one below also shows that the death skipped while off is not made up later.
    SetEffects(true);
    Enemy({1.0f, -1.0f}).Die();
    EXPECT_EQ(Bursts->LiveBursts(), 1) << "switched back on in the same battle";
}

}  // namespace
}  // namespace ringfort::testing
