/*
 * Builds chart axes from lists of values and checks the top, the ticks and their labels. An axis
 * picks a round step from the largest value, repeats it until that value is covered, and Fraction
 * then places a value between zero and the top. The cases run from no values at all to numbers far
 * beyond a double, because the same steps must work on mantissa and exponent. Number format and
 * notation are process-wide, so the tests set them and put a changed notation back.
 */
#include "game/screens/widgets/ChartAxis.h"

#include "engine/math/NumberFormat.h"
#include "game/rules/economy/Methods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ringfort;

namespace {

class ChartAxisTest : public ::testing::Test {
protected:
    // Labels such as 0.1 need a point as the decimal sign, whatever format an earlier test left
    // behind.
    void SetUp() override { NumberFormat::SetCurrent(NumberFormat::Invariant()); }
};

struct AxisCase {
    const char* Name;
    std::vector<BigNumber> Values;
    // The expected end of the axis, compared exactly and not within a tolerance.
    BigNumber Top;
    std::vector<std::string> Labels;
};

TEST_F(ChartAxisTest, ReachesARoundTopInRoundStepsLabelledAsTheGameWritesNumbers) {
    // Worked through for the thousands: 4500 over four steps needs 1125 each, the next round step
    // is 2000, and three of those reach 6000. Without a positive value the axis runs from 0 to 1,
    // so there is still a range to divide by. The case below one builds its top as 0.1 times 3,
    // since the comparison is exact and a written 0.3 need not be the same number.
    const AxisCase cases[] = {
        {"one run", {BigNumber(37)}, BigNumber(40), {"0", "10", "20", "30", "40"}},
        {"all zero", {BigNumber(0), BigNumber(0), BigNumber(0)}, BigNumber(1), {"0", "1"}},
        {"no runs", {}, BigNumber(1), {"0", "1"}},
        {"thousands",
         {BigNumber(120), BigNumber(4500), BigNumber(80)},
         BigNumber(6000),
         {"0", "2.00K", "4.00K", "6.00K"}},
        {"a round largest value", {BigNumber(400)}, BigNumber(400), {"0", "100", "200", "300", "400"}},
        {"below one", {BigNumber(0.3)}, BigNumber(0.1) * 3.0, {"0.0", "0.1", "0.2", "0.3"}},
        {"losses count as nothing", {BigNumber(-50), BigNumber(20)}, BigNumber(20), {"0", "5", "10", "15", "20"}},
    };
    for (const AxisCase& c : cases) {
        ChartAxis axis = ChartAxis::For(c.Values);
        EXPECT_EQ(axis.Top(), c.Top) << c.Name;
        EXPECT_EQ(axis.TickLabels(), c.Labels) << c.Name;
        EXPECT_EQ(axis.Ticks().back(), axis.Top()) << c.Name;
        EXPECT_EQ(axis.Fraction(BigNumber(0)), 0.0f) << c.Name;
    }
}

TEST_F(ChartAxisTest, LabelsFollowTheNotationThePlayerChose) {
    std::vector<BigNumber> values = {BigNumber(4500), BigNumber(300)};
    const std::pair<NumberNotation, std::vector<std::string>> cases[] = {
        {NumberNotation::Short, {"0", "2.00K", "4.00K", "6.00K"}},
        {NumberNotation::Scientific, {"0", "2.00e3", "4.00e3", "6.00e3"}},
    };
    for (const auto& [notation, labels] : cases) {
        // Labels are formatted with the notation in force when TickLabels is called, so it must be
        // set first.
        Methods::SetNotation(notation);
        EXPECT_EQ(ChartAxis::For(values).TickLabels(), labels) << NumberNotationName(notation);
    }
    Methods::SetNotation(NumberNotation::Short);
}

TEST_F(ChartAxisTest, HugeCrownCountsScaleByTheirExponentAndKeepTheirNotation) {
    // 3.0e500 and 1.0e500: beyond a double, on an axis of 1e500 steps.
    std::vector<BigNumber> values = {BigNumber::FromParts(3.0, 500), BigNumber::FromParts(1.0, 500)};
    ChartAxis axis = ChartAxis::For(values);
    EXPECT_EQ(axis.Step(), BigNumber::FromParts(1.0, 500));
    EXPECT_EQ(axis.Top(), BigNumber::FromParts(3.0, 500));
    // Neither value fits a double, which ends near 1.8e308, yet their ratio does; it has to come
    // from mantissas and exponents.
    EXPECT_FLOAT_EQ(axis.Fraction(values[1]), 1.0f / 3.0f);
    // 10^500 is 100 times 10^498, whose built suffix is Qt (5) Se (60) Ce (100) for n = 165.
    EXPECT_EQ(axis.TickLabels(), (std::vector<std::string>{"0", "100.00QtSeCe", "200.00QtSeCe", "300.00QtSeCe"}));

    // An exponent a double could not resolve to the unit: 9.9e(10^18).
    const std::int64_t far = 1'000'000'000'000'000'000;
    BigNumber largest = BigNumber::FromParts(9.9, far);
    ChartAxis farAxis = ChartAxis::For(std::vector<BigNumber>{largest, BigNumber(1)});
    // 9.9 over four steps needs 2.475, which rounds up to 5. Two such steps make 10, so the top
    // carries into the next exponent as 1.0.
    EXPECT_EQ(farAxis.Step(), BigNumber::FromParts(5.0, far));
    EXPECT_EQ(farAxis.Top(), BigNumber::FromParts(1.0, far + 1));
    EXPECT_NEAR(farAxis.Fraction(largest), 0.99f, 1e-5f);
    EXPECT_EQ(farAxis.Fraction(BigNumber(1)), 0.0f) << "1 beside 10^(10^18) is nothing";
}

TEST_F(ChartAxisTest, TheLargestValueAlwaysFillsMostOfTheAxisAndNeverPassesIt) {
    // The values lie on and just beside powers of ten, where the choice of step changes, and end
    // with the largest number there is, which the top must still reach.
    const std::vector<BigNumber> largest = {BigNumber(1),
                                            BigNumber(7),
                                            BigNumber(999),
                                            BigNumber(1001),
                                            BigNumber(123456789.0),
                                            BigNumber::FromParts(9.99, 299),
                                            BigNumber::FromParts(1.3, 300),
                                            BigNumber::FromParts(1.0, 303),
                                            BigNumber::FromParts(4.2, 12345),
                                            BigNumber::Max()};
    for (const BigNumber& value : largest) {
        // A single step is the hardest case for the half asked below: 1001 needs a step of 2000
        // and fills just over 0.5 of it.
        for (int steps : {1, 4, 6}) {
            ChartAxis axis = ChartAxis::For(std::vector<BigNumber>{value}, steps);
            SCOPED_TRACE(value.ToSaveString() + " in " + std::to_string(steps) + " steps");
            EXPECT_GE(axis.Top(), value);
            EXPECT_GE(axis.Fraction(value), 0.5f);
            // One more tick than steps, because zero has a tick too.
            EXPECT_LE(axis.Ticks().size(), static_cast<std::size_t>(steps) + 1);
            std::vector<std::string> labels = axis.TickLabels();
            // Rounding in the notation must not make two neighbouring ticks read the same.
            for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_NE(labels[i], labels[i - 1]) << "tick " << i;
        }
    }
}

}  // namespace
