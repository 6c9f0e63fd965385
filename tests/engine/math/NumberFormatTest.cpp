/*
 * Checks how numbers become text and where the separators come from. The first tests use a format
 * directly, either from doubles or from ready-made decimal digits, and compare whole strings. The
 * later ones look up separators by locale name, then through environment variables, and last
 * through the process-wide current format. Those last two touch state shared by the whole process,
 * so they put a value back before they end.
 */
#include "engine/math/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

using namespace ringfort;

namespace {

struct FixedCase {
    double Value;
    int Decimals;
    bool Grouping;
    const char* Expected;
};

TEST(NumberFormatTest, FixedTextRoundsHalvesAwayAndGroups) {
    const FixedCase cases[] = {
        {1234567.891, 2, true, "1,234,567.89"},
        {1234567.891, 2, false, "1234567.89"},
        {999.5, 0, true, "1,000"},
        {-999.5, 0, true, "-1,000"},
        {0.0049, 2, false, "0.00"},
        {-0.0049, 2, false, "0.00"},
        {0.125, 2, false, "0.13"},
        {2.675, 2, false, "2.68"},
        {99999.95, 1, true, "100,000.0"},
        {123, 0, true, "123"},
        {1234, 0, true, "1,234"},
        {0, 2, true, "0.00"},
        {5e-324, 3, false, "0.000"},
        {1e21, 0, true, "1,000,000,000,000,000,000,000"},
        {1.5, -3, false, "2"},
        {std::nan(""), 2, false, "NaN"},
        {-std::numeric_limits<double>::infinity(), 2, false, "-\u221e"},
    };
    const NumberFormat format = NumberFormat::Invariant();
    for (const FixedCase& c : cases)
        EXPECT_EQ(format.FormatFixed(c.Value, c.Decimals, c.Grouping), c.Expected) << c.Value << " " << c.Decimals;
}

TEST(NumberFormatTest, SeparatorsAndSignAreTheFormats) {
    NumberFormat format;
    // Separators and sign are strings because one character may take several bytes in UTF-8, as
    // the no-break space and the minus sign do here.
    format.DecimalSeparator = ",";
    format.GroupSeparator = "\u00a0";
    format.NegativeSign = "\u2212";
    EXPECT_EQ(format.FormatFixed(-1234567.5, 1, true), "\u22121\u00a0234\u00a0567,5");
    EXPECT_EQ(format.FormatFixed(-1234567.5, 1, false), "\u22121234567,5");
    std::string out = "cash ";
    // Appending keeps what the string already holds, so callers can build a line piece by piece.
    format.AppendFixed(out, 12.25, 2, true);
    EXPECT_EQ(out, "cash 12,25");
}

TEST(NumberFormatTest, DecimalDigitsRoundWithCarry) {
    const NumberFormat format = NumberFormat::Invariant();
    std::string out;
    // The number after the digits is the power of ten of the first digit: 99995 with 2 is 9.9995 x
    // 10^2 = 999.95, which rounds to 1,000.0 at one decimal.
    format.AppendDecimal(out, false, "99995", 2, 1, true);
    EXPECT_EQ(out, "1,000.0");
    out.clear();
    format.AppendDecimal(out, true, "5", -1, 0, false);
    EXPECT_EQ(out, "-1");
    out.clear();
    // This is -0.05, which rounds to zero and so drops the sign, while -0.5 above rounds away to
    // -1.
    format.AppendDecimal(out, true, "5", -2, 0, false);
    EXPECT_EQ(out, "0");
    out.clear();
    format.AppendDecimal(out, false, "15", 4, 0, false);
    EXPECT_EQ(out, "15000");
}

TEST(NumberFormatTest, LocaleNamesGiveTheirSeparators) {
    for (const char* neutral : {"", "C", "POSIX", "C.UTF-8"}) {
        const NumberFormat format = NumberFormat::FromLocaleName(neutral);
        EXPECT_EQ(format.DecimalSeparator, ".") << neutral;
        EXPECT_EQ(format.GroupSeparator, ",") << neutral;
    }
    // Installed or not, these come out the same (the built-in table covers missing locales).
    EXPECT_EQ(NumberFormat::FromLocaleName("en_US.UTF-8").DecimalSeparator, ".");
    EXPECT_EQ(NumberFormat::FromLocaleName("en_US.UTF-8").GroupSeparator, ",");
    EXPECT_EQ(NumberFormat::FromLocaleName("de_DE.UTF-8").DecimalSeparator, ",");
    EXPECT_EQ(NumberFormat::FromLocaleName("de_DE.UTF-8").GroupSeparator, ".");
    EXPECT_EQ(NumberFormat::FromLocaleName("fr_FR").DecimalSeparator, ",");
    // Only the comma is ruled out, so the check does not depend on which kind of space the locale
    // data uses for French groups.
    EXPECT_NE(NumberFormat::FromLocaleName("fr_FR").GroupSeparator, ",");
    EXPECT_EQ(NumberFormat::FromLocaleName("ru_RU.UTF-8").DecimalSeparator, ",");
    EXPECT_EQ(NumberFormat::FromLocaleName("xx_YY").DecimalSeparator, ".");
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // A null value unsets the variable for the guard's lifetime. The name is kept as a bare
    // pointer, so it must outlive the guard; string literals do.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The old text is copied because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    // Empty means the variable was not set at all, which the destructor restores by unsetting it,
    // unlike a variable set to empty text.
    std::optional<std::string> _old;
};

TEST(NumberFormatTest, SystemLocaleFollowsThePosixPrecedence) {
    // The two stronger variables are cleared first, or a value from the machine running the test
    // would hide LANG.
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment numeric("LC_NUMERIC", nullptr);
    ScopedEnvironment lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(NumberFormat::FromSystemLocale().DecimalSeparator, ",");
    {
        // LC_NUMERIC beats LANG, then LC_ALL beats LC_NUMERIC. Both guards end with this block,
        // which leaves LANG in charge again.
        ScopedEnvironment numericEnglish("LC_NUMERIC", "en_GB.UTF-8");
        EXPECT_EQ(NumberFormat::FromSystemLocale().DecimalSeparator, ".");
        ScopedEnvironment allFrench("LC_ALL", "fr_FR.UTF-8");
        EXPECT_EQ(NumberFormat::FromSystemLocale().DecimalSeparator, ",");
    }
    // This second guard on LANG saves the German value. Guards are destroyed in reverse order, so
    // the first one still restores the original last.
    ScopedEnvironment langC("LANG", "C");
    EXPECT_EQ(NumberFormat::FromSystemLocale().DecimalSeparator, ".");
}

TEST(NumberFormatTest, CurrentFormatIsReplaceable) {
    NumberFormat comma;
    comma.DecimalSeparator = ",";
    NumberFormat::SetCurrent(comma);
    EXPECT_EQ(NumberFormat::Current().DecimalSeparator, ",");
    // EXPECT_EQ carries on after a failure, so this line runs either way and the comma format does
    // not leak into later tests.
    NumberFormat::SetCurrent(NumberFormat::Invariant());
    EXPECT_EQ(NumberFormat::Current().DecimalSeparator, ".");
}

}  // namespace
