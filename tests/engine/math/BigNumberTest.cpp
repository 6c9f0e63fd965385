/*
 * Checks a number type that behaves like a double in the middle of the range and like a decimal
 * mantissa with a 64-bit exponent beyond it. The tests place the change between the two forms at
 * magnitudes 2^-996 and 2^997, roughly 1.5e-300 and 1.3e300, and many cases sit on or next to
 * those limits. Most tests run a table or a fixed pseudo-random list of doubles through the
 * operators and compare with known parts or with plain double arithmetic. Exact comparison is used
 * where the result must not drift, and a small tolerance where rounding is expected.
 */
#include "engine/math/BigNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace ringfort;

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

BigNumber Ten(int64_t exponent) { return BigNumber::PowerOfTen(exponent); }

// Deterministic spread of doubles over the whole range, both signs.
std::vector<double> SpreadOfDoubles(int count) {
    // The results lie between 1e-307 and 2e307 in magnitude, so none is zero, subnormal or
    // infinite. Signs alternate by position, so neighbours in the list always have opposite signs.
    std::vector<double> values;
    uint64_t state = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < count; ++i) {
        // A linear congruential step; unsigned arithmetic wraps modulo 2^64, which gives the same
        // sequence on every run.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits scaled by 2^-53 give a fraction from 0 up to but not including 1, and a
        // double holds it exactly.
        const double unit = static_cast<double>(state >> 11) * 0x1p-53;
        // The remainder runs from 0 to 614, so the exponent runs from -307 to 307.
        const int exponent = static_cast<int>((state >> 3) % 615) - 307;
        values.push_back((i % 2 ? -1.0 : 1.0) * (1.0 + unit) * std::pow(10.0, exponent));
    }
    return values;
}

// The exponent has to match exactly, so a result left as 10.0 or 0.99 instead of being
// renormalised fails even when its value is right. The mantissa may be off by a few units in the
// last place.
void ExpectNear(BigNumber actual, double mantissa, int64_t exponent, const char* what) {
    EXPECT_EQ(actual.Exponent(), exponent) << what << ": " << actual;
    EXPECT_NEAR(actual.Mantissa(), mantissa, 4e-15) << what << ": " << actual;
}

// Compares the mantissa bytes, because == treats 0.0 and -0.0 as equal and would miss a negative
// zero.
bool SameBits(BigNumber a, BigNumber b) {
    const double ma = a.Mantissa();
    const double mb = b.Mantissa();
    return std::memcmp(&ma, &mb, sizeof ma) == 0 && a.Exponent() == b.Exponent();
}

struct PartsCase {
    double Input;
    double Mantissa;
    int64_t Exponent;
};

// Each row gives a double and the parts expected from it: 1500 is 1.5 times 10^3 and -0.00123 is
// -1.23 times 10^-3. The literal 5e-324 is stored as the smallest subnormal, about 4.94e-324,
// hence its mantissa.
TEST(BigNumberNormalisationTest, DoublesSplitIntoMantissaAndPowerOfTen) {
    const PartsCase cases[] = {
        {0.0, 0.0, 0},
        {-0.0, 0.0, 0},
        {1.0, 1.0, 0},
        {1500.0, 1.5, 3},
        {-0.00123, -1.23, -3},
        {9.99, 9.99, 0},
        {10.0, 1.0, 1},
        {1e308, 1.0, 308},
        {DBL_MAX, 1.7976931348623157, 308},
        {DBL_MIN, 2.2250738585072014, -308},
        {5e-324, 4.9406564584124654, -324},
        {1e-300, 1.0, -300},
        {123456789.0, 1.23456789, 8},
    };
    for (const PartsCase& c : cases) {
        const BigNumber value(c.Input);
        EXPECT_EQ(value.Exponent(), c.Exponent) << c.Input;
        EXPECT_NEAR(value.Mantissa(), c.Mantissa, 1e-15) << c.Input;
    }
    // Negative zero is the one zero.
    EXPECT_FALSE(std::signbit(BigNumber(-0.0).Mantissa()));
}

TEST(BigNumberNormalisationTest, EveryDoubleKeepsItsValueWithinAnUlp) {
    for (double d : SpreadOfDoubles(20000)) {
        const BigNumber value(d);
        const double magnitude = std::fabs(value.Mantissa());
        ASSERT_TRUE(magnitude >= 1.0 && magnitude < 10.0) << d;
        // The quotient is compared with 1 because an absolute tolerance would mean nothing across
        // some 600 powers of ten.
        ASSERT_NEAR(value.ToDouble() / d, 1.0, 5e-16) << d;
    }
}

// NaN becomes zero, and an infinity becomes the largest value of the same sign, so neither can
// spread through later arithmetic.
TEST(BigNumberNormalisationTest, NonFiniteInputIsTamed) {
    EXPECT_EQ(BigNumber(std::nan("")), BigNumber());
    EXPECT_EQ(BigNumber(INF), BigNumber::Max());
    EXPECT_EQ(BigNumber(-INF), -BigNumber::Max());
    EXPECT_EQ(BigNumber::FromParts(std::nan(""), 40), BigNumber());
}

