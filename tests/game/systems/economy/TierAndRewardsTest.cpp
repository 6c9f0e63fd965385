/*
 * Checks the factors that turn a tier into crown and cash rewards, and how run upgrades, research
 * and cards combine with them. Tests change the fixture's profile and run levels and then read a
 * getter, which works from the current state, so a level set midway shows in the next reading and
 * stays set until the test ends. Rewards are multiplied together, while the free upgrade chances
 * are added up.
 */
#include "EconomyFixture.h"

#include "game/rules/economy/GameUtilities.h"

using namespace ringfort;

namespace {

using TierAndRewardsTest = EconomyFixture;

// The factor is 1 + 0.8 x (tier - 1): tier 1 gives 1.0 and tier 13 gives 1 + 9.6 = 10.6.
TEST_F(TierAndRewardsTest, CrownFactorRisesByPointEightPerTier) {
    const float expected[] = {1.0f, 1.8f, 2.6f, 3.4f, 4.2f, 5.0f, 5.8f, 6.6f, 7.4f, 8.2f, 9.0f, 9.8f, 10.6f};
    for (int tier = 1; tier <= 13; ++tier)
        EXPECT_NEAR(_economy.GetTierCrownMultiplier(tier), expected[tier - 1], 1e-5f) << "tier " << tier;
}

// The table is indexed from 0, so entry 8 is tier 9: 7.5 there against 7.4 from the formula. Entry
// 12 holds 14.7 where the formula gives 10.6, so neither can stand in for the other.
TEST_F(TierAndRewardsTest, RewardsUseTheFormulaWhereTheDisplayTableDiffersFromTierNine) {
    EXPECT_NEAR(_economy.GetTierCrownMultiplier(9), 7.4f, 1e-5f);
    EXPECT_FLOAT_EQ(GameUtilities::TierCrownMultiplier[8], 7.5f);
    EXPECT_FLOAT_EQ(GameUtilities::TierCrownMultiplier[12], 14.7f);
}

TEST_F(TierAndRewardsTest, MinusOneMeansTheProfilesCurrentTier) {
    _user.CurrentTier = 4;
    EXPECT_NEAR(_economy.GetTierCrownMultiplier(-1), 3.4f, 1e-5f);
    EXPECT_NEAR(_economy.GetTierCrownMultiplier(2), 1.8f, 1e-5f);
}

// The factor is 1.05 to the power tier - 1, so the steps compound: tier 3 gives 1.05 x 1.05 =
// 1.1025, not 1.10.
TEST_F(TierAndRewardsTest, CashFactorGrowsFivePercentPerTier) {
    const std::pair<int, float> cases[] = {{1, 1.0f}, {2, 1.05f}, {3, 1.1025f}, {5, 1.21550625f}, {13, 1.7958563f}};
    for (auto [tier, expected] : cases) {
        _user.CurrentTier = tier;
        EXPECT_NEAR(_economy.GetTierCashMultiplier(), expected, 1e-5f) << "tier " << tier;
    }
}

TEST_F(TierAndRewardsTest, WithNothingBoughtAKillPaysOneCashAndTheCrownFactor) {
    EXPECT_EQ(_economy.GetCashKillBonus(), BigNumber(1));
    EXPECT_EQ(_economy.GetCashPerWaveBonus(), BigNumber(0));
    EXPECT_EQ(_economy.GetCrownKillBonus(), BigNumber(4.5));
    EXPECT_EQ(_economy.GetCrownPerWaveBonus(), BigNumber(4.5));
    EXPECT_FLOAT_EQ(_economy.GetCrownMultiplier(), 4.5f);
    EXPECT_FLOAT_EQ(_economy.GetInterestPerLevel(), 0.0f);
}

TEST_F(TierAndRewardsTest, CashRewardsMultiplyTierRunResearchAndCard) {
    _user.CurrentTier = 3;                             // cash x1.1025
    SetRunLevel(WorkshopUpgrade::CashKillBonus, 2);    // x3
    SetResearchLevel(ResearchType::CashKillBonus, 1);  // x2
    Equip(CardEnum::Cash, 1);                          // x3
    EXPECT_LT(Relative(_economy.GetCashKillBonus(), 1.1025 * 3 * 2 * 3), 1e-6);
    // Per-wave cash carries the kill factor too, but not the kill research.
    SetRunLevel(WorkshopUpgrade::CashPerWave, 1);  // 20
    // This makes 198.45; with the x2 research set above it would be 396.9.
    EXPECT_LT(Relative(_economy.GetCashPerWaveBonus(), 1.1025 * 20 * 3 * 3), 1e-6);
}

TEST_F(TierAndRewardsTest, CrownRewardsMultiplyTheFixedFactorTierAndRun) {
    _user.CurrentTier = 2;                             // crowns x1.8
    SetRunLevel(WorkshopUpgrade::CrownsKillBonus, 3);  // x4
    SetRunLevel(WorkshopUpgrade::CorwnsPerWave, 1);    // x3
    SetRunLevel(WorkshopUpgrade::CashKillBonus, 4);    // must not reach the crowns
    EXPECT_LT(Relative(_economy.GetCrownKillBonus(), 4.5 * 1.8 * 4), 1e-6);
    // The x4 of the crown kill upgrade stays out of the wave reward: 4.5 x 1.8 x 3 = 24.3. Cash
    // differs here, as its wave reward does take the kill upgrade.
    EXPECT_LT(Relative(_economy.GetCrownPerWaveBonus(), 4.5 * 1.8 * 3), 1e-6);
}

TEST_F(TierAndRewardsTest, InterestAndFreeUpgradeChancesAddTheCard) {
    SetRunLevel(WorkshopUpgrade::InterestPerWave, 3);
    SetRunLevel(WorkshopUpgrade::FreeAttackUpgrade, 2);
    EXPECT_FLOAT_EQ(_economy.GetInterestPerLevel(), 6.0f);
    EXPECT_FLOAT_EQ(_economy.GetFreeAttackUpgradeChance(), 6.0f);
    EXPECT_FLOAT_EQ(_economy.GetFreeBaseUpgradeChance(), 0.0f);
    Equip(CardEnum::FreeUpgrades, 2);
    // The run level gives 6 and the card adds 4; the base and utility chances have no level and
    // show the card's 4 alone.
    EXPECT_FLOAT_EQ(_economy.GetFreeAttackUpgradeChance(), 10.0f);
    EXPECT_FLOAT_EQ(_economy.GetFreeBaseUpgradeChance(), 4.0f);
    EXPECT_FLOAT_EQ(_economy.GetFreeUtilityUpgradeChance(), 4.0f);
}

}  // namespace
