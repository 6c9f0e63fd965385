/*
 * Checks how game numbers become short text, from plain digits below 1000 to suffixes and
 * power-of-ten notation far past the range of a double. Tables of cases go through Apply, which
 * turns an Op into one of the three formatting calls, and the returned string is compared whole.
 * Two settings outside the arguments affect the text: the current number format, which the fixture
 * installs and puts back around each test, and the notation style, which tests that change it set
 * back to Short themselves. The remaining tests cover suffix names, slicing, the style's tie to
 * its thread and the styles' own names.
 */
#include "game/rules/economy/Methods.h"

#include "engine/math/NumberFormat.h"

#include <gtest/gtest.h>

#include <thread>

using namespace ringfort;

namespace {

// Every formatter test runs on an English device unless it installs another format itself.
class MethodsTest : public testing::Test {
protected:
    // The expected texts with a comma between groups and a full stop before decimals depend on
    // this format.
    void SetUp() override { NumberFormat::SetCurrent(NumberFormat::FromLocaleName("en_US.UTF-8")); }
    void TearDown() override { NumberFormat::SetCurrent(NumberFormat::Invariant()); }
};

// Names the formatting calls as data, so that a table row can choose one.
enum class Op { Notate, NotateFloat, NotateInt };

// Value is a BigNumber, so a row can give an int, a double or a power of ten that no double could
// hold.
struct NotationCase {
    Op Operation;
    BigNumber Value;
    int Fractions;
    const char* Expected;
};

std::string Apply(Op op, BigNumber value, int fractions) {
    switch (op) {
        case Op::Notate:
            return Methods::Notate(value, fractions);
        case Op::NotateFloat:
            return Methods::NotateFloat(value, fractions);
        case Op::NotateInt:
            return Methods::NotateInt(value, fractions);
    }
    // Each case above returns, so this is reached only by a value outside the enumeration.
    return {};
}

// Builds the number from its exponent, which allows rows such as 10^3000000003.
BigNumber Ten(int64_t exponent) { return BigNumber::PowerOfTen(exponent); }

// Below 1000, Notate rounds halves away from zero and ignores Fractions, NotateFloat keeps that
// many decimals, and NotateInt rounds down without a group separator, so -999.9 gives -1000. The
// branch is chosen before rounding: 999.6 prints as 1,000, not 1.00K, and 999999 stays 1000.00K.
// Built names count the thousands after the first: 10^333 is 3 * (110 + 1), and 110 is written
// DcCe, ten before hundred.
const NotationCase NOTATION_CASES[] = {
    // Small numbers: each operation's own rule.
    {Op::Notate, 999, 2, "999"},
    {Op::Notate, 999.4, 2, "999"},
    {Op::Notate, 999.6, 2, "1,000"},
    {Op::Notate, 0.4, 2, "0"},
    {Op::Notate, -999, 2, "-999"},
    {Op::Notate, -999.6, 2, "-1,000"},
    {Op::Notate, 2.5, 2, "3"},
    {Op::Notate, -0.4, 2, "0"},
    {Op::Notate, 0, 2, "0"},
    {Op::NotateFloat, 0.4, 2, "0.40"},
    {Op::NotateFloat, 0.125, 2, "0.13"},
    {Op::NotateFloat, -0.125, 2, "-0.13"},
    {Op::NotateFloat, 999.999, 2, "1,000.00"},
    {Op::NotateFloat, 12.5, 0, "13"},
    {Op::NotateFloat, 1.2345, 3, "1.235"},
    {Op::NotateInt, 999.9, 2, "999"},
    {Op::NotateInt, -0.5, 2, "-1"},
    {Op::NotateInt, -999.9, 2, "-1000"},
    {Op::NotateInt, 115, 2, "115"},
    {Op::NotateInt, 0.99, 2, "0"},
    // From 1000 on: scaled, suffixed, the same for all three operations.
    {Op::Notate, 1000, 2, "1.00K"},
    {Op::Notate, -1000, 2, "-1.00K"},
    {Op::Notate, 1500, 2, "1.50K"},
    {Op::Notate, -1500, 2, "-1.50K"},
    {Op::NotateFloat, 1500, 2, "1.50K"},
    {Op::NotateInt, 1500, 2, "1.50K"},
    {Op::NotateInt, -1500, 2, "-1.50K"},
    {Op::Notate, 999999, 2, "1000.00K"},
    {Op::Notate, 1234567, 1, "1.2M"},
    {Op::Notate, 1500, 0, "2K"},
    {Op::Notate, 12345, 0, "12K"},
    {Op::Notate, Ten(6), 2, "1.00M"},
    {Op::Notate, Ten(15), 2, "1.00q"},
    {Op::Notate, Ten(18), 2, "1.00Q"},
    {Op::Notate, Ten(33), 2, "1.00D"},
    {Op::Notate, Ten(36), 2, "1.00aa"},
    {Op::Notate, Ten(102), 2, "1.00ay"},
    {Op::Notate, Ten(300), 2, "1.00NNn"},
    {Op::Notate, Ten(302), 2, "100.00NNn"},
    // Built names from 10^303 on.
    {Op::Notate, Ten(303), 2, "1.00Ce"},
    {Op::Notate, -Ten(303), 2, "-1.00Ce"},
    {Op::Notate, Ten(305), 2, "100.00Ce"},
    {Op::Notate, Ten(306), 2, "1.00UCe"},
    {Op::Notate, Ten(309), 2, "1.00DCe"},
    {Op::Notate, Ten(333), 2, "1.00DcCe"},
    {Op::Notate, Ten(603), 2, "1.00Dn"},
    {Op::Notate, Ten(3003), 2, "1.00MI"},
    {Op::Notate, Ten(3006), 2, "1.00MI-U"},
    {Op::Notate, Ten(6003), 2, "1.00DMI"},
    {Op::Notate, Ten(3000003), 2, "1.00MC-MI"},
    {Op::Notate, Ten(3003003), 2, "1.00MC-MI"},
    {Op::Notate, Ten(3000000003), 2, "1.00NA-MC-MI"},
    {Op::Notate, BigNumber::FromParts(2.5, 3006), 1, "2.5MI-U"},
};

TEST_F(MethodsTest, NotationMatchesTable) {
    // EXPECT lets the loop go on after a wrong row. The operation is printed as its number, from 0
    // for Notate to 2 for NotateInt.
    for (const NotationCase& c : NOTATION_CASES)
        EXPECT_EQ(Apply(c.Operation, c.Value, c.Fractions), c.Expected)
            << "value " << c.Value << " fractions " << c.Fractions << " op " << static_cast<int>(c.Operation);
}

TEST_F(MethodsTest, EachThousandStepTakesItsTableSuffix) {
    // The suffix index is the exponent divided by three, so this walks from 10^3 at entry 1 to
    // 10^300 at entry 100.
    for (int k = 1; k <= 100; ++k) {
        EXPECT_EQ(Methods::NotateFloat(Ten(3 * k), 2), "1.00" + std::string(Methods::StandardNotation[k])) << k;
        // Just below the step the previous suffix still holds, without carrying over.
        if (k == 1) continue;  // below 1000 is the small branch
        // For k = 2 the value is 9.99999 * 10^5, or 999999. Scaled it is 999.999, which rounds to
        // 1000.00 but keeps the suffix of entry 1.
        EXPECT_EQ(Methods::NotateFloat(BigNumber::FromParts(9.99999, 3 * k - 1), 2),
                  "1000.00" + std::string(Methods::StandardNotation[k - 1]))
            << k;
    }
}

TEST_F(MethodsTest, NamedEntriesOfTheTableAreTheBuiltNames) {
    // The loop below reads up to index 101, so a shorter table has to stop the test here.
    ASSERT_EQ(Methods::StandardNotation.size(), 102u);
    // GetAbbreviation takes the power of ten and not the table index: entry 49 is asked for as 147
    // and entry 101 as 303.
    for (int k = 49; k <= 101; ++k) EXPECT_EQ(Methods::GetAbbreviation(3 * k), Methods::StandardNotation[k]) << k;
}

// The argument is 3 * (n + 1), where n is the number spelled by the name. For n = 2002002 the
// exponent is 6006009, and the name reads two millions, two thousands and two: DMC, DMI, D. A 1 in
// front of a marker is left out instead of being written as U.
TEST_F(MethodsTest, AbbreviationDropsALoneOneBeforeEveryMarker) {
    // n = 10^9, 10^12, 10^15: the leading 1 stands alone in front of NA, PC and FM.
    EXPECT_EQ(Methods::GetAbbreviation(BigNumber(3.0 * (1e9 + 1))), "NA-MC-MI");
    EXPECT_EQ(Methods::GetAbbreviation(BigNumber(3.0 * (1e12 + 1))), "PC-NA-MC-MI");
    // 3 * (10^15 + 1) is still below 2^53, so the double passed in is exact.
    EXPECT_EQ(Methods::GetAbbreviation(BigNumber(3.0 * (1e15 + 1))), "FM-PC-NA-MC-MI");
    // Digits other than 1 keep their unit prefix: n = 2002002.
    EXPECT_EQ(Methods::GetAbbreviation(BigNumber(3.0 * (2002002 + 1))), "DMC-DMI-D");
    // An exponent of zero has no name, and the result is an empty string.
    EXPECT_EQ(Methods::GetAbbreviation(0), "");
}

struct SliceCase {
    const char* Text;
    int Start;
    int End;
    const char* Expected;
};

// Start is included and End is not, so 1 to 4 of abcdef is bcd. A negative end is added to the
// length: -1 on the three characters of MI- becomes 2 and drops the dash. Ends outside the text
// are cut to it, and a start at or past the end gives an empty string.
TEST(MethodsSliceTest, TakesTheRangeAndCountsNegativeEndsFromTheEnd) {
    const SliceCase cases[] = {
        {"MI-", 0, -1, "MI"}, {"abcdef", 1, 4, "bcd"}, {"abcdef", 0, 6, "abcdef"}, {"abc", 0, -3, ""},
        {"abc", 2, 1, ""},    {"abc", 0, 10, "abc"},   {"abc", -5, 2, "ab"},       {"", 0, -1, ""},
    };
    for (const SliceCase& c : cases)
        EXPECT_EQ(Methods::Slice(c.Text, c.Start, c.End), c.Expected) << c.Text << " " << c.Start << " " << c.End;
}

TEST_F(MethodsTest, SmallNumbersFollowTheDeviceFormatLargeOnesDoNot) {
    NumberFormat german;
    german.DecimalSeparator = ",";
    german.GroupSeparator = ".";
    // Replaces the English format from SetUp. TearDown runs even when an expectation fails, so the
    // German one doesn't reach later tests.
    NumberFormat::SetCurrent(german);
    EXPECT_EQ(Methods::NotateFloat(1.5, 2), "1,50");
    EXPECT_EQ(Methods::NotateFloat(1500, 2), "1.50K");
    // The unrounded 999.6 picks the small branch, and the rounded 1000 then takes the device's
    // group separator.
    EXPECT_EQ(Methods::Notate(999.6, 2), "1.000");
    EXPECT_EQ(Methods::NotateFloat(-12.5, 1), "-12,5");
    // NotateInt writes no group separator in this format either.
    EXPECT_EQ(Methods::NotateInt(-999.9, 2), "-1000");

    // In UTF-8 the no-break space takes two bytes and this minus sign three, so separators and
    // sign have to be inserted as strings, not as single characters.
    NumberFormat spaced;
    spaced.DecimalSeparator = ",";
    spaced.GroupSeparator = "\u00a0";
    spaced.NegativeSign = "\u2212";
    NumberFormat::SetCurrent(spaced);
    EXPECT_EQ(Methods::NotateFloat(-999.5, 1), "\u2212999,5");
    EXPECT_EQ(Methods::Notate(-999.5, 2), "\u22121\u00a0000");
    // From 1000 on the sign is the plain hyphen, whatever the device format says.
    EXPECT_EQ(Methods::Notate(-1500, 2), "-1.50K");
}

// The player's notation choice: the same number in the three styles, across magnitudes.
struct StyleCase {
    Op Operation;
    BigNumber Value;
    int Fractions;
    // One expected text for each style, paired with its enumerator in the test below.
    const char* Short;
    const char* Scientific;
    const char* Engineering;
};

// Scientific keeps one digit before the point. Engineering keeps the exponent a multiple of three
// and gives up one decimal for each further leading digit: with two decimals asked for, 12346 is
// 12.3e3 and 123456 is 123e3. The carry differs too: 99999 becomes 1.00e5 in one and 100e3 in the
// other, while 999999 reaches 1.00e6 in both. 10^400 is 10 * 10^399, hence 10.0e399.
const StyleCase STYLE_CASES[] = {
    // Below 1000 every style prints the plain number by the operation's own rule.
    {Op::Notate, 0, 2, "0", "0", "0"},
    {Op::Notate, 12.5, 2, "13", "13", "13"},
    {Op::NotateFloat, 0.4, 2, "0.40", "0.40", "0.40"},
    {Op::Notate, 999, 2, "999", "999", "999"},
    {Op::Notate, -999, 2, "-999", "-999", "-999"},
    {Op::NotateInt, 999.9, 2, "999", "999", "999"},
    // From 1000 on.
    {Op::Notate, 1000, 2, "1.00K", "1.00e3", "1.00e3"},
    {Op::Notate, 1500, 2, "1.50K", "1.50e3", "1.50e3"},
    {Op::Notate, 12346, 2, "12.35K", "1.23e4", "12.3e3"},
    {Op::Notate, 123456, 2, "123.46K", "1.23e5", "123e3"},
    {Op::NotateFloat, 1500, 2, "1.50K", "1.50e3", "1.50e3"},
    {Op::NotateInt, 1500, 2, "1.50K", "1.50e3", "1.50e3"},
    // Rounding up carries into the next power in the power-of-ten styles.
    {Op::Notate, 999999, 2, "1000.00K", "1.00e6", "1.00e6"},
    {Op::Notate, 99999, 2, "100.00K", "1.00e5", "100e3"},
    {Op::Notate, Ten(6), 2, "1.00M", "1.00e6", "1.00e6"},
    {Op::Notate, Ten(45), 2, "1.00ad", "1.00e45", "1.00e45"},
    {Op::Notate, 4.56 * Ten(46), 2, "45.60ad", "4.56e46", "45.6e45"},
    // Beyond double range.
    {Op::Notate, Ten(400), 2, "10.00DTgCe", "1.00e400", "10.0e399"},
    {Op::Notate, 3 * Ten(3005), 2, "300.00MI", "3.00e3005", "300e3003"},
    // Negatives keep their sign.
    {Op::Notate, -1500, 2, "-1.50K", "-1.50e3", "-1.50e3"},
    {Op::Notate, -Ten(45), 2, "-1.00ad", "-1.00e45", "-1.00e45"},
    // No decimals asked for.
    {Op::Notate, 1500, 0, "2K", "2e3", "2e3"},
    {Op::Notate, 15000, 0, "15K", "2e4", "15e3"},
};

TEST_F(MethodsTest, EveryNotationStyleWritesTheTable) {
    for (const StyleCase& c : STYLE_CASES) {
        const std::pair<NumberNotation, const char*> styles[] = {
            {NumberNotation::Short, c.Short},
            {NumberNotation::Scientific, c.Scientific},
            {NumberNotation::Engineering, c.Engineering},
        };
        for (const auto& [style, expected] : styles) {
            // The style isn't an argument of the formatting calls, so it has to be set before
            // Apply runs.
            Methods::SetNotation(style);
            EXPECT_EQ(Apply(c.Operation, c.Value, c.Fractions), expected)
                << NumberNotationName(style) << " of " << c.Value.ToSaveString() << " with " << c.Fractions;
        }
    }
    // The choice outlives this test, and the tests that expect suffixes need Short. EXPECT doesn't
    // leave the function, so this line is reached after failures too.
    Methods::SetNotation(NumberNotation::Short);
}

TEST_F(MethodsTest, PowersOfTenKeepTheFullStopOnACommaDevice) {
    NumberFormat::SetCurrent(NumberFormat::FromLocaleName("de_DE.UTF-8"));
    Methods::SetNotation(NumberNotation::Scientific);
    // Below 1000 the style makes no difference, so the comma comes from the installed format.
    EXPECT_EQ(Methods::NotateFloat(1.5, 2), "1,50");
    EXPECT_EQ(Methods::NotateFloat(1500, 2), "1.50e3");
    Methods::SetNotation(NumberNotation::Short);
}

TEST_F(MethodsTest, TheChoiceBelongsToItsThread) {
    Methods::SetNotation(NumberNotation::Engineering);
    std::string other;
    // The new thread doesn't set a style and therefore shows the starting one. Joining before the
    // result is read orders the write to other before the read. 12346 is past 1000, so the number
    // format plays no part.
    std::thread([&] { other = Methods::Notate(12346, 2); }).join();
    EXPECT_EQ(other, "12.35K");
    EXPECT_EQ(Methods::Notate(12346, 2), "12.3e3");
    Methods::SetNotation(NumberNotation::Short);
}

TEST(NumberNotationTest, NamesReadBackAndTheButtonStepsThroughAll) {
    NumberNotation notation = NumberNotation::Short;
    // Three steps lead through the styles and back to Short, and each name is read back on the
    // way.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(NumberNotationFromName(NumberNotationName(notation)), notation);
        notation = NextNumberNotation(notation);
    }
    EXPECT_EQ(notation, NumberNotation::Short);
    EXPECT_EQ(NextNumberNotation(NumberNotation::Short), NumberNotation::Scientific);
    // Lookup is by exact spelling, so the lower-case form isn't found. An unknown or empty name
    // gives no value instead of falling back to a style.
    EXPECT_EQ(NumberNotationFromName("scientific"), std::nullopt);
    EXPECT_EQ(NumberNotationFromName(""), std::nullopt);
}

}  // namespace