TEST(BigNumberNormalisationTest, PartsAreNormalisedAndClamped) {
    // 15 times 10^2 is 1500, so the mantissa moves to 1.5 and the exponent rises to 3.
    ExpectNear(BigNumber::FromParts(15.0, 2), 1.5, 3, "15e2");
    ExpectNear(BigNumber::FromParts(0.015, 0), 1.5, -2, "0.015");
    ExpectNear(BigNumber::FromParts(-250.0, -7), -2.5, -5, "-250e-7");
    EXPECT_EQ(BigNumber::FromParts(0.0, 99), BigNumber());
    EXPECT_EQ(BigNumber::FromParts(0.0, 99).Exponent(), 0);
    // 50 at the top exponent would need one exponent more, so the result is clamped to the largest
    // value. One step below the bottom exponent gives zero instead.
    EXPECT_EQ(BigNumber::FromParts(50.0, BigNumber::MAX_EXPONENT), BigNumber::Max());
    EXPECT_EQ(BigNumber::FromParts(-50.0, BigNumber::MAX_EXPONENT), -BigNumber::Max());
    EXPECT_EQ(BigNumber::FromParts(5.0, -BigNumber::MAX_EXPONENT - 1), BigNumber());
    // The extreme exponents would overflow a 64-bit integer if an adjustment were added to them
    // before clamping.
    EXPECT_EQ(BigNumber::FromParts(1.0, INT64_MAX), BigNumber::Max());
    EXPECT_EQ(BigNumber::FromParts(1.0, INT64_MIN), BigNumber());
}

enum class Op { Add, Subtract, Multiply, Divide };

// One operation with the parts expected of its result; the name appears in the failure message.
struct ArithmeticCase {
    BigNumber A;
    Op Operation;
    BigNumber B;
    double Mantissa;
    int64_t Exponent;
    const char* Name;
};

BigNumber Apply(BigNumber a, Op op, BigNumber b) {
    switch (op) {
        case Op::Add:
            return a + b;
        case Op::Subtract:
            return a - b;
        case Op::Multiply:
            return a * b;
        case Op::Divide:
            return a / b;
    }
    // Reached only for a value outside the enumerators, since each of those returns above.
    return {};
}

TEST(BigNumberArithmeticTest, OperatorsAcrossExponentGapsAndSigns) {
    // Worked example for the cancellation row: 10^400 minus 9.99 times 10^399 is 0.01 times
    // 10^399, which has to be renormalised to 10^397. In the gap rows, 15 places still reach the
    // last digits of a double's mantissa, while 50 places are far below them.
    const ArithmeticCase cases[] = {
        {1000, Op::Add, 500, 1.5, 3, "carry-free add"},
        {600, Op::Add, 700, 1.3, 3, "add carries into the next power"},
        {Ten(100), Op::Add, Ten(85), 1.000000000000001, 100, "gap 15 still shows"},
        {Ten(100), Op::Add, Ten(50), 1.0, 100, "gap 50 returns the larger"},
        {Ten(50), Op::Add, Ten(100), 1.0, 100, "gap -50 returns the larger"},
        {-1500, Op::Add, 1000, -5.0, 2, "mixed signs"},
        {Ten(400), Op::Subtract, BigNumber::FromParts(9.99, 399), 1.0, 397, "cancellation renormalises"},
        {Ten(400), Op::Add, Ten(390), 1.0000000001, 400, "beyond double, gap 10"},
        {Ten(400), Op::Add, Ten(300), 1.0, 400, "beyond double, gap 100"},
        {1, Op::Subtract, 0.999, 1.0, -3, "small cancellation"},
        {-Ten(40), Op::Subtract, Ten(40), -2.0, 40, "negative minus positive"},
        {3, Op::Multiply, 4, 1.2, 1, "product carries"},
        {BigNumber::FromParts(2, 300), Op::Multiply, BigNumber::FromParts(5, 300), 1.0, 601, "beyond double"},
        {-2, Op::Multiply, -Ten(-400), 2.0, -400, "negative times negative"},
        {1, Op::Divide, 4, 2.5, -1, "quotient below one"},
        {Ten(-300), Op::Divide, Ten(300), 1.0, -600, "tiny over huge"},
        {-9, Op::Divide, 3, -3.0, 0, "negative quotient"},
    };
    for (const ArithmeticCase& c : cases) ExpectNear(Apply(c.A, c.Operation, c.B), c.Mantissa, c.Exponent, c.Name);
}

TEST(BigNumberArithmeticTest, ZeroResultsAreTheOneZero) {
    const BigNumber x = BigNumber::FromParts(4.2, 77);
    // These checks compare bits, so a zero that carries a sign or a leftover exponent such as 77
    // fails although it would compare equal.
    EXPECT_TRUE(SameBits(x - x, BigNumber()));
    EXPECT_TRUE(SameBits(-BigNumber(), BigNumber()));
    EXPECT_TRUE(SameBits(BigNumber() - BigNumber(), BigNumber()));
    EXPECT_TRUE(SameBits(x * 0, BigNumber()));
    EXPECT_TRUE(SameBits(0 * x, BigNumber()));
    // Unlike a double, which would give infinity here, the type defines division by zero as zero.
    EXPECT_TRUE(SameBits(x / 0, BigNumber())) << "dividing by zero gives zero";
    EXPECT_TRUE(SameBits(BigNumber() / x, BigNumber()));
    EXPECT_EQ(BigNumber() + x, x);
    EXPECT_EQ(x + BigNumber(), x);
    // The same inside double range, where a negative operand could leave a negative zero
    // (equal to zero, but it prints and converts with its sign).
    const BigNumber y = -2.5;
    // Checks the zero from three sides: comparison, the sign after conversion, and the saved text,
    // which must be "0" and not "-0".
    const auto isTheOneZero = [](BigNumber v) {
        return v == BigNumber() && !std::signbit(v.ToDouble()) && v.ToSaveString() == "0";
    };
    EXPECT_TRUE(isTheOneZero(y - y));
    EXPECT_TRUE(isTheOneZero(y + 2.5));
    // In plain double arithmetic -2.5 times 0 is -0.0, and so is 0 divided by -2.5, so these
    // results need their sign removed.
    EXPECT_TRUE(isTheOneZero(y * 0));
    EXPECT_TRUE(isTheOneZero(BigNumber() * y));
    EXPECT_TRUE(isTheOneZero(BigNumber() + BigNumber()));
    EXPECT_TRUE(isTheOneZero(y / 0));
    EXPECT_TRUE(isTheOneZero(BigNumber() / y));
}

