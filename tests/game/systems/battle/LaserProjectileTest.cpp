/*
 * Follows laser beams from firing to their return to the pool: the damage ticks, the stretched
 * shape, the fade and the ricochet links. A beam is fired through the fixture or by the laser unit
 * itself, frames are run, and the recorded hits and the beam's own state are compared. Ticks are
 * counted in real time but the beam's life in game time, so the expected number of hits depends on
 * the game speed.
 */
#include "ProjectileFixture.h"

#include "game/systems/battle/LaserCharacter.h"
#include "game/systems/battle/LaserProjectile.h"

namespace ringfort::testing {
namespace {

class LaserTest : public ProjectileFixture {
protected:
    // A cast to a reference throws when the type is wrong, so a mistaken unit stops the test here.
    LaserCharacter& Laser() { return dynamic_cast<LaserCharacter&>(Unit(GameResources::UNIT_ID_LASER)); }

    LaserProjectile& Beam(Character& target, double damage, bool ricochet = false, int count = 0) {
        return dynamic_cast<LaserProjectile&>(Fire(Laser(), target, damage, ricochet, count));
    }

    /// Runs frames of dt until the beam starts fading; returns the ticks the laser unit dealt.
    int TicksUntilFade(LaserProjectile& beam, float dt) {
        // The limit of 1000 frames ends the loop even if the beam never starts to fade.
        for (int i = 0; i < 1000 && !beam.IsFadingOut(); ++i) engine.Tick(dt);
        return static_cast<int>(LaserHits().size());
    }

