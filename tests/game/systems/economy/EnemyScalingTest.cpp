/*
 * Checks how enemy health, damage and mass grow with wave and tier. Health and damage start from a
 * base value and are multiplied by a tier factor, by exponential growth per wave and by an
 * optional milestone curve, with a separate growth rate and curve for each. Most tests call the
 * formulas directly with a wave; the later ones go through the unit queries, which take the wave
 * from the fixture's callback. Setting a growth rate to 1 removes that factor, which leaves the
 * milestone curve to be tested by itself.
 */
#include "EconomyFixture.h"

#include <cmath>

using namespace ringfort;

namespace {

class EnemyScalingTest : public EconomyFixture {
protected:
    static WaveDifficultyDTO Milestones(std::vector<DifficultyMilestoneDTO> milestones) {
        WaveDifficultyDTO difficulty;
        difficulty.WaveDifficulty = std::move(milestones);
        return difficulty;
    }
};

struct GrowthCase {
    int Tier;
    int Wave;
    float Base;
    double ExpectedHealth;  // worked out from ((T - 1) * 0.5 + 1) * base * 1.13^(w - 1)
    double ExpectedDamage;  // floor(((T - 1) * 0.4 + 1) * base * 1.07^w)
};

const GrowthCase GROWTH_CASES[] = {
    {1, 1, 100, 100.0, 107},       {1, 2, 100, 113.0, 114},  // 114.49
    {1, 5, 100, 163.047361, 140},                            // 140.255...
    {1, 10, 100, 300.404194, 196},                           // 196.715...
    {1, 30, 10, 346.158389, 76},                             // 76.122...
    {2, 1, 100, 150.0, 149},                                 // 140 * 1.07 = 149.8
    {3, 4, 100, 288.5794, 235},                              // 180 * 1.07^4 = 235.94...
    {5, 10, 20, 180.242516, 102},                            // 52 * 1.07^10 = 102.29...
};

TEST_F(EnemyScalingTest, HealthAndDamageGrowPerWaveAndTierWithoutMilestones) {
    for (const GrowthCase& c : GROWTH_CASES) {
        _user.CurrentTier = c.Tier;
        // Health keeps its fraction and is compared with a relative tolerance, while damage is
        // floored to a whole number and must match exactly.
        EXPECT_LT(Relative(_economy.GetEnemyHealth(c.Wave, c.Base), c.ExpectedHealth), 2e-6)
            << "tier " << c.Tier << " wave " << c.Wave << " health " << _economy.GetEnemyHealth(c.Wave, c.Base);
        EXPECT_EQ(_economy.GetEnemyDamage(c.Wave, c.Base), BigNumber(c.ExpectedDamage))
            << "tier " << c.Tier << " wave " << c.Wave;
    }
}

TEST_F(EnemyScalingTest, FirstWaveOfFirstTierHasExactlyTheBaseHealth) {
    // The health exponent is wave - 1, so on wave 1 the growth factor is exactly 1 and no
    // tolerance is needed.
    EXPECT_EQ(_economy.GetEnemyHealth(1, 12), BigNumber(12));
    EXPECT_EQ(_economy.GetEnemyHealth(1, 0.5f), BigNumber(0.5));
}

TEST_F(EnemyScalingTest, GrowthComesFromTheTuningValues) {
    _tuning.EnemyHealthGrowth = 2.0f;
    _tuning.EnemyDamageGrowth = 1.5f;
    // The two exponents differ: health uses wave - 1, so wave 4 gives 2^3, while damage uses the
    // wave itself, so wave 3 gives 1.5^3 = 3.375.
    EXPECT_EQ(_economy.GetEnemyHealth(4, 10), BigNumber(80));  // 10 * 2^3
    EXPECT_EQ(_economy.GetEnemyDamage(3, 10), BigNumber(33));  // floor(10 * 3.375)
    EXPECT_EQ(_economy.GetEnemyDamage(0, 10), BigNumber(10));  // growth^0
}

struct MilestoneCase {
    // Each milestone reads as first wave, waves per step and percent per step. For {10, 5, 20},
    // wave 27 has (27 - 10) / 5 = 3 whole steps, so the factor is 1.2^3 = 1.728.
    std::vector<DifficultyMilestoneDTO> Milestones;
    int Wave;
    double ExpectedFactor;
};

TEST_F(EnemyScalingTest, MilestonesMultiplyByTheLastMatchingStepRule) {
    // Plain growth 1 leaves the milestone factor alone on a base of 100.
    _tuning.EnemyHealthGrowth = 1.0f;
    const std::vector<MilestoneCase> cases = {
        {{{10, 5, 20}}, 9, 1.0},   // before its first wave
        {{{10, 5, 20}}, 10, 1.0},  // zero steps yet
        {{{10, 5, 20}}, 14, 1.0},
        {{{10, 5, 20}}, 15, 1.2},
        {{{10, 5, 20}}, 27, 1.728},  // (27 - 10) / 5 = 3 steps
        {{{10, 0, 20}}, 50, 1.0},    // no step size, no steps
        {{{1, 1, 10}}, 3, 1.21},
        {{{10, 5, 20}, {5, 1, 10}}, 12, std::pow(1.1, 7)},   // the second replaces the first
        {{{5, 1, 10}, {10, 5, 20}}, 12, 1.0},                // the later one matches and has 0 steps
        {{{5, 1, 10}, {100, 1, 50}}, 12, std::pow(1.1, 7)},  // a later one that does not match leaves it
        {{}, 40, 1.0},                                       // an empty curve is the plain growth
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const MilestoneCase& c = cases[i];
        // Replaces the whole curve, so nothing carries over from the case before.
        _tuning.EnemyHealthDifficulty = Milestones(c.Milestones);
        EXPECT_LT(Relative(_economy.GetEnemyHealth(c.Wave, 100), 100 * c.ExpectedFactor), 1e-6)
            << "case " << i << ": " << _economy.GetEnemyHealth(c.Wave, 100);
    }
}

TEST_F(EnemyScalingTest, MilestonesNeverOverflowOrDivideByZero) {
    // Curves made in code are not checked by the reader; the arithmetic must hold on its own.
    _tuning.EnemyHealthGrowth = 1.0f;
    // From -2147483647 to 2147483647 is 4294967294 waves, which needs more than 32 bits. With a
    // step of 1000000000 that makes 4 steps of 0 percent, so the factor stays 1. The last case
    // reaches exactly one step of 5 percent.
    const std::vector<MilestoneCase> cases = {
        {{{-2147483647, -1, 5}}, 1, 1.0},  // a negative step is no step
        {{{-2147483647, 0, 5}}, 2147483647, 1.0},
        {{{-2147483647, 1000000000, 0}}, 2147483647, 1.0},  // the wave distance exceeds int
        {{{0, 2147483647, 5}}, 2147483647, 1.05},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const MilestoneCase& c = cases[i];
        _tuning.EnemyHealthDifficulty = Milestones(c.Milestones);
        EXPECT_LT(Relative(_economy.GetEnemyHealth(c.Wave, 100), 100 * c.ExpectedFactor), 1e-6)
            << "case " << i << ": " << _economy.GetEnemyHealth(c.Wave, 100);
    }
}

TEST_F(EnemyScalingTest, HealthAndDamageReadTheirOwnCurves) {
    _tuning.EnemyHealthGrowth = 1.0f;
    _tuning.EnemyDamageGrowth = 1.0f;
    _tuning.EnemyDamageDifficulty = Milestones({{10, 5, 25}});
    // Only the damage curve is set at this point, so health must stay at its base. Damage has
    // taken (20 - 10) / 5 = 2 steps: 100 * 1.5625 = 156.25, floored to 156.
    EXPECT_EQ(_economy.GetEnemyHealth(20, 100), BigNumber(100));
    EXPECT_EQ(_economy.GetEnemyDamage(20, 100), BigNumber(156));  // floor(100 * 1.25^2)
    _tuning.EnemyHealthDifficulty = Milestones({{10, 10, 50}});
    EXPECT_LT(Relative(_economy.GetEnemyHealth(20, 100), 150.0), 1e-9);  // one step of 50 %
    // Repeated after the health curve is set, to show that it leaves damage alone.
    EXPECT_EQ(_economy.GetEnemyDamage(20, 100), BigNumber(156));
}

TEST_F(EnemyScalingTest, EnemyStatsFollowTheCurrentWave) {
    _wave = 3;
    // The false argument selects the enemy side. On wave 3 health has grown twice, while attack
    // speed, range and movement below come unchanged from the record.
    EXPECT_LT(Relative(_economy.GetMaxHealth(false, _enemy), 100 * 1.13 * 1.13), 2e-6);
    EXPECT_EQ(_economy.GetDamage(false, _enemy), BigNumber(122));  // floor(100 * 1.07^3 = 122.5)
    EXPECT_FLOAT_EQ(_economy.GetAttackSpeed(false, _enemy), 0.8f);
    EXPECT_FLOAT_EQ(_economy.GetAttackRange(false, _enemy), 0.6f);
    EXPECT_FLOAT_EQ(_economy.GetMoveSpeed(false, _enemy), 0.5f);
}

TEST_F(EnemyScalingTest, EnemyMassGrowsThreePercentPerWaveUpToAHundredfold) {
    // The factor is 1.03^wave, with the wave itself as exponent: 1 on wave 0 and 1.03 on wave 1.
    // Wave 155 gives 97.67; wave 156 would give 100.6 and is held at 100, so a mass of 2 stops at
    // 200.
    const std::pair<int, float> cases[] = {
        {0, 2.0f}, {1, 2.06f}, {10, 2.0f * 1.3439164f}, {155, 2.0f * 97.67194f}, {156, 200.0f}, {400, 200.0f}};
    for (auto [wave, expected] : cases) {
        _wave = wave;
        EXPECT_NEAR(_economy.GetMass(false, _enemy), expected, expected * 1e-4) << "wave " << wave;
    }
    // The wave is still 400 from the last case, yet the player's unit keeps its recorded mass.
    EXPECT_FLOAT_EQ(_economy.GetMass(true, _ranger), 2.0f);
}

TEST_F(EnemyScalingTest, CreativeEnemySpeedReplacesTheRecordWhileItsOverrideIsOn) {
    std::optional<float> creative = 3.0f;
    // The callback captures the optional by reference, so clearing it below takes effect at the
    // next query without setting the source again.
    _economy.SetCreativeEnemySpeedSource([&] { return creative; });
    EXPECT_FLOAT_EQ(_economy.GetMoveSpeed(false, _enemy), 3.0f);
    // The override reaches enemies alone; the player's unit keeps its recorded 1.5.
    EXPECT_FLOAT_EQ(_economy.GetMoveSpeed(true, _ranger), 1.5f);
    creative.reset();
    EXPECT_FLOAT_EQ(_economy.GetMoveSpeed(false, _enemy), 0.5f);
}

}  // namespace