// Results past the top stay at the largest value with the right sign, and results below the
// smallest exponent become zero. The last case would need an exponent of minus twice the limit.
TEST(BigNumberArithmeticTest, ResultsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(BigNumber::Max() * 10, BigNumber::Max());
    EXPECT_EQ(BigNumber::Max() + BigNumber::Max(), BigNumber::Max());
    EXPECT_EQ(-BigNumber::Max() * BigNumber::Max(), -BigNumber::Max());
    EXPECT_EQ(Ten(-BigNumber::MAX_EXPONENT) * Ten(-10), BigNumber());
    EXPECT_EQ(Ten(-BigNumber::MAX_EXPONENT) / Ten(BigNumber::MAX_EXPONENT), BigNumber());
}

TEST(BigNumberArithmeticTest, DoubleOperandsAndCompoundAssignment) {
    const BigNumber x = 1500;
    EXPECT_EQ((x * 2.0).ToDouble(), 3000.0);
    EXPECT_EQ((2.0 * x).ToDouble(), 3000.0);
    EXPECT_EQ((x + 1).ToDouble(), 1501.0);
    EXPECT_EQ((1 - x).ToDouble(), -1499.0);
    EXPECT_EQ((x / 2.0).ToDouble(), 750.0);
    EXPECT_EQ((3000.0 / x).ToDouble(), 2.0);
    EXPECT_EQ((-x).ToDouble(), -1500.0);
    BigNumber y = x;
    y += 500;
    EXPECT_EQ(y.ToDouble(), 2000.0);
    y -= 1000;
    EXPECT_EQ(y.ToDouble(), 1000.0);
    // 1000 times 10^300 is 10^303, which is past the double form. The division below brings it
    // back and must give exactly 1.
    y *= Ten(300);
    EXPECT_EQ(y, Ten(303));
    y /= Ten(303);
    EXPECT_EQ(y.ToDouble(), 1.0);
}

TEST(BigNumberArithmeticTest, WholeNumbersStayExact) {
    // Cash and costs are whole numbers: 1 + 43 must be 44, not 43.999999999999995.
    for (int64_t i = 1; i < 3000; ++i) {
        // The step of 37 leaves 82 values of j for each i, which keeps the double loop quick while
        // still mixing small and large factors.
        for (int64_t j = 1; j < 3000; j += 37) {
            const BigNumber a = i;
            const BigNumber b = j;
            ASSERT_EQ(a + b, BigNumber(i + j)) << i << " + " << j;
            // Floor makes a tiny error visible: a sum of 43.999999999999995 would drop to 43.
            ASSERT_EQ((a + b).Floor().ToInt64(), i + j) << i << " + " << j;
            ASSERT_EQ((a - b).ToInt64(), i - j) << i << " - " << j;
            ASSERT_EQ(a * b, BigNumber(i * j)) << i << " * " << j;
            ASSERT_EQ((a * b).ToDouble(), static_cast<double>(i * j)) << i << " * " << j;
            // The product divided by the same factor has to return i exactly; a quotient slightly
            // below i would lose a whole unit, because ToInt64 cuts off the fraction.
            ASSERT_EQ((a * b / b).ToInt64(), i) << i << " * " << j << " / " << j;
        }
    }
    BigNumber cash;
    // A thousand additions show whether small errors pile up. The >= check below matters because a
    // total just short of 7000 would fail to cover a price of 7000.
    for (int kill = 0; kill < 1000; ++kill) cash += 7;
    EXPECT_EQ(cash, BigNumber(7000));
    EXPECT_GE(cash, BigNumber(7000));
}

TEST(BigNumberArithmeticTest, InsideDoubleRangeResultsMatchDoubleWithinAFewUlps) {
    const std::vector<double> values = SpreadOfDoubles(3000);
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        // The remainder keeps its sign and is below 1e12 in magnitude; values already smaller pass
        // through unchanged.
        const double x = std::fmod(values[i], 1e12);
        const double y = std::fmod(values[i + 1], 1e12);
        if (!std::isnormal(x * y) || !std::isnormal(x / y)) continue;  // the double result itself under- or overflowed
        // Same signs for the sum: a cancelling difference magnifies the inputs' conversion error.
        const double sameSign = std::copysign(y, x);
        // The tolerance is about three times the double epsilon of 2.2e-16.
        ASSERT_NEAR((BigNumber(x) + sameSign).ToDouble() / (x + sameSign), 1.0, 6.7e-16) << x << " + " << sameSign;
        ASSERT_NEAR((BigNumber(x) * BigNumber(y)).ToDouble() / (x * y), 1.0, 6.7e-16) << x << " * " << y;
        ASSERT_NEAR((BigNumber(x) / BigNumber(y)).ToDouble() / (x / y), 1.0, 6.7e-16) << x << " / " << y;
    }
}

TEST(BigNumberArithmeticTest, RepeatedSumsStayCloseToDoubleSums) {
    BigNumber sum;
    double reference = 0.0;
    for (double d : SpreadOfDoubles(4000)) {
        // Only positive addends from 0 to below 1000 are used, so nothing cancels and the relative
        // error of the total stays meaningful.
        const double small = std::fmod(std::fabs(d), 1000.0);
        sum += small;
        reference += small;
    }
    EXPECT_NEAR(sum.ToDouble() / reference, 1.0, 1e-12);
}

