/*
 * Checks the stats that the economy gives for a unit, for the base and for the whole side. A
 * unit's stat is its record value times the factors that apply to it, and its UnitId decides which
 * run upgrades those are. Side-wide values have no unit record to start from and fall back to a
 * default, as does a level that has no record in the data. The last test covers the game speed,
 * which is stored before the listeners are told.
 */
#include "EconomyFixture.h"

using namespace ringfort;

namespace {

using UnitStatsTest = EconomyFixture;

TEST_F(UnitStatsTest, WithNothingBoughtAUnitHasItsRecordsStats) {
    EXPECT_EQ(_economy.GetMaxHealth(true, _ranger), BigNumber(40));
    EXPECT_EQ(_economy.GetDamage(true, _ranger), BigNumber(10));
    EXPECT_FLOAT_EQ(_economy.GetAttackSpeed(true, _ranger), 2.0f);
    EXPECT_FLOAT_EQ(_economy.GetAttackRange(true, _ranger), 3.0f);
    EXPECT_FLOAT_EQ(_economy.GetProjectileSpeed(true, _ranger), 6.0f);
    EXPECT_FLOAT_EQ(_economy.GetMoveSpeed(true, _ranger), 1.5f);
}

TEST_F(UnitStatsTest, RunLevelsCardsAndResearchMultiplyAUnitsStats) {
    SetRunLevel(WorkshopUpgrade::RangeCharacterDamage, 2);     // x2
    SetRunLevel(WorkshopUpgrade::RangeCharacterHealth, 4);     // x2
    SetRunLevel(WorkshopUpgrade::RangeCharacterSpawnRate, 5);  // x1.5
    SetRunLevel(WorkshopUpgrade::AttackRange, 1);              // x1.5
    Equip(CardEnum::Power, 2);                                 // x2
    SetResearchLevel(ResearchType::Damage, 1);                 // x1.5
    // The run upgrade, the card and the research all multiply: 10 x 2 x 2 x 1.5 = 60.
    EXPECT_EQ(_economy.GetDamage(true, _ranger), BigNumber(60));
    // This getter gives the run upgrade's factor alone; the card and the research show up in
    // GetDamage but not here.
    EXPECT_EQ(_economy.GetCharacterDamageMultiplier(_ranger), BigNumber(2));
    EXPECT_EQ(_economy.GetMaxHealth(true, _ranger), BigNumber(80));
    EXPECT_FLOAT_EQ(_economy.GetAttackSpeed(true, _ranger), 3.0f);
    EXPECT_FLOAT_EQ(_economy.GetAttackRange(true, _ranger), 4.5f);
}

TEST_F(UnitStatsTest, EachUnitReadsItsOwnUpgrades) {
    UnitData rocket = _ranger;
    rocket.UnitId = GameResources::UNIT_ID_ROCKET;
    SetRunLevel(WorkshopUpgrade::RangeCharacterDamage, 2);
    SetRunLevel(WorkshopUpgrade::RocketCharacterDamage, 1);  // x3
    // The copy keeps the ranger's record under another id, so the ranger's x2 does not reach it:
    // 10 x 3 = 30.
    EXPECT_EQ(_economy.GetDamage(true, rocket), BigNumber(30));
    EXPECT_EQ(_economy.GetMaxHealth(true, rocket), BigNumber(40));  // its health upgrade has no level
    UnitData other = _ranger;
    other.UnitId = 7;
    // Neither upgrade set above applies to id 7, so the record's value comes through unchanged.
    EXPECT_EQ(_economy.GetDamage(true, other), BigNumber(10));
    EXPECT_EQ(_economy.GetCharacterHealthMultiplier(other), BigNumber(1));
}

TEST_F(UnitStatsTest, TheBasesHealthTakesItsUpgradeAndItsCard) {
    EXPECT_EQ(_economy.GetMaxHealth(true, _base), BigNumber(200));
    SetRunLevel(WorkshopUpgrade::BaseHealth, 2);  // x3
    Equip(CardEnum::BaseHealth, 1);               // x2
    EXPECT_EQ(_economy.GetMaxHealth(true, _base), BigNumber(1200));
    // A unit's own health upgrade does not reach the base.
    SetRunLevel(WorkshopUpgrade::RangeCharacterHealth, 4);
    EXPECT_EQ(_economy.GetMaxHealth(true, _base), BigNumber(1200));
}

TEST_F(UnitStatsTest, ACardCountsOnlyWhileItSitsInASlot) {
    _user.CardCounts["Power"] = 80;
    EXPECT_EQ(_economy.GetDamage(true, _ranger), BigNumber(10));
    _user.SelectedCards = {"Power"};
    EXPECT_EQ(_economy.GetDamage(true, _ranger), BigNumber(10 * 4.5));  // 7 stars: level 6
    _user.CardCounts.erase("Power");
    // A selected card without an entry in CardCounts still counts as 1 star, worth x1.5. It is the
    // place in SelectedCards that switches the effect on, not the number of copies.
    EXPECT_EQ(_economy.GetDamage(true, _ranger), BigNumber(15));  // no copies: 1 star
}

// Chances, counts and forces start at 0, but the critical damage factors start at 1, since a
// factor of 0 would wipe out the damage. The area radius has a default of its own, 0.5.
TEST_F(UnitStatsTest, SideWideValuesDefaultToNoEffect) {
    EXPECT_FLOAT_EQ(_economy.GetCriticalChance(), 0.0f);
    EXPECT_FLOAT_EQ(_economy.GetCriticalDamage(), 1.0f);
    EXPECT_FLOAT_EQ(_economy.GetSuperCriticalChance(), 0.0f);
    EXPECT_FLOAT_EQ(_economy.GetSuperCriticalDamage(), 1.0f);
    EXPECT_FLOAT_EQ(_economy.GetRicochetChance(), 0.0f);
    EXPECT_EQ(_economy.GetRicochetCount(), 0);
    EXPECT_FLOAT_EQ(_economy.GetMultishotChance(), 0.0f);
    EXPECT_EQ(_economy.GetMultishotCount(), 0);
    EXPECT_FLOAT_EQ(_economy.GetKnockbackChance(), 0.0f);
    EXPECT_FLOAT_EQ(_economy.GetKnockbackForce(), 0.0f);
    EXPECT_FLOAT_EQ(_economy.GetAreaDamageRadius(), 0.5f);
    EXPECT_FLOAT_EQ(_economy.GetDamagePerMeter(), 0.0f);
    EXPECT_EQ(_economy.GetBaseHealthRegen(), BigNumber(0));
}

TEST_F(UnitStatsTest, CriticalChanceAddsCardRunAndResearch) {
    SetRunLevel(WorkshopUpgrade::CriticalChance, 2);    // 10
    SetResearchLevel(ResearchType::CriticalChance, 3);  // 3
    Equip(CardEnum::CriticalChance, 3);                 // 30
    EXPECT_FLOAT_EQ(_economy.GetCriticalChance(), 43.0f);
    SetRunLevel(WorkshopUpgrade::CriticalFactor, 3);  // 3
    // The run value is the factor itself and takes the place of the default 1; it is not added to
    // it.
    EXPECT_FLOAT_EQ(_economy.GetCriticalDamage(), 3.0f);
}

TEST_F(UnitStatsTest, CountsAreRoundedDownAndRegenerationIsTheRunValue) {
    SetRunLevel(WorkshopUpgrade::RicochetCount, 4);  // 2.6
    // The fraction is dropped; rounding 2.6 to the nearest whole number would give 3.
    EXPECT_EQ(_economy.GetRicochetCount(), 2);
    SetRunLevel(WorkshopUpgrade::BaseHealthRegen, 3);
    EXPECT_EQ(_economy.GetBaseHealthRegen(), BigNumber(6));
}

TEST_F(UnitStatsTest, ALevelWithoutARecordInTheDataReadsAsTheDefault) {
    SetRunLevel(WorkshopUpgrade::MultishotCount, 5);  // the fixture has no such record
    EXPECT_EQ(_economy.GetMultishotCount(), 0);
}

TEST_F(UnitStatsTest, WithoutAProfileOrRunEverythingReadsItsDefault) {
    EconomyController bare;
    bare.SetGameResources(&_resources);
    EXPECT_EQ(bare.GetDamage(true, _ranger), BigNumber(10));
    EXPECT_EQ(bare.GetEnemyHealth(1, 100), BigNumber(100));
    // Without a profile there is no current tier to look up for -1, and the result is that of tier
    // 1.
    EXPECT_FLOAT_EQ(bare.GetTierCrownMultiplier(-1), 1.0f);
    EXPECT_EQ(bare.GetCrownKillBonus(), BigNumber(4.5));
}

TEST(GameSpeedTest, SettingTheSpeedStoresItThenTellsTheListeners) {
    EconomyController economy;
    EXPECT_FLOAT_EQ(economy.GameSpeed, 1.0f);
    economy.SetGameSpeed(1.5f);  // nobody listens yet
    EXPECT_FLOAT_EQ(economy.GameSpeed, 1.5f);
    std::vector<std::pair<float, float>> heard;  // (argument, stored speed while raised)
    // The event belongs to the class and not to one controller. The subscription is declared after
    // the objects its callback captures by reference, so it is destroyed before them.
    ringfort::Subscription subscription = EconomyController::GameSpeedChanged.Subscribe(
        [&](float speed) { heard.emplace_back(speed, economy.GameSpeed); });
    economy.SetGameSpeed(3.0f);
    // The change to 1.5 came before the subscription and is not replayed, so one entry is
    // expected. Its second value would be 1.5 if listeners were told before the speed was stored.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].first, 3.0f);
    EXPECT_FLOAT_EQ(heard[0].second, 3.0f);
}

}  // namespace
