/*
 * Follows characters in a live battle through healing, stat upgrades, walking, pausing, target
 * choice and reuse from the pool. Each test opens a battle, writes the state it needs straight
 * into the characters and steps frames, 60 to a second. Profile levels and upgrade data are set
 * before the battle opens, so that it starts with them. Several tests pause the game while they
 * place characters, so nothing moves or picks a target between two steps.
 */
#include "BattleSceneFixture.h"

#include "engine/physics/RigidBody2D.h"
#include "game/screens/run/RunUpgradeElementUI.h"

namespace ringfort::testing {
namespace {

using CharacterStateTest = BattleSceneFixture;

// One second at 100 per second takes the health from 500 to 600. At double speed the next second
// adds 200, giving 800. The last two seconds could add 400 more, so the health must stop exactly
// at the maximum.
TEST_F(CharacterStateTest, BaseHealsEvenWhilePausedUpToItsMaximum) {
    OpenBattle();
    BaseCharacter& base = *Spawner->BaseCharacter();
    base.Health = 500;
    base.BaseHealthRegen = 100;
    Game->PauseGame(true);
    Frames(60);
    EXPECT_NEAR(base.Health.ToDouble(), 600.0, 1.0);
    Economy->GameSpeed = 2.0f;
    Frames(60);
    EXPECT_NEAR(base.Health.ToDouble(), 800.0, 1.0);
    Frames(120);
    EXPECT_EQ(base.Health, base.MaxHealth);
}

TEST_F(CharacterStateTest, UpgradeKeepsTheBaseHealthFractionAndAUnitsHealth) {
    AddUpgrade(WorkshopUpgrade::BaseHealth, Linear(1, 1));
    AddUpgrade(WorkshopUpgrade::RangeCharacterHealth, Linear(1, 1));
    Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 1;
    OpenBattle();
    BaseCharacter& base = *Spawner->BaseCharacter();
    // The at() call throws if the unit was not fielded, so the test fails instead of reading past
    // the end.
    Character& unit = *Spawner->HomeCharacters.at(1);
    base.Health = base.MaxHealth * 0.25;
    unit.Health = 20;
    const BigNumber unitMax = unit.MaxHealth;
    (*Run->RunWorkshopUpgradeDataLevels)["BaseHealth"] = 1;
    (*Run->RunWorkshopUpgradeDataLevels)["RangeCharacterHealth"] = 1;
    // The levels were written by hand, so the event has to be raised for living characters to
    // recompute their stats. It names only BaseHealth, yet the unit's maximum must double as well.
    RunUpgradeElementUI::OnRunUpgradeElementUpgraded.Raise(*Resources.GetWorkshopUpgradeData("BaseHealth"), 1);
    EXPECT_EQ(base.MaxHealth, BigNumber(2000));
    EXPECT_NEAR((base.Health / base.MaxHealth).ToDouble(), 0.25, 1e-9);
    EXPECT_EQ(unit.MaxHealth, unitMax * 2.0);
    // The unit keeps its 20 points although its maximum doubled, whereas the base was scaled to
    // stay at a quarter.
    EXPECT_EQ(unit.Health, BigNumber(20));
}

TEST_F(CharacterStateTest, EnemyWalksToTheBaseAndStopsAtItsWall) {
    OpenBattle();
    EnemyCharacter& enemy = Enemy({0, 3});
    Frames(60 * 20);
    // The base stands at the origin, so the length of the position is the distance to it. The two
    // bounds leave a window from 0.55 to 0.6.
    const float distance = enemy.Position().Magnitude();
    EXPECT_LT(distance, 0.6f);                   // within striking reach
    EXPECT_GT(distance, 0.45f + 0.12f - 0.02f);  // but held by the base's collider
    EXPECT_GT(enemy.AttackCount(), 0);
    const Vec2 towardsCentre = -enemy.Position() / distance;
    EXPECT_NEAR(Vec2::Dot(enemy.GetNode().Up(), towardsCentre), 1.0f, 1e-3f);  // faces the base
}

TEST_F(CharacterStateTest, PauseStopsEnemiesAndResumeGivesTheirMotionBack) {
    OpenBattle();
    EnemyCharacter& enemy = Enemy({0, 4});
    Frames(60);
    auto* body = enemy.GetNode().GetComponent<RigidBody2D>();
    const Vec2 moving = body->LinearVelocity();
    // Without real motion before the pause, the checks for a stop and a resume would pass
    // trivially.
    ASSERT_GT(moving.Magnitude(), 0.1f);
    Game->PauseGame(true);
    EXPECT_EQ(body->LinearVelocity(), Vec2::Zero());
    const Vec2 held = enemy.Position();
    const int strikes = enemy.AttackCount();
    Frames(60);
    EXPECT_EQ(enemy.Position(), held);
    EXPECT_EQ(enemy.AttackCount(), strikes);
    Game->PauseGame(false);
    // Checked without stepping a frame, so resuming itself must restore the velocity. The enemy
    // comes straight down from (0, 4), so y carries the motion.
    EXPECT_NEAR(body->LinearVelocity().y, moving.y, 1e-4f);
}

TEST_F(CharacterStateTest, UnitKeepsItsTargetOutOfReachUntilANearerOneComes) {
    Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 1;
    OpenBattle();
    Game->PauseGame(true);
    Character& unit = *Spawner->HomeCharacters.at(1);
    Place(unit, {0, 0.5f});
    EnemyCharacter& far = Enemy({0, 4.0f});  // inside the search circle (3 + reach 2), out of reach
    Game->PauseGame(false);
    Frames(1);
    EXPECT_EQ(unit.TargetCharacter, &far);
    Game->PauseGame(true);
    Place(far, {0, 5.5f});  // now outside the search circle too
    Game->PauseGame(false);
    Frames(1);
    EXPECT_EQ(unit.TargetCharacter, &far);
    Game->PauseGame(true);
    // This enemy is 1.5 from the unit while the held target is 5.0 away, so a single frame must
    // switch the target.
    EnemyCharacter& near = Enemy({0, 2.0f});
    Game->PauseGame(false);
    Frames(1);
    EXPECT_EQ(unit.TargetCharacter, &near);
}

TEST_F(CharacterStateTest, EveryInitialisationGetsAFreshIdentity) {
    OpenBattle();
    EnemyCharacter& first = Enemy({2, 0});
    // Copied by value, because the same object gets a new id when it is reused below.
    const std::string id = first.UniqueId;
    EXPECT_EQ(id.size(), 36u);
    first.TakeDamage(nullptr, &first, first.Health, false, 0.0f);
    Frames(120);  // back in the pool
    EnemyCharacter& again = Enemy({2, 0});
    // The same address proves that the pool returned the old object, so the checks below really
    // test what initialisation resets.
    EXPECT_EQ(&again, &first);
    EXPECT_NE(again.UniqueId, id);
    EXPECT_FALSE(again.IsDead);
    EXPECT_EQ(again.AttackCount(), 0);
    EXPECT_EQ(again.Health, again.MaxHealth);
}

}  // namespace
}  // namespace ringfort::testing