TEST(BigNumberCompareTest, OrderHoldsAcrossSignsZeroAndExponents) {
    // Either side of each boundary between the double form and the decimal form, both signs.
    const double largestDoubleForm = std::nextafter(0x1p997, 0.0);
    // The list is strictly ascending, so the order of two indexes is the order of their values.
    // Among negatives the larger magnitude comes first, which is why -10^-400 stands before
    // -10^-500.
    const BigNumber ordered[] = {
        -BigNumber::Max(),
        -BigNumber::FromParts(2, 500),
        -Ten(500),
        -BigNumber(0x1p997),
        -largestDoubleForm,
        BigNumber(-1500),
        BigNumber(-999),
        BigNumber(-1),
        -BigNumber(0x1p-996),
        -Ten(-400),
        -Ten(-500),
        BigNumber(),
        Ten(-500),
        Ten(-400),
        0x1p-996,
        BigNumber(0.5),
        BigNumber(1),
        BigNumber(999),
        BigNumber(1500),
        largestDoubleForm,
        0x1p997,
        Ten(500),
        BigNumber::FromParts(2, 500),
        BigNumber::Max(),
    };
    const int count = static_cast<int>(std::size(ordered));
    for (int i = 0; i < count; ++i) {
        // Each pair is tried both ways round, and each value also against itself, so every
        // operator is seen giving both true and false.
        for (int j = 0; j < count; ++j) {
            const BigNumber a = ordered[i];
            const BigNumber b = ordered[j];
            EXPECT_EQ(a < b, i < j) << a << " < " << b;
            EXPECT_EQ(a <= b, i <= j) << a << " <= " << b;
            EXPECT_EQ(a > b, i > j) << a << " > " << b;
            EXPECT_EQ(a >= b, i >= j) << a << " >= " << b;
            EXPECT_EQ(a == b, i == j) << a << " == " << b;
            EXPECT_EQ(a != b, i != j) << a << " != " << b;
            EXPECT_EQ(a <=> b, i <=> j) << a << " <=> " << b;
        }
    }
}

// Beyond double range the mantissa's own bits are kept, whatever power of two it lies above:
// mantissas of exactly 1, 2, 4 and 8 and their neighbours.
TEST(BigNumberCompareTest, DecimalFormsKeepAndOrderEveryMantissa) {
    // The mantissas ascend, which the comparison with the previous value below relies on.
    const double mantissas[] = {1.0,
                                std::nextafter(2.0, 0.0),
                                2.0,
                                3.0,
                                std::nextafter(4.0, 0.0),
                                4.0,
                                7.5,
                                8.0,
                                std::nextafter(8.0, 10.0),
                                std::nextafter(10.0, 0.0)};
    // Two exponents lie just past double range and two at the very limits, on both the large and
    // the tiny side.
    for (const int64_t exponent : {int64_t{400}, int64_t{-400}, BigNumber::MAX_EXPONENT, -BigNumber::MAX_EXPONENT}) {
        BigNumber previous;
        for (const double m : mantissas) {
            const BigNumber x = BigNumber::FromParts(m, exponent);
            // Exact equality is intended: in this form the mantissa must come back with the same
            // bits it was given.
            EXPECT_EQ(x.Mantissa(), m) << x;
            EXPECT_EQ(x.Exponent(), exponent) << x;
            EXPECT_EQ((-x).Mantissa(), -m) << x;
            EXPECT_EQ((-x).Abs(), x) << x;
            EXPECT_TRUE(x.Sign() == 1 && (-x).Sign() == -1 && (-x).IsNegative() && !x.IsZero()) << x;
            // Parse returns an optional, and an empty one never equals a value, so a failed parse
            // fails this check as well.
            EXPECT_EQ(BigNumber::Parse(x.ToSaveString()), x) << x;
            EXPECT_EQ(BigNumber::Parse((-x).ToSaveString()), -x) << x;
            // On the first mantissa the previous value is still the initial zero, so comparisons
            // between neighbours start with the second.
            if (m != mantissas[0]) {
                EXPECT_LT(previous, x) << previous << " < " << x;
                EXPECT_GT(-previous, -x) << -previous << " > " << -x;
                EXPECT_NE(previous, x);
            }
            previous = x;
        }
    }
    // The sum of two such values, where the smaller one still counts.
    EXPECT_EQ((BigNumber::FromParts(4, 400) + BigNumber::FromParts(4, 400)).Mantissa(), 8.0);
    // 8 plus 2 makes 10, which has to carry: mantissa 1 and exponent 401.
    EXPECT_EQ((BigNumber::FromParts(8, 400) + BigNumber::FromParts(2, 400)).Mantissa(), 1.0);
    EXPECT_EQ((BigNumber::FromParts(8, 400) + BigNumber::FromParts(2, 400)).Exponent(), 401);
    EXPECT_EQ((BigNumber::FromParts(2, 400) * BigNumber::FromParts(4, 10)).Mantissa(), 8.0);
    // 2e305 lies above the double form's limit yet still fits in a double, so converting it must
    // give the ordinary number and not infinity.
    EXPECT_EQ(BigNumber::FromParts(2, 305).ToDouble(), 2e305);
}

// Two addends and their exact expected sum, which in this table is always the addend of larger
// magnitude.
struct FarSumCase {
    BigNumber A;
    BigNumber B;
    BigNumber Sum;
    const char* Name;
};

