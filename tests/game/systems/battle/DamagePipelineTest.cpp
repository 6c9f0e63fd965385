/*
 * Follows damage from the attacker's rolls to the health the target loses. The fixture subscribes
 * to the static damage event and stores each hit, so tests can check the amount, the critical flag
 * and both parties. Some tests call PerformAttack or TakeDamage directly for a single exact hit,
 * others let frames run and pick out one attacker's hits. Unit and enemy records are changed
 * before the battle opens, character stats afterwards.
 */
#include "BattleSceneFixture.h"

#include "engine/physics/RigidBody2D.h"
#include "game/systems/battle/MeleeCharacter.h"

#include <cmath>

namespace ringfort::testing {
namespace {

struct HitRecord {
    Character* Source;
    Character* Target;
    BigNumber Damage;
    bool Critical;
};

class DamageFixture : public BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        _hits = Character::CharacterReceivedDamaged.Subscribe(
            [this](Character* source, Character* target, BigNumber damage, bool critical) {
                Hits.push_back({source, target, damage, critical});
            });
    }

    std::vector<HitRecord> Hits;

private:
    // Declared after Hits and therefore destroyed before it, because the callback writes into that
    // vector.
    Subscription _hits;
};

// Chances are percentages, set to 0 or 100 so that the random rolls have a certain outcome. With
// both at 100, 10 * 2 * 3 = 60, and at distance 3.5 the bonus of three whole units makes it 60 *
// 1.3 = 78.
struct AttackCase {
    float CriticalChance;
    float SuperCriticalChance;
    float TargetDistance;
    double Damage;
    bool Critical;
};

class AttackDamageTest : public DamageFixture, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(AttackDamageTest, RollsThenDamagePerMeter) {
    Resources.UnitDatas[0].ProjectileTemplate.clear();  // the ranged record strikes directly here
    Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 1;
    OpenBattle();
    (*Run->RunWorkshopUpgradeDataLevels)["DamagePerMeter"] = 1;  // 10 % per whole unit
    // Confirms that the record without a projectile produced a melee unit, whose PerformAttack
    // lands at once without any frames for a flight.
    auto* unit = dynamic_cast<MeleeCharacter*>(Spawner->HomeCharacters.at(1));
    ASSERT_NE(unit, nullptr);
    const AttackCase& c = GetParam();
    unit->AttackPower = 10;
    unit->CriticalChance = c.CriticalChance;
    unit->SuperCriticalChance = c.SuperCriticalChance;
    unit->CriticalFactor = 2;
    unit->SuperCriticalFactor = 3;
    EnemyCharacter& enemy = Enemy({0.0f, c.TargetDistance});
    // Far more health than any case takes, so the hit cannot kill the enemy.
    enemy.Health = 1e9;
    unit->PerformAttack(enemy);
    ASSERT_EQ(Hits.size(), 1u);
    EXPECT_NEAR(Hits[0].Damage.ToDouble(), c.Damage, 1e-4);
    EXPECT_EQ(Hits[0].Critical, c.Critical);
    EXPECT_EQ(Hits[0].Source, unit);
    EXPECT_EQ(Hits[0].Target, &enemy);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttackDamageTest,
                         ::testing::Values(AttackCase{0, 0, 0.5f, 10, false}, AttackCase{100, 0, 0.5f, 20, true},
                                           AttackCase{100, 100, 0.5f, 60, true},  // both factors, shown as critical
                                           AttackCase{0, 100, 0.5f, 10, false},   // super-critical needs a critical
                                           AttackCase{0, 0, 0.99f, 10, false},    // under one unit: no bonus
                                           AttackCase{0, 0, 1.0f, 11, false}, AttackCase{0, 0, 3.5f, 13, false},
                                           AttackCase{100, 100, 3.5f, 78, true}));

// The percentage is taken off first, then the flat amount: 1000 at 50 % is 500, less 100 is 400.
// For 150 it would be 75 - 100, which is held at 0.
struct DefenceCase {
    double Percentage;
    double Absolute;
    double Damage;
    double Taken;
};

