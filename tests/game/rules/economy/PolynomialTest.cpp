/*
 * Checks the curve behind prices and values, base plus growth times level to an exponent, together
 * with its text form, a straight-line mapping between two ranges, and the lookup between
 * enumerators and their names. Make builds the curve records that the curve and text tests pass to
 * GameUtilities. The text tests also install the invariant number format first, because values
 * below 1000 are printed with the current one.
 */
#include "engine/math/NumberFormat.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/records/ResearchSlotData.h"

#include <gtest/gtest.h>

#include <set>

using namespace ringfort;

namespace {

// Sets only the curve itself. IsInteger and Fractions keep the record's own defaults until a test
// that looks at text changes them.
PolynomialData Make(float base, float growth, float exponent, PolynomialOption option = PolynomialOption::BaseLevel) {
    PolynomialData data;
    data.Base = base;
    data.GrowthRate = growth;
    data.Exponent = exponent;
    data.PolynomialOption = option;
    return data;
}

struct PolynomialCase {
    PolynomialData Data;
    int Level;
    double Expected;
};

// The parameters are floats, but the ones used here, such as 0.25 and 1.5, are exact in binary, so
// the results can be compared as doubles without a wider tolerance.
TEST(PolynomialTest, BaseLevelIsBasePlusGrowthTimesLevelToTheExponent) {
    const PolynomialCase cases[] = {
        {Make(5, 2, 1.5f), 4, 21},  // 5 + 2 * 8
        {Make(5, 2, 1.5f), 0, 5},
        {Make(5, 2, 0), 0, 7},  // 0^0 = 1
        {Make(10, 3, 2), 10, 310},
        {Make(0, 0.5f, 1), 7, 3.5},
        {Make(1, 0.25f, 2), 3, 3.25},
        {Make(-4, 1, 1), 2, -2},
        {Make(100, 10, 3), 1000, 1e10 + 100},
    };
    for (const PolynomialCase& c : cases)
        EXPECT_DOUBLE_EQ(GameUtilities::GetPolynomial(c.Level, c.Data).ToDouble(), c.Expected)
            << c.Data.Base << " + " << c.Data.GrowthRate << " * " << c.Level << "^" << c.Data.Exponent;
}

TEST(PolynomialTest, LargeLevelsKeepGrowingPastDoubleRange) {
    BigNumber value = GameUtilities::GetPolynomial(1000, Make(1, 1, 200));
    EXPECT_EQ(value.Exponent(), 600);
    EXPECT_NEAR(value.Mantissa(), 1.0, 1e-9);
}

// The option alone decides this result. With BaseLevel the same numbers give 21 at level 4 and 5
// at level 0.
TEST(PolynomialTest, TheSumLevelOptionEvaluatesToZeroAtEveryLevel) {
    const PolynomialData data = Make(5, 2, 1.5f, PolynomialOption::BaseLevelSumLevel);
    for (int level : {0, 1, 10, 500})
        EXPECT_TRUE(GameUtilities::GetPolynomial(level, data).IsZero()) << "level " << level;
}

class PolynomialStringTest : public testing::Test {
protected:
    void SetUp() override { NumberFormat::SetCurrent(NumberFormat::Invariant()); }
};

struct TextCase {
    float Base;
    bool IsInteger;
    int Fractions;
    const char* Expected;
};

// IsInteger wins over Fractions below 1000: 12.7 with two decimals asked for prints as 12. Without
// it the value is rounded to the decimals, so 12.75 with one becomes 12.8. At 1500 the decimals
// come back even for an integer value.
TEST_F(PolynomialStringTest, IntegerValuesBelowAThousandAreRoundedDown) {
    const TextCase cases[] = {
        {12.7f, true, 2, "12"},   {999.9f, true, 2, "999"}, {12.75f, false, 1, "12.8"}, {12.34f, false, 2, "12.34"},
        {3, false, 0, "3"},       {1500, true, 2, "1.50K"},  // the whole-number rule stops at 1000
        {1500, false, 1, "1.5K"},
    };
    for (const TextCase& c : cases) {
        // A growth of zero makes the level irrelevant, so the text shows Base itself.
        PolynomialData data = Make(c.Base, 0, 1);
        data.IsInteger = c.IsInteger;
        data.Fractions = c.Fractions;
        EXPECT_EQ(GameUtilities::GetPolynomialString(3, data, "", ""), c.Expected) << c.Base;
    }
}

TEST_F(PolynomialStringTest, PrefixAndSuffixAreJoinedWithoutSpaces) {
    // At level 2 this is 1 + 0.5 * 2 = 2, printed with one decimal as 2.0.
    PolynomialData data = Make(1, 0.5f, 1);
    data.Fractions = 1;
    EXPECT_EQ(GameUtilities::GetPolynomialString(2, data, "x", ""), "x2.0");
    EXPECT_EQ(GameUtilities::GetPolynomialString(2, data, "+", "%"), "+2.0%");
}

// The position in the input range is carried over to the output range. It isn't clamped: 20 lies
// at twice the length of 0 to 10 and gives 100 + 2 * 100 = 300. The output range may also run
// downwards, so halfway from 10 to 0 is 5.
TEST(InterpolateTest, MapsTheRangeStraight) {
    EXPECT_DOUBLE_EQ(GameUtilities::Interpolate(5, 0, 10, 100, 200), 150);
    EXPECT_DOUBLE_EQ(GameUtilities::Interpolate(0, 0, 10, 100, 200), 100);
    EXPECT_DOUBLE_EQ(GameUtilities::Interpolate(20, 0, 10, 100, 200), 300);
    EXPECT_DOUBLE_EQ(GameUtilities::Interpolate(2, 1, 3, 10, 0), 5);
}

// Lookup needs the exact spelling: CorwnsPerWave is found among the workshop upgrades, and
// CrownsPerWave is not. The numbers 303 and -1 are pinned as well, so renumbering an enumerator
// shows up here.
TEST(SaveNamesTest, EnumerationNamesAreTheirSaveKeys) {
    const std::pair<WorkshopUpgrade, const char*> upgrades[] = {
        {WorkshopUpgrade::Damage, "Damage"},
        {WorkshopUpgrade::CorwnsPerWave, "CorwnsPerWave"},
        {WorkshopUpgrade::LaserCharacterHealth, "LaserCharacterHealth"},
    };
    for (auto [upgrade, name] : upgrades) {
        EXPECT_EQ(EnumName(upgrade), name);
        EXPECT_EQ(EnumFromName<WorkshopUpgrade>(name), upgrade);
    }
    EXPECT_EQ(static_cast<int>(WorkshopUpgrade::CorwnsPerWave), 303);
    EXPECT_EQ(EnumFromName<WorkshopUpgrade>("CrownsPerWave"), std::nullopt);
    EXPECT_EQ(EnumName(ResearchType::CrownsPerWave), "CrownsPerWave");
    EXPECT_EQ(EnumName(CardEnum::None), "None");
    EXPECT_EQ(static_cast<int>(CardEnum::None), -1);
    EXPECT_EQ(EnumFromName<CardEnum>("HeroMode"), CardEnum::HeroMode);
    EXPECT_EQ(EnumName(ResearchStatus::Active), "Active");
}

// A set drops duplicates, so a number or name shared by two entries would leave fewer than 44.
// Adding an upgrade means raising both counts.
TEST(SaveNamesTest, EveryUpgradeHasItsOwnNameAndNumber) {
    std::set<int> numbers;
    std::set<std::string_view> names;
    for (const auto& [upgrade, name] : EnumNames<WorkshopUpgrade>::Entries) {
        numbers.insert(static_cast<int>(upgrade));
        names.insert(name);
    }
    EXPECT_EQ(numbers.size(), 44u);
    EXPECT_EQ(names.size(), 44u);
}

}  // namespace