// An addend more than MAX_GAP places below the other leaves it unchanged, whichever side and
// form either is on.
TEST(BigNumberArithmeticTest, FarApartAddendsGiveTheLargerOne) {
    // For example 10^320 plus 1e300 differs only in the 21st digit, which a double's mantissa of
    // about 17 digits cannot show.
    const FarSumCase cases[] = {
        {Ten(320), 1e300, Ten(320), "decimal above a double"},
        {-1e300, -Ten(320), -Ten(320), "double below a negative decimal"},
        {1e-280, Ten(-400), 1e-280, "double above a tiny decimal"},
        {Ten(-400), -1e-280, -1e-280, "tiny decimal below a negative double"},
        {BigNumber(), Ten(-400), Ten(-400), "zero and a tiny decimal"},
        {-Ten(-400), BigNumber(), -Ten(-400), "a tiny decimal and zero"},
        {Ten(900), -Ten(400), Ten(900), "two decimals far apart"},
        {-Ten(-900), Ten(-400), Ten(-400), "two tiny decimals far apart"},
        {Ten(318), 5e300, Ten(318), "decimal eighteen places above a double"},
    };
    for (const FarSumCase& c : cases) {
        EXPECT_EQ(c.A + c.B, c.Sum) << c.Name;
        EXPECT_EQ(c.B + c.A, c.Sum) << c.Name;
        // Subtracting the negated addend has to agree with the addition.
        EXPECT_EQ(c.A - (-c.B), c.Sum) << c.Name;
    }
    // Close enough to count: each crosses a form boundary or carries.
    EXPECT_NEAR((Ten(310) + 5e300).Mantissa(), 1.0000000005, 1e-15);
    EXPECT_NEAR((Ten(-300) * 2.0 + Ten(-310)).Mantissa(), 2.0000000001, 1e-15);
    // 1e300 is still in the double form, but twice that is past 2^997, so the sum of two doubles
    // has to change form.
    EXPECT_EQ((BigNumber(1e300) + 1e300).Exponent(), 300);
    EXPECT_NEAR((BigNumber(1e300) + 1e300).Mantissa(), 2.0, 1e-15);
}

// Max with two arguments picks the larger one, while Max without arguments is the largest value
// there is.
TEST(BigNumberCompareTest, MinMaxAndComparisonWithNumbers) {
    EXPECT_EQ(BigNumber::Max(BigNumber(-3), BigNumber(-2)), BigNumber(-2));
    EXPECT_EQ(BigNumber::Min(BigNumber(-3), BigNumber(-2)), BigNumber(-3));
    // One operand is past double range and the other is not, so the choice has to work across both
    // forms.
    EXPECT_EQ(BigNumber::Max(Ten(400), BigNumber(1e300)), Ten(400));
    EXPECT_TRUE(BigNumber(999.9) < 1000);
    EXPECT_TRUE(1000 <= BigNumber(1000));
    EXPECT_TRUE(BigNumber(-1000) <= -1000.0);
    EXPECT_FALSE(BigNumber(-1000) > -1000.0);
}

struct PowCase {
    BigNumber Base;
    double Power;
    BigNumber Expected;
    const char* Name;
};

TEST(BigNumberPowTest, PowersInsideAndBeyondDoubleRange) {
    // The second row guards a subtle loss: the base exceeds 1 by 2.2e-16, and its millionth power
    // is about 1 + 2.2e-10. Rounding that excess away would miss the 1e-12 tolerance. Powers with
    // no real result give zero, whereas zero to the power of zero is 1.
    const PowCase cases[] = {
        {2, 10, 1024, "small integer power"},
        {1.0000000000000002, 1e6, std::pow(1.0000000000000002, 1e6), "base just above one"},
        {1.05, 1000, std::pow(1.05, 1000), "wave growth"},
        {4, -0.5, 0.5, "negative fraction"},
        {Ten(100), 0.5, Ten(50), "root of a big number"},
        {10, 400, Ten(400), "beyond double"},
        {Ten(300), 5, Ten(1500), "big base"},
        {Ten(-300), 3, Ten(-900), "tiny base"},
        {-2, 3, -8, "negative base odd power"},
        {-2, 2, 4, "negative base even power"},
        {-Ten(200), 3, -Ten(600), "negative big base"},
        {0, 0, 1, "zero to the zero"},
        {0, 2, 0, "zero to a positive power"},
        {0, -1, 0, "zero to a negative power is undefined: zero"},
        {-2, 0.5, 0, "negative base fraction power is undefined: zero"},
        {7, std::nan(""), 0, "NaN power"},
    };
    for (const PowCase& c : cases) {
        const BigNumber result = c.Base.Pow(c.Power);
        EXPECT_EQ(result.Exponent(), c.Expected.Exponent()) << c.Name << ": " << result;
        // The tolerance is wider than for plain arithmetic, since a power can magnify rounding
        // errors.
        EXPECT_NEAR(result.Mantissa(), c.Expected.Mantissa(), 1e-12) << c.Name << ": " << result;
    }
}

TEST(BigNumberPowTest, HugePowersKeepTheirLogarithm) {
    const struct {
        BigNumber Base;
        double Power;
    } cases[] = {{1.07, 1e6}, {1.15, 12345.5}, {Ten(1000), 1e9}, {0.9, 1e7}, {BigNumber::FromParts(3.3, 77), 4e4}};
    for (const auto& c : cases) {
        // These results are too large or too small to write down, so the test uses the rule that
        // the logarithm of a power is the power times the logarithm of the base. For 1.07 to the
        // millionth that is about 29384.
        const double expected = c.Power * c.Base.Log10();
        EXPECT_NEAR(c.Base.Pow(c.Power).Log10(), expected, std::fabs(expected) * 1e-13) << c.Base << "^" << c.Power;
    }
    // The exponent would be 10^26, far past the limit of about 2.3 times 10^18, so the value
    // clamps to the largest. The reciprocal case below ends at zero.
    EXPECT_EQ(Ten(1000000).Pow(1e20), BigNumber::Max());
    EXPECT_EQ(Ten(-1000000).Pow(1e20), BigNumber());
}

struct RoundingCase {
    BigNumber Value;
    BigNumber Floor;
    BigNumber Ceil;
    BigNumber Round;
};