class BaseDefenceTest : public DamageFixture, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(BaseDefenceTest, PercentageFirstThenFlatNeverBelowZero) {
    OpenBattle();
    BaseCharacter& base = *Spawner->BaseCharacter();
    base.DefensePercentage = GetParam().Percentage;
    base.DefenseAbsolute = GetParam().Absolute;
    const BigNumber before = base.Health;
    base.TakeDamage(nullptr, &base, GetParam().Damage, false, 5.0f);
    ASSERT_EQ(Hits.size(), 1u);  // raised even when nothing gets through
    EXPECT_NEAR(Hits[0].Damage.ToDouble(), GetParam().Taken, 1e-6);
    // The reported damage and the health actually lost must agree, so the event carries the amount
    // after defence.
    EXPECT_NEAR((before - base.Health).ToDouble(), GetParam().Taken, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaseDefenceTest,
                         ::testing::Values(DefenceCase{50, 100, 1000, 400}, DefenceCase{50, 100, 150, 0},
                                           DefenceCase{0, 0, 70, 70}, DefenceCase{20, 0, 100, 80},
                                           DefenceCase{0, 30, 100, 70}));

TEST_F(DamageFixture, BaseDefenceComesFromTheRunUpgrades) {
    OpenBattle();
    (*Run->RunWorkshopUpgradeDataLevels)["BaseDefensePercentage"] = 5;  // 50 %
    (*Run->RunWorkshopUpgradeDataLevels)["BaseDefenseAbsolute"] = 10;   // 100
    BaseCharacter& base = *Spawner->BaseCharacter();
    // The levels were written straight into the run's data, so the base has to recompute its stats
    // before they count.
    base.UpdateStats(false);
    base.TakeDamage(nullptr, &base, 1000, false, 0.0f);
    EXPECT_NEAR(Hits.at(0).Damage.ToDouble(), 400.0, 1e-6);
}

TEST_F(DamageFixture, MeleeEnemyStrikesGrowByFourPercent) {
    OpenBattle();
    EnemyCharacter& enemy = Enemy({0.55f, 0});
    // A high attack speed fits at least ten strikes into the one and a half seconds below.
    enemy.AttackSpeed = 20;
    const BigNumber power = enemy.AttackPower;
    Frames(90);
    std::vector<BigNumber> strikes;
    // Other characters may deal damage in the meantime, so only this enemy's hits are kept.
    for (const HitRecord& hit : Hits)
        if (hit.Source == &enemy) strikes.push_back(hit.Damage);
    ASSERT_GE(strikes.size(), 10u);
    // Strike k deals the power times 1.04 to the k. The first is therefore unchanged and the
    // tenth, with k = 9, is about 1.42 times as strong.
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_NEAR((strikes[k] / power).ToDouble(), std::pow(1.04, static_cast<double>(k)), 1e-9) << "strike " << k;
    EXPECT_EQ(enemy.AttackCount(), static_cast<int>(strikes.size()));
}

TEST_F(DamageFixture, RangedEnemyShotsDoNotGrow) {
    // Giving the record a projectile before the battle opens makes this a ranged enemy, with an
    // attack distance long enough to shoot from where it is placed.
    Resources.EnemyUnitDatas[0].ProjectileTemplate = "EnemyStone";
    Resources.EnemyUnitDatas[0].AttackDistance = 1.5f;
    OpenBattle();
    EnemyCharacter& enemy = Enemy({1.2f, 0});
    enemy.AttackSpeed = 5;
    Frames(240);
    std::vector<BigNumber> shots;
    for (const HitRecord& hit : Hits)
        if (hit.Source == &enemy) shots.push_back(hit.Damage);
    ASSERT_GE(shots.size(), 3u);
    for (const BigNumber& shot : shots) EXPECT_EQ(shot, enemy.AttackPower);
    // The strike count stays at zero for shots, which fits their constant damage.
    EXPECT_EQ(enemy.AttackCount(), 0);
}

TEST_F(DamageFixture, KnockbackPushesEnemiesAwayByForceOverMass) {
    OpenBattle();
    // While paused the enemies do not walk, so the measured velocity comes from the knockback
    // alone.
    Game->PauseGame(true);
    for (float mass : {2.0f, 4.0f}) {
        EnemyCharacter& enemy = Enemy({0, -2});
        SyncPhysics();
        // The character's Mass must be the divisor: a force of 4 gives speed 2 for mass 2 and
        // speed 1 for mass 4. The push points down because the enemy stands below the base.
        enemy.Mass = mass;
        enemy.Health = 1e6;
        enemy.TakeDamage(nullptr, &enemy, 1, false, 4.0f);
        const Vec2 velocity = enemy.GetNode().GetComponent<RigidBody2D>()->LinearVelocity();
        EXPECT_NEAR(velocity.x, 0.0f, 1e-5f);
        EXPECT_NEAR(velocity.y, -4.0f / mass, 1e-4f) << "mass " << mass;  // the record's body weighs 1
    }
}

TEST_F(DamageFixture, KilledCharacterIgnoresFurtherDamage) {
    OpenBattle();
    EnemyCharacter& enemy = Enemy({2, 0});
    // Twice the remaining health is dealt, so the health must stop at zero instead of going
    // negative.
    enemy.TakeDamage(nullptr, &enemy, enemy.Health * 2.0, false, 0.0f);
    EXPECT_TRUE(enemy.IsDead);
    EXPECT_EQ(enemy.Health, BigNumber(0));
    enemy.TakeDamage(nullptr, &enemy, 5, false, 0.0f);
    // The hit on the dead enemy raised no event, so listeners do not see damage after a death.
    EXPECT_EQ(Hits.size(), 1u);
}

}  // namespace
}  // namespace ringfort::testing