    std::vector<Hit> LaserHits() {
        std::vector<Hit> hits;
        // Hits of ricochet links are included, since links name the laser unit as their source.
        for (const Hit& hit : Hits)
            if (hit.Source == &Laser()) hits.push_back(hit);
        return hits;
    }
};

struct TickCase {
    float GameSpeed;
    int Ticks;
};

class LaserTickTest : public LaserTest, public ::testing::WithParamInterface<TickCase> {};

// 0.05 s frames: two of them make exactly one tick period.
TEST_P(LaserTickTest, TicksFollowRealTimeWhileTheBeamLivesInGameTime) {
    EnemyCharacter& target = Tough({1.5f, 0});
    Game->PauseGame(false);
    Economy->GameSpeed = GetParam().GameSpeed;
    LaserProjectile& beam = Beam(target, 150);
    EXPECT_NEAR(beam.DamagePerTick().ToDouble(), 10.0, 1e-5);  // the damage spread over the beam's ticks
    EXPECT_EQ(TicksUntilFade(beam, 0.05f), GetParam().Ticks);
    for (const Hit& hit : LaserHits()) EXPECT_NEAR(hit.Damage, 10.0, 1e-5);
}

// At speed 1, 15 ticks of 0.1 s fill a life of 1.5 s. At speed 2 that life is 0.75 real seconds,
// which holds 7 whole ticks, and at speed 3 it is 0.5 s with 5. Each tick still deals 10, so the
// totals are 150, 70 and 50.
INSTANTIATE_TEST_SUITE_P(Speeds, LaserTickTest,
                         ::testing::Values(TickCase{1.0f, 15}, TickCase{2.0f, 7}, TickCase{3.0f, 5}));

TEST_F(LaserTest, BeamSpansItsEndsAndFadesThenReturnsToThePool) {
    EnemyCharacter& target = Tough({3, 4});
    Game->PauseGame(false);
    LaserProjectile& beam = Beam(target, 15);
    engine.Tick(0.01f);
    // The target at (3, 4) is 5 units from the centre, so the beam's node sits halfway, at x 1.5,
    // and is stretched to length 5.
    EXPECT_NEAR(beam.GetNode().Position().x, 1.5f, 0.05f);
    EXPECT_NEAR(beam.GetNode().LocalScale().x, 5.0f, 0.1f);
    EXPECT_EQ(beam.GetNode().LocalScale().y, beam.LaserWidth);
    TicksUntilFade(beam, 0.05f);
    EXPECT_FALSE(beam.IsDespawned());
    // The division is cut down to whole frames, and the three extra ones cover the remainder.
    Frames(static_cast<int>(beam.FadeOutDuration / FRAME) + 3);
    EXPECT_TRUE(beam.IsDespawned());
    EXPECT_EQ(ActiveShots("LaserBeam"), 0);
}

TEST_F(LaserTest, LaserUnitDeathFadesItsBeamAtOnce) {
    EnemyCharacter& target = Tough({1.5f, 0});
    Game->PauseGame(false);
    LaserCharacter& laser = Laser();
    // With no cooldown left and a tiny attack interval, the unit fires by itself within the next
    // two frames.
    laser.SetAttackCooldown(0.0f);
    laser.AttackSpeed = 0.01f;
    Frames(2);
    LaserProjectile* beam = laser.CurrentLaser();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->Target(), &target);
    EXPECT_EQ(beam->LaserDuration, laser.LaserDuration);
    EXPECT_FALSE(beam->IsFadingOut());
    // The damage equals all the remaining health, and no tick follows, so the fade has to start
    // inside this call.
    laser.TakeDamage(nullptr, &laser, laser.Health, false, 0.0f);
    EXPECT_TRUE(beam->IsFadingOut());
}

TEST_F(LaserTest, RicochetChainLinksTargetToTargetWithFullDamage) {
    EnemyCharacter& a = Tough({1.5f, 0});
    EnemyCharacter& b = Tough({1.5f, 1});
    EnemyCharacter& c = Tough({1.5f, 2.5f});
    Watch({&a, &b, &c});
    Game->PauseGame(false);
    LaserProjectile& beam = Beam(a, 150, true, 2);
    // The links already exist before any frame has run, so the chain is built when the beam is
    // fired.
    ASSERT_EQ(beam.ChildRicochets().size(), 1u);
    LaserProjectile& first = *beam.ChildRicochets()[0];
    EXPECT_TRUE(first.IsRicochetLaser());
    EXPECT_EQ(first.SourceEnd(), &a);
    EXPECT_EQ(first.TargetEnd(), &b);
    EXPECT_EQ(first.Source(), &Laser());  // credited to the unit
    ASSERT_EQ(first.ChildRicochets().size(), 1u);
    LaserProjectile& second = *first.ChildRicochets()[0];
    EXPECT_EQ(second.SourceEnd(), &b);
    EXPECT_EQ(second.TargetEnd(), &a);  // a link only avoids its own start
    EXPECT_TRUE(second.ChildRicochets().empty());
    TicksUntilFade(beam, 0.05f);
    // a is hit by the main beam and by the second link, 150 each. b is hit once, and c is never
    // reached because from b it is 1.5 away while a is only 1.
    EXPECT_NEAR(Lost(a), 300.0, 1e-3);
    EXPECT_NEAR(Lost(b), 150.0, 1e-3);
    EXPECT_EQ(Lost(c), 0.0);
}

TEST_F(LaserTest, DespawnedBeamFadesItsLinks) {
    EnemyCharacter& a = Tough({1.5f, 0});
    Tough({1.5f, 1});
    LaserProjectile& beam = Beam(a, 150, true, 1);
    ASSERT_EQ(beam.ChildRicochets().size(), 1u);
    LaserProjectile& link = *beam.ChildRicochets()[0];
    beam.Despawn();
    EXPECT_TRUE(beam.IsDespawned());
    EXPECT_TRUE(link.IsFadingOut());
}

TEST_F(LaserTest, PausedBeamHoldsItsTicksAndItsFade) {
    EnemyCharacter& target = Tough({1.5f, 0});
    Game->PauseGame(false);
    LaserProjectile& beam = Beam(target, 150);
    Frames(6, 0.05f);
    const std::size_t ticks = LaserHits().size();
    Game->PauseGame(true);
    // Two seconds is longer than the beam's whole life at speed 1, so a clock that kept running
    // would show.
    Frames(40, 0.05f);
    EXPECT_EQ(LaserHits().size(), ticks);
    // The fade is started during the pause, so the unchanged alpha below shows that fading waits
    // as well.
    beam.StartFadeOut();
    const float alpha = beam.Alpha();
    Frames(40, 0.05f);
    EXPECT_EQ(beam.Alpha(), alpha);
    EXPECT_FALSE(beam.IsDespawned());
    Game->PauseGame(false);
    Frames(20, 0.05f);
    EXPECT_TRUE(beam.IsDespawned());
}

}  // namespace
}  // namespace ringfort::testing