TEST(BigNumberRoundingTest, FloorCeilRound) {
    // Round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3. The value
    // 0.49999999999999994 must give 0, although adding 0.5 to it in double arithmetic gives
    // exactly 1. 4503599627370495.5 is 2^52 minus a half, the largest double that still has a
    // fraction. A positive value as tiny as 10^-500 still has a ceiling of 1.
    const RoundingCase cases[] = {
        {115, 115, 115, 115},
        {201, 201, 201, 201},
        {2.5, 2, 3, 3},
        {-2.5, -3, -2, -3},
        {0.4, 0, 1, 0},
        {-0.4, -1, 0, 0},
        {0.5, 0, 1, 1},
        {999.9, 999, 1000, 1000},
        {100.5, 100, 101, 101},
        {Ten(-500), 0, 1, 0},
        {-Ten(-500), -1, 0, 0},
        {0, 0, 0, 0},
        {Ten(400), Ten(400), Ten(400), Ten(400)},
        {123456789.75, 123456789, 123456790, 123456790},
        {-3, -3, -3, -3},
        {-1.5, -2, -1, -2},
        {0.49999999999999994, 0, 1, 0},
        {-0.49999999999999994, -1, 0, 0},
        {-Ten(400), -Ten(400), -Ten(400), -Ten(400)},
        {4503599627370495.5, 4503599627370495, 4503599627370496, 4503599627370496},
        {-4503599627370495.5, -4503599627370496, -4503599627370495, -4503599627370496},
        {4503599627370497.0, 4503599627370497, 4503599627370497, 4503599627370497},
        {-1e300, -1e300, -1e300, -1e300},
        {Ten(-320), 0, 1, 0},
        {-Ten(-320), -1, 0, 0},
    };
    for (const RoundingCase& c : cases) {
        EXPECT_EQ(c.Value.Floor(), c.Floor) << c.Value;
        EXPECT_EQ(c.Value.Ceil(), c.Ceil) << c.Value;
        EXPECT_EQ(c.Value.Round(), c.Round) << c.Value;
    }
    // Rounding -0.4 gives zero, and the result must not keep the minus sign.
    EXPECT_FALSE(std::signbit(BigNumber(-0.4).Round().Mantissa()));
}

TEST(BigNumberRoundingTest, InsideDoubleRangeRoundingIsTheDoublesOwn) {
    int checked = 0;
    for (double d : SpreadOfDoubles(20000)) {
        // Most raw values are huge or tiny and have nothing interesting to round, so each is also
        // scaled down and reduced to below 1e6 and 1e17, where fractions and the end of exact
        // integers come into play.
        for (const double x : {d, d * 1e-290, std::fmod(d, 1e6), std::fmod(d, 1e17)}) {
            if (x != 0.0 && (std::fabs(x) < 0x1p-996 || std::fabs(x) >= 0x1p997)) continue;  // held in the decimal form
            ++checked;
            // + 0.0: the double functions give -0.0 where the one zero is expected.
            ASSERT_EQ(BigNumber(x).Floor().ToDouble(), std::floor(x) + 0.0) << x;
            ASSERT_EQ(BigNumber(x).Ceil().ToDouble(), std::ceil(x) + 0.0) << x;
            ASSERT_EQ(BigNumber(x).Round().ToDouble(), std::round(x) + 0.0) << x;
            ASSERT_FALSE(std::signbit(BigNumber(x).Ceil().ToDouble()) && BigNumber(x).Ceil().IsZero()) << x;
        }
    }
    // At most 80000 values are tried; this makes sure the skip above did not leave the test with
    // little to check.
    EXPECT_GT(checked, 60000);
}

TEST(BigNumberConversionTest, ToDoubleToInt64Log10AndAbs) {
    // Conversion to a double or float does not clamp to the largest finite value: it gives
    // infinity past the top, and 10^-400 gives zero.
    EXPECT_EQ(Ten(400).ToDouble(), INF);
    EXPECT_EQ((-Ten(400)).ToDouble(), -INF);
    EXPECT_EQ(Ten(-400).ToDouble(), 0.0);
    EXPECT_EQ(Ten(400).ToFloat(), std::numeric_limits<float>::infinity());
    for (int whole : {0, 1, 7, 115, 201, 999, 1000, 123456, 987654321}) {
        EXPECT_EQ(BigNumber(whole).ToDouble(), whole);
        EXPECT_EQ(BigNumber(-whole).ToInt64(), -whole);
    }
    EXPECT_EQ(BigNumber(int64_t{123456789012345}).ToInt64(), 123456789012345);
    // The conversion cuts towards zero, so -2.7 gives -2, where Floor would give -3.
    EXPECT_EQ(BigNumber(-2.7).ToInt64(), -2);
    EXPECT_EQ(BigNumber(0.99).ToInt64(), 0);
    // Values outside the 64-bit range stop at its ends. 9.5 times 10^18 is only just past the
    // maximum of about 9.22 times 10^18.
    EXPECT_EQ(Ten(30).ToInt64(), INT64_MAX);
    EXPECT_EQ((-Ten(30)).ToInt64(), INT64_MIN);
    EXPECT_EQ(BigNumber::FromParts(9.5, 18).ToInt64(), INT64_MAX);
    EXPECT_DOUBLE_EQ(Ten(500).Log10(), 500.0);
    EXPECT_DOUBLE_EQ(BigNumber::FromParts(2, -10).Log10(), std::log10(2.0) - 10);
    // Zero and negative numbers both give minus infinity, so a caller never receives NaN from
    // them.
    EXPECT_EQ(BigNumber().Log10(), -INF);
    EXPECT_EQ(BigNumber(-5).Log10(), -INF);
    EXPECT_EQ((-Ten(40)).Abs(), Ten(40));
    EXPECT_EQ(BigNumber(-3).Sign(), -1);
    EXPECT_EQ(BigNumber().Sign(), 0);
}

