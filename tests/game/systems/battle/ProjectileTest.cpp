/*
 * Takes bullets, bombs and rockets through launch, contact, ricochet, blast and despawn, and reads
 * the outcome from the shot's own state, from the Hits record and from the health lost since
 * Watch. The battle starts paused with the player's units at the origin, so contact tests can call
 * OnTriggerEnter2D by hand without anything moving; tests of real flight unpause first and step
 * with Frames. The order of setup matters: enemies get their health and place first, SyncPhysics
 * follows where a blast is measured, and Watch has to come before the damage it is to measure.
 */
#include "ProjectileFixture.h"

#include "engine/physics/RigidBody2D.h"
#include "game/systems/battle/BomberProjectile.h"
#include "game/systems/battle/RocketProjectile.h"

namespace ringfort::testing {
namespace {

using ShotTest = ProjectileFixture;

TEST_F(ShotTest, RicochetGoesOnToTheNextEnemyAndEndsWhenNoneIsLeft) {
    Character& ranger = Unit(GameResources::UNIT_ID_RANGED);
    // With 30 health against 50 damage this enemy dies of the first hit, which leaves b as the one
    // living enemy to bounce to.
    EnemyCharacter& a = Tough({1, 0}, 30);
    EnemyCharacter& b = Tough({1, 2});
    Watch({&a, &b});
    Projectile& shot = Fire(ranger, a, 50, true, 2, 3.0f);
    EXPECT_EQ(shot.Colour(), Resources.HomeColor);
    // Calling the contact by hand does not move the shot, so it is put at a first. The bounce then
    // starts at (1, 0) and heads for (1, 2), which gives the direction (0, 1) checked below.
    shot.GetNode().SetPosition(a.Position());  // where the contact happens
    shot.OnTriggerEnter2D(*a.Collider);
    EXPECT_TRUE(a.IsDead);
    EXPECT_EQ(shot.Target(), &b);
    EXPECT_EQ(shot.RicochetsLeft(), 1);
    EXPECT_EQ(shot.KnockbackForceCarried(), 0.0f);  // a bounced shot never pushes
    EXPECT_EQ(shot.RemainingLifetime(), shot.Lifetime);
    const Vec2 heading = shot.Velocity() / shot.Velocity().Magnitude();
    EXPECT_NEAR(heading.x, 0.0f, 1e-4f);
    EXPECT_NEAR(heading.y, 1.0f, 1e-4f);
    // One ricochet is still left, but a is dead and b has just been hit, so the lack of a next
    // enemy ends the shot rather than the count.
    shot.OnTriggerEnter2D(*b.Collider);
    EXPECT_TRUE(shot.IsDespawned());
    // The second hit carries the full 50: a bounce does not weaken the shot.
    EXPECT_EQ(Lost(b), 50.0);
    ASSERT_EQ(Hits.size(), 2u);
    EXPECT_EQ(Hits[0].Target, &a);
    EXPECT_EQ(Hits[1].Target, &b);
}

TEST_F(ShotTest, ShotWithoutRicochetEndsAtTheFirstHitAndIgnoresItsOwnSide) {
    Character& ranger = Unit(GameResources::UNIT_ID_RANGED);
    EnemyCharacter& a = Tough({1, 0});
    // The count of 3 has no effect while the ricochet flag is false.
    Projectile& shot = Fire(ranger, a, 10, false, 3);
    shot.OnTriggerEnter2D(*Spawner->BaseCharacter()->Collider);
    EXPECT_FALSE(shot.IsDespawned());
    EXPECT_TRUE(Hits.empty());
    shot.OnTriggerEnter2D(*a.Collider);
    EXPECT_TRUE(shot.IsDespawned());
    // The shot has already despawned, so a late contact must not hurt the enemy a second time;
    // Hits stays at one.
    shot.OnTriggerEnter2D(*a.Collider);
    EXPECT_EQ(Hits.size(), 1u);
}

TEST_F(ShotTest, FlyingShotHitsThroughThePhysics) {
    Character& ranger = Unit(GameResources::UNIT_ID_RANGED);
    EnemyCharacter& a = Tough({2, 0});
    SyncPhysics();
    Game->PauseGame(false);
    Watch({&a});
    Projectile& shot = Fire(ranger, a, 10, false, 0);
    // One second of frames, in which the shot has to reach the enemy by itself; no contact is
    // called by hand here.
    Frames(60);
    EXPECT_EQ(Lost(a), 10.0);
    EXPECT_TRUE(shot.IsDespawned());
    EXPECT_EQ(ActiveShots("Bullet"), 0);
}

TEST_F(ShotTest, ShotDespawnsAtTheEndOfItsLifeInGameTime) {
    Character& ranger = Unit(GameResources::UNIT_ID_RANGED);
    EnemyCharacter& a = Tough({0, -9});
    Game->PauseGame(false);
    Economy->GameSpeed = 2.0f;
    // The enemy must stand at (0, -9) when Fire is called, since the shot is aimed then. Moving it
    // afterwards leaves the shot flying on with nothing to hit, so its lifetime alone can end it.
    Projectile& shot = Fire(ranger, a, 10, false, 0);
    Place(a, {5, 5});  // out of the line of fire
    Frames(115);       // 1.92 s of real time, 3.83 of game time
    EXPECT_FALSE(shot.IsDespawned());
    // 121 frames are 2.02 s of real time and 4.03 s at double speed. The two checks therefore hold
    // the lifetime between 3.83 and 4.03 s of game time.
    Frames(6);
    EXPECT_TRUE(shot.IsDespawned());
}

// The parameter is the blast radius.
class BombTest : public ProjectileFixture, public ::testing::WithParamInterface<float> {};

// Damage falls in a straight line from full at the centre to half at the rim. With radius 1 the
// enemies stand 0, 0.5 and 1 away and lose 100, 75 and 50; with another radius the distances scale
// and the losses stay the same.
TEST_P(BombTest, ExplosionFallsOffToHalfAtTheRim) {
    const float radius = GetParam();
    Character& bomber = Unit(GameResources::UNIT_ID_BOMBER);
    // The bomb starts at its thrower, so this makes (2, 2) the centre of the blast without any
    // flight.
    Place(bomber, {2, 2});
    EnemyCharacter& centre = Tough({2, 2});
    EnemyCharacter& half = Tough({2 + radius * 0.5f, 2});
    EnemyCharacter& rim = Tough({2, 2 - radius});
    EnemyCharacter& outside = Tough({2 - radius - 0.3f, 2});
    SyncPhysics();
    Watch({&centre, &half, &rim, &outside});
    auto& bomb = dynamic_cast<BomberProjectile&>(Fire(bomber, centre, 100, false, 0, 2.0f, radius, true));
    // Exploding directly skips the contact, so the centre enemy's loss comes from the blast alone.
    bomb.Explode();
    EXPECT_NEAR(Lost(centre), 100.0, 1e-3);
    EXPECT_NEAR(Lost(half), 75.0, 1e-3);
    EXPECT_NEAR(Lost(rim), 50.0, 1e-3);
    EXPECT_EQ(Lost(outside), 0.0);
    ASSERT_EQ(Hits.size(), 3u);
    // The critical flag of the shot passes to every blast hit, unlike the rocket's blast.
    for (const Hit& hit : Hits) EXPECT_TRUE(hit.Critical);
    EXPECT_TRUE(bomb.IsExploded());
    EXPECT_EQ(ActiveShots("Bomb"), 1);  // stays for its effect
    // The division is cut to whole frames, so two more are added to get past the delay. The battle
    // is still paused, which shows that this delay does not wait for game time.
    Frames(static_cast<int>(BomberProjectile::EXPLODED_DESPAWN_DELAY / FRAME) + 2);
    EXPECT_EQ(ActiveShots("Bomb"), 0);
}

INSTANTIATE_TEST_SUITE_P(Radii, BombTest, ::testing::Values(0.6f, 1.0f, 1.5f));

TEST_F(ProjectileFixture, BombFuseBurnsWhilePaused) {
    Character& bomber = Unit(GameResources::UNIT_ID_BOMBER);
    EnemyCharacter& far = Tough({0, -4});
    auto& bomb = dynamic_cast<BomberProjectile&>(Fire(bomber, far, 10, false, 0, 0.0f, 0.5f));
    // The fixture's pause is left on. After 230 frames (3.83 s) the bomb is whole and after 250
    // (4.17 s) it has exploded, so the fuse runs about 4 s of real time.
    Frames(230);
    EXPECT_FALSE(bomb.IsExploded());
    Frames(20);
    EXPECT_TRUE(bomb.IsExploded());
}

TEST_F(ProjectileFixture, BombExplodingOnContactRelaunchesAtTheNextEnemy) {
    Character& bomber = Unit(GameResources::UNIT_ID_BOMBER);
    EnemyCharacter& a = Tough({1, 0});
    EnemyCharacter& b = Tough({-2, 0});
    auto& bomb = dynamic_cast<BomberProjectile&>(Fire(bomber, a, 10, true, 2, 5.0f, 0.3f));
    bomb.GetNode().SetPosition({1, 0});
    SyncPhysics();
    bomb.OnTriggerEnter2D(*a.Collider);
    EXPECT_TRUE(bomb.IsExploded());
    // A bomb does not bounce itself: the exploded one stays for its effect while a second one is
    // launched with the remaining ricochet.
    ASSERT_EQ(ActiveShots("Bomb"), 2);
    BomberProjectile* next = nullptr;
    for (const auto& root : engine.Scenes().ActiveScene()->Roots()) {
        auto* candidate = root->GetComponent<BomberProjectile>();
        // The pool may keep inactive bombs in the scene, so a candidate must be active as well as
        // different from the exploded one.
        if (candidate && candidate != &bomb && candidate->GetNode().ActiveInHierarchy()) next = candidate;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Target(), &b);
    EXPECT_EQ(next->RicochetsLeft(), 1);
    EXPECT_EQ(next->KnockbackForceCarried(), 0.0f);
    // The new bomb starts where the old one exploded, not at the thrower's place at the origin.
    EXPECT_NEAR(next->GetNode().Position().x, 1.0f, 1e-2f);
    EXPECT_NEAR(next->GetNode().Position().y, 0.0f, 1e-2f);
}

TEST_F(ProjectileFixture, RocketAcceleratesFromAFifthOfItsSpeedToTheTop) {
    Character& rocketeer = Unit(GameResources::UNIT_ID_ROCKET);
    EnemyCharacter& far = Tough({0, 4.5f});
    Game->PauseGame(false);
    auto& rocket = dynamic_cast<RocketProjectile&>(Fire(rocketeer, far, 10, false, 0));
    EXPECT_FLOAT_EQ(rocket.CurrentSpeed(), 1.0f);
    Frames(15);  // 0.25 s
    // The speed climbs by 8 in half a second, so a quarter second gives 1 + 16 x 0.25 = 5. One
    // frame adds about 0.27, more than the tolerance, so a frame too many or too few would fail.
    EXPECT_NEAR(rocket.CurrentSpeed(), 1.0f + 8.0f / 0.5f * 0.25f, 0.05f);
    Frames(30);
    EXPECT_FLOAT_EQ(rocket.CurrentSpeed(), rocket.MaxSpeed);
}

TEST_F(ProjectileFixture, RocketExplosionHurtsByDistanceWithoutCriticalOrPush) {
    Character& rocketeer = Unit(GameResources::UNIT_ID_ROCKET);
    Place(rocketeer, {-3, -3});
    EnemyCharacter& direct = Tough({-3, -3});
    EnemyCharacter& half = Tough({-2.5f, -3});
    EnemyCharacter& outside = Tough({-3, -1.7f});
    SyncPhysics();
    Watch({&direct, &half, &outside});
    auto& rocket = dynamic_cast<RocketProjectile&>(Fire(rocketeer, direct, 100, false, 0, 4.0f, 1.0f, true));
    rocket.OnTriggerEnter2D(*direct.Collider);
    EXPECT_TRUE(rocket.IsExploded());
    EXPECT_EQ(rocket.HitCount(), 1);
    // At its centre the blast deals 1.5 times the damage, on top of the 100 of the contact. Half a
    // radius away it deals 75, and 1.3 away, past the radius of 1, nothing.
    EXPECT_NEAR(Lost(direct), 100.0 + 150.0, 1e-3);  // the hit, then its share of the blast
    EXPECT_NEAR(Lost(half), 75.0, 1e-3);
    EXPECT_EQ(Lost(outside), 0.0);
    ASSERT_EQ(Hits.size(), 3u);
    EXPECT_TRUE(Hits[0].Critical);
    EXPECT_FALSE(Hits[1].Critical);
    EXPECT_FALSE(Hits[2].Critical);
}

TEST_F(ProjectileFixture, RocketRedirectsToTheEnemyNearestItsTarget) {
    Character& rocketeer = Unit(GameResources::UNIT_ID_ROCKET);
    EnemyCharacter& a = Tough({2, 0});
    EnemyCharacter& b = Tough({2, 1});
    Tough({-3, 0});
    auto& rocket = dynamic_cast<RocketProjectile&>(Fire(rocketeer, a, 10, true, 1, 3.0f, 0.2f));
    // The rocket turns towards b, 1 away from a, and not towards the enemy 5 away from it. Unlike
    // a bomb it goes on as the same object, and explodes at the next contact because its one
    // ricochet is spent.
    rocket.OnTriggerEnter2D(*a.Collider);
    EXPECT_FALSE(rocket.IsExploded());
    EXPECT_EQ(rocket.Target(), &b);
    EXPECT_EQ(rocket.KnockbackForceCarried(), 0.0f);
    EXPECT_FLOAT_EQ(rocket.CurrentSpeed(), 1.0f);
    rocket.OnTriggerEnter2D(*b.Collider);
    EXPECT_TRUE(rocket.IsExploded());
}

TEST_F(ProjectileFixture, RocketThatLosesEveryTargetExplodesOneSecondLater) {
    Character& rocketeer = Unit(GameResources::UNIT_ID_ROCKET);
    EnemyCharacter& target = Tough({0, 3});
    Tough({0, -11});  // too far to be found
    Game->PauseGame(false);
    auto& rocket = dynamic_cast<RocketProjectile&>(Fire(rocketeer, target, 10, false, 0));
    Frames(2);
    // Damage equal to the remaining health kills the target at once, and the one other enemy is
    // out of reach, so the countdown starts here.
    target.TakeDamage(nullptr, &target, target.Health, false, 0.0f);
    Frames(30);
    Tough({0.5f, 0.5f});  // found too late: the rocket is already doomed
    // 50 frames after the loss (0.83 s) the rocket still flies, and after 65 (1.08 s) it has
    // exploded: the new enemy neither stops nor restarts the countdown.
    Frames(20);
    EXPECT_FALSE(rocket.IsExploded());
    Frames(15);
    EXPECT_TRUE(rocket.IsExploded());
}

}  // namespace
}  // namespace ringfort::testing
