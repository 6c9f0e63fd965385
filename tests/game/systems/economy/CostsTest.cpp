/*
 * Checks the prices and values the economy derives from the fixture's records, along with their
 * display text. The records are straight lines, base + growth * level, so each expectation can be
 * worked out by hand. Levels come from the profile for research, from the run table for workshop
 * upgrades, or from an argument; where no level is found, the caller's default is returned.
 * Display text follows its own rounding rules, which differ from those of the amounts.
 */
#include "EconomyFixture.h"

using namespace ringfort;

namespace {

using CostsTest = EconomyFixture;

struct FinishCase {
    int Seconds;
    int ExpectedGems;
};

// Worked out from the price line: 8 in the last hour, 180 a day up to a day, then straight
// pieces through (1, 163), (7, 1000), (30, 3550), (90, 8000), (360, 25000), rounded up.
const FinishCase FINISH_CASES[] = {
    {-100, 8},
    {0, 8},
    {3600, 8},
    {3601, 8},  // 7.50 rounded up
    {7200, 15},
    {43200, 90},
    {86400, 180},
    {86401, 164},      // the first piece starts lower than the day rate reaches
    {2 * 86400, 303},  // 163 + 837 / 6 = 302.5
    {7 * 86400, 1000},
    {10 * 86400, 1333},  // 1000 + 3 / 23 * 2550 = 1332.6
    {60 * 86400, 5775},
    {200 * 86400, 14926},
    {360 * 86400, 25000},
    {361 * 86400, 25000},
    {2000000000, 25000},
};

TEST_F(CostsTest, FinishingResearchCostsByTheRemainingTime) {
    // Negative time costs the same as none. Sixty days lie halfway between the points at 30 and
    // 90, so 3550 + 4450 / 2 = 5775; 200 days give 8000 + 110 / 270 * 17000 = 14925.9, rounded up
    // to 14926.
    for (const FinishCase& c : FINISH_CASES)
        EXPECT_EQ(_economy.GetResearchFinishCost(c.Seconds), c.ExpectedGems) << c.Seconds << " s";
}

TEST_F(CostsTest, LabsCostAHundredGemsPerIndex) {
    EXPECT_EQ(_economy.GetResearchSlotUnlockCost(0), 0);
    EXPECT_EQ(_economy.GetResearchSlotUnlockCost(1), 100);
    EXPECT_EQ(_economy.GetResearchSlotUnlockCost(2), 200);
    EXPECT_EQ(_economy.GetResearchSlotUnlockCost(4), 400);
}

TEST_F(CostsTest, ResearchCostIsDividedByTheDiscountExceptForLabSpeed) {
    // 100 + 50 * 2 = 200 for damage and 300 + 100 * 1 = 400 for lab speed, with no discount level
    // in the profile yet.
    EXPECT_EQ(_economy.GetResearchCost(ResearchType::Damage, 2), BigNumber(200));
    EXPECT_EQ(_economy.GetResearchCost(ResearchType::ResearchSpeed, 1), BigNumber(400));
    SetResearchLevel(ResearchType::ResearchCrownDiscount, 3);  // divides by 4
    EXPECT_EQ(_economy.GetResearchCost(ResearchType::Damage, 2), BigNumber(50));
    // The discount applies to its own research as well: 100 / 4 = 25.
    EXPECT_EQ(_economy.GetResearchCost(ResearchType::ResearchCrownDiscount, 0), BigNumber(25));
    EXPECT_EQ(_economy.GetResearchCost(ResearchType::ResearchSpeed, 1), BigNumber(400));
    EXPECT_EQ(_economy.GetResearchCost(ResearchType::GameSpeed, 1), BigNumber(0));  // no record
}

TEST_F(CostsTest, ResearchValueIsThePolynomialAtTheProfilesLevelOrTheDefault) {
    // Damage has a record but no level in the profile, and GameSpeed has no record; both fall back
    // to the default passed in.
    EXPECT_FLOAT_EQ(_economy.GetResearchUpgradeValue(ResearchType::Damage, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(_economy.GetResearchUpgradeValue(ResearchType::GameSpeed, 1.5f), 1.5f);
    SetResearchLevel(ResearchType::Damage, 3);
    // 1 + 0.5 * 3 = 2.5.
    EXPECT_FLOAT_EQ(_economy.GetResearchUpgradeValue(ResearchType::Damage, 1.0f), 2.5f);
    SetResearchLevel(ResearchType::Damage, 0);
    // A stored level of 0 is not the same as no level: the line is evaluated at 0 and gives 1, and
    // the default of 7 is ignored.
    EXPECT_FLOAT_EQ(_economy.GetResearchUpgradeValue(ResearchType::Damage, 7.0f), 1.0f);
}

struct CostTextCase {
    float Cost;
    const char* ExpectedText;
};

TEST_F(CostsTest, CostsShowWholeBelowAThousandAndInNotationFromThere) {
    // Fractions below a thousand are cut, not rounded: 999.9 shows as 999 and never as 1000.
    const CostTextCase cases[] = {{0, "0"},        {99.7f, "99"},      {999.9f, "999"},
                                  {1000, "1.00K"}, {1234.5f, "1.23K"}, {2500000, "2.50M"}};
    for (const CostTextCase& c : cases) {
        WorkshopUpgradeData data;
        // With no growth the cost is the same at each level, so the 4 passed below has no effect
        // on the text.
        data.CostPolynomailData = Linear(c.Cost, 0);
        data.RunCostPolynomailData = Linear(c.Cost, 0);
        EXPECT_EQ(_economy.GetWorkshopUpgradeCostAsString(4, data), c.ExpectedText) << c.Cost;
        EXPECT_EQ(_economy.GetRunWorkshopUpgradeCostAsString(4, data), c.ExpectedText) << c.Cost;
    }
}

TEST_F(CostsTest, RunCostIsRoundedDownOnlyBelowAThousand) {
    WorkshopUpgradeData data;
    data.CostPolynomailData = Linear(10, 2.5f);
    data.RunCostPolynomailData = Linear(10, 2.5f);
    // Both lines give 10 + 2.5 = 12.5 at level 1. The run cost drops the fraction and the
    // permanent cost keeps it.
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeCost(1, data), BigNumber(12));
    EXPECT_EQ(_economy.GetWorkshopUpgradeCost(1, data), BigNumber(12.5));
    data.RunCostPolynomailData = Linear(1500.5f, 0);
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeCost(0, data), BigNumber(1500.5));
}

TEST_F(CostsTest, RunValueTextIsTheDefaultUntilTheRunHasALevel) {
    WorkshopUpgradeData* record = nullptr;
    // Edits the record inside the registry itself, which the economy reads through a pointer, so
    // the new prefix and suffix show up without setting it again.
    for (WorkshopUpgradeData& data : _resources.WorkshopUpgradeDatas)
        if (data.WorkshopUpgrade == WorkshopUpgrade::CriticalFactor) record = &data;
    ASSERT_NE(record, nullptr);
    record->Prefix = "x";
    record->Suffix = "!";
    record->ValuePolynomialData.Fractions = 1;
    // Without a run level the bare default is shown, with neither prefix nor suffix. The -1 asks
    // for the level of the run instead of a preview.
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeValueAsString(WorkshopUpgrade::CriticalFactor, 0.0f, -1), "0");
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeValueAsString(WorkshopUpgrade::CriticalFactor, 0.5f, -1), "0.5");
    SetRunLevel(WorkshopUpgrade::CriticalFactor, 2);
    // Level 2 gives 1.5 + 0.5 * 2 = 2.5; the preview of level 3 below gives 3.0 and takes
    // precedence over the run's level.
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeValueAsString(WorkshopUpgrade::CriticalFactor, 0.0f, -1), "x2.5!");
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeValueAsString(WorkshopUpgrade::CriticalFactor, 0.0f, 3), "x3.0!");
}

TEST_F(CostsTest, RunValueReadsTheRunLevelOrAGivenPreviewLevel) {
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeValue(WorkshopUpgrade::BaseHealth, 7.0f), BigNumber(7));
    SetRunLevel(WorkshopUpgrade::BaseHealth, 4);
    // 1 + 4 = 5 from the run level, then 1 + 5 = 6 for the preview of the next one.
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeValue(WorkshopUpgrade::BaseHealth, 7.0f), BigNumber(5));
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeValue(WorkshopUpgrade::BaseHealth, 7.0f, 5), BigNumber(6));
    _economy.SetRunLevels(nullptr);  // the menu has no run
    EXPECT_EQ(_economy.GetRunWorkshopUpgradeValue(WorkshopUpgrade::BaseHealth, 7.0f), BigNumber(7));
}

TEST_F(CostsTest, CardValueIsItsPolynomialAtTheGivenLevel) {
    // The first card added by the fixture is Power, 1.5 + 0.5 * level, so level 6 gives 4.5.
    EXPECT_EQ(_economy.GetCardValue(0, _resources.CardDatas[0]), BigNumber(1.5));
    EXPECT_EQ(_economy.GetCardValue(6, _resources.CardDatas[0]), BigNumber(4.5));
}

}  // namespace