struct FixedCase {
    BigNumber Value;
    int Decimals;
    const char* Expected;
};

TEST(BigNumberTextTest, FixedTextRoundsHalvesAwayFromZero) {
    // The double nearest 1.005 is slightly below it, yet the expected text is 1.01, so rounding
    // works on the shortest decimal digits. A result that rounds to zero loses its minus sign, a
    // negative count of decimals acts like 0, and 10^1000 sizes use the exponent form.
    const FixedCase cases[] = {
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {1.005, 2, "1.01"},
        {-0.001, 2, "0.00"},
        {1500, 0, "1500"},
        {-2.5, 0, "-3"},
        {999.995, 2, "1000.00"},
        {0, 3, "0.000"},
        {1234567.5, 1, "1234567.5"},
        {Ten(20), 1, "100000000000000000000.0"},
        {7, -2, "7"},
        {BigNumber::FromParts(1.5, 1000), 2, "1.5E1000"},
    };
    for (const FixedCase& c : cases) EXPECT_EQ(c.Value.ToFixedString(c.Decimals), c.Expected) << c.Value;
}

TEST(BigNumberTextTest, SaveTextRoundTripsBitExactly) {
    // The hand-picked values sit at the edges: the range limits, the smallest subnormal, mantissas
    // right beside 1 and 10, and fractions without a finite binary or decimal form.
    std::vector<BigNumber> values = {
        BigNumber(),
        1,
        -1,
        0.1,
        1.0 / 3.0,
        DBL_MAX,
        DBL_MIN,
        5e-324,
        BigNumber::Max(),
        -BigNumber::Max(),
        Ten(-BigNumber::MAX_EXPONENT),
        BigNumber::FromParts(1.2345678901234567, 308),
        BigNumber::FromParts(std::nextafter(10.0, 0.0), 5),
        BigNumber::FromParts(1.0000000000000002, -77),
        BigNumber(1.05).Pow(1e6),
    };
    for (double d : SpreadOfDoubles(5000)) values.push_back(BigNumber(d) * Ten(static_cast<int64_t>(d) % 100000));
    for (const BigNumber& value : values) {
        const std::optional<BigNumber> parsed = BigNumber::Parse(value.ToSaveString());
        ASSERT_TRUE(parsed.has_value()) << value.ToSaveString();
        // Comparing bits is stricter than comparing values, so a saved number cannot drift over
        // repeated saving and loading.
        EXPECT_TRUE(SameBits(*parsed, value)) << value.ToSaveString();
    }
}

TEST(BigNumberTextTest, SaveTextForm) {
    EXPECT_EQ(BigNumber().ToSaveString(), "0");
    // The text is the normalised mantissa with no trailing zeros, then E and the exponent without
    // a plus sign; only zero is written without an exponent.
    EXPECT_EQ(BigNumber(1500).ToSaveString(), "1.5E3");
    EXPECT_EQ(BigNumber(-0.00123).ToSaveString(), "-1.23E-3");
    EXPECT_EQ(BigNumber::FromParts(1.2345678901234567, 308).ToSaveString(), "1.2345678901234567E308");
}

struct ParseCase {
    const char* Text;
    double Mantissa;
    int64_t Exponent;
};

TEST(BigNumberTextTest, ParseReadsNumbersInEitherForm) {
    // The input need not be normalised: 15E2 and 1234.5 come out as 1.5E3 and 1.2345E3. The last
    // row has the largest exponent accepted.
    const ParseCase cases[] = {
        {"1.5E3", 1.5, 3},
        {"1.5e3", 1.5, 3},
        {"1.5E+3", 1.5, 3},
        {"-2E-5", -2, -5},
        {"15E2", 1.5, 3},
        {"1234.5", 1.2345, 3},
        {"0", 0, 0},
        {"0E0", 0, 0},
        {"-0", 0, 0},
        {"0.5", 5, -1},
        {"7E2305843009213693951", 7, BigNumber::MAX_EXPONENT},
    };
    for (const ParseCase& c : cases) {
        const std::optional<BigNumber> parsed = BigNumber::Parse(c.Text);
        ASSERT_TRUE(parsed.has_value()) << c.Text;
        ExpectNear(*parsed, c.Mantissa, c.Exponent, c.Text);
    }
}

TEST(BigNumberTextTest, ParseRejectsGarbage) {
    // Several of these, such as a leading space, nan, inf and 0x10, would be accepted by the C
    // library's strtod. An exponent one past the limit is refused here, while FromParts clamps it.
    for (const char* text : {"",
                             " 1",
                             "1 ",
                             "abc",
                             "1.5E",
                             "E5",
                             "1.5E3.0",
                             "--1",
                             "+1",
                             "1-",
                             "nan",
                             "inf",
                             "-inf",
                             "0x10",
                             "1,5",
                             "1.5E3E3",
                             ".",
                             "-",
                             "1E99999999999999999999",
                             "1E2305843009213693952",
                             "1E-2305843009213693952",
                             "1.5E 3",
                             "1.5E+-3"})
        EXPECT_FALSE(BigNumber::Parse(text).has_value()) << '"' << text << '"';
}

// Inside double range a BigNumber is the double: each operation gives the double's own result.
TEST(BigNumberDoubleRangeTest, ArithmeticIsBitIdenticalToDoubles) {
    const std::vector<double> values = SpreadOfDoubles(20000);
    int checked = 0;
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        // The scaling moves the largest magnitude from about 2e307 to about 2e299.
        const double x = values[i] * 1e-8;  // keep products and quotients inside the range mostly
        const double y = values[i + 1] * 1e-8;
        if (std::fabs(x) < 1e-299 || std::fabs(y) < 1e-299)
            continue;  // an operand itself lies below the double form's range
        // An ASSERT inside the lambda leaves only the lambda, so after a failure the remaining
        // operators are still tried.
        const auto expectSame = [&](double expected, BigNumber actual, const char* op) {
            // The bounds of 1e299 and 1e-299 stay a little inside the limits of the double form,
            // so only results that form can hold are compared.
            if (!std::isnormal(expected) || std::fabs(expected) > 1e299 || std::fabs(expected) < 1e-299)
                return;  // the double itself left the range the double form holds
            ++checked;
            ASSERT_EQ(actual.ToDouble(), expected) << x << ' ' << op << ' ' << y << " gives " << actual;
        };
        expectSame(x + y, BigNumber(x) + BigNumber(y), "+");
        expectSame(x - y, BigNumber(x) - BigNumber(y), "-");
        expectSame(x * y, BigNumber(x) * BigNumber(y), "*");
        expectSame(x / y, BigNumber(x) / BigNumber(y), "/");
        // The mixed forms with a plain double operand have to give the same bits as converting it
        // first.
        expectSame(x + y, BigNumber(x) + y, "+ double");
        expectSame(x * y, BigNumber(x) * y, "* double");
        ASSERT_EQ(BigNumber(x) < BigNumber(y), x < y) << x << " < " << y;
    }
    // Guards against the skips above leaving too few comparisons for the test to mean anything.
    EXPECT_GT(checked, 40000);
}

TEST(BigNumberDoubleRangeTest, AddingZeroKeepsEveryValue) {
    for (double d : SpreadOfDoubles(20000)) {
        const BigNumber x(d);
        // Adding zero or multiplying by one must return the same value, without a last digit
        // changed by normalising again.
        ASSERT_EQ(x + BigNumber(), x) << d;
        ASSERT_EQ(x - 0.0, x) << d;
        ASSERT_EQ(x * 1.0, x) << d;
    }
}

struct ExactCase {
    double A;
    double B;
    double Sum;
    const char* Name;
};

TEST(BigNumberDoubleRangeTest, SumsNeverMoveAgainstTheAddendAndWholeNumbersStayExact) {
    // Between 2^51 and 2^52 doubles are half a unit apart, so adding 0.04 to 4165809693027757
    // rounds back to the same number. The other rows give sums a double can hold, such as 2^51
    // plus a half, so they must be exact.
    const ExactCase cases[] = {
        {4165809693027757.0, 0.04, 4165809693027757.0, "a small hit on a large health does not raise it"},
        {4165809693027757.0, -0.04, 4165809693027757.0, "nor does a small heal lower it"},
        {4358221619579537.0, 811.0, 4358221619580348.0, "whole numbers above 2^51 add exactly"},
        {9007199254740991.0, 1.0, 9007199254740992.0, "up to 2^53"},
        {2251799813685248.0, 0.5, 2251799813685248.5, "halves at 2^51"},
    };
    for (const ExactCase& c : cases) {
        const BigNumber sum = BigNumber(c.A) + BigNumber(c.B);
        EXPECT_EQ(sum.ToDouble(), c.Sum) << c.Name;
        // The direction is checked apart from the value: a positive addend may leave the sum
        // unchanged but must not lower it, and a negative one must not raise it.
        if (c.B > 0)
            EXPECT_GE(sum, BigNumber(c.A)) << c.Name;
        else
            EXPECT_LE(sum, BigNumber(c.A)) << c.Name;
    }
}

TEST(BigNumberDoubleRangeTest, DecimalsKeepTheirShortestDigits) {
    // The stored doubles for 0.285 and 2.675 lie just below the written decimals, so rounding
    // their binary value would give 0.28 and 2.67. Going by the shortest digits gives 0.29 and
    // 2.68.
    const FixedCase cases[] = {
        {0.285, 2, "0.29"}, {1.005, 2, "1.01"}, {2.675, 2, "2.68"}, {0.1 + 0.2, 2, "0.30"}, {-0.285, 2, "-0.29"},
    };
    for (const FixedCase& c : cases) EXPECT_EQ(c.Value.ToFixedString(c.Decimals), c.Expected) << c.Value;
    EXPECT_EQ(BigNumber(0.285).ToDouble(), 0.285);
    EXPECT_EQ(BigNumber(0.285).ToSaveString(), "2.85E-1");
}

TEST(BigNumberDoubleRangeTest, ValuesCrossIntoTheDecimalFormAndBack) {
    const BigNumber big = BigNumber(1e299) * 1e10;  // leaves double range
    EXPECT_EQ(big.Exponent(), 309);
    EXPECT_EQ(big.ToDouble(), INF);
    // 10^309 divided by 10^20 is 10^289, back inside the double form, and it has to equal the
    // number made directly from 1e289.
    const BigNumber back = big / 1e20;
    EXPECT_EQ(back.ToDouble(), 1e289);
    EXPECT_EQ(back, BigNumber(1e289));
    EXPECT_EQ(Ten(310) - Ten(310), BigNumber());
    // 10^302 minus 9.99 times 10^301 is 10^299, so subtracting two values in the decimal form
    // lands back in the double form.
    EXPECT_NEAR((Ten(302) - BigNumber::FromParts(9.99, 301)).ToDouble() / 1e299, 1.0, 1e-12);
    // 1e299 is held as a double and 10^301 in the decimal form, so the comparison has to work
    // across the two, and in reverse for negatives.
    EXPECT_LT(BigNumber(1e299), Ten(301));
    EXPECT_GT(-BigNumber(1e299), -Ten(301));
    EXPECT_LT(Ten(-320), BigNumber(1e-300));
}

}  // namespace
