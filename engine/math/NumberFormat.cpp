/*
 * Turns numbers into text with a locale's separators, and finds out which separators those are.
 * AppendFixed reduces a double to its shortest decimal digits and an exponent, and AppendDecimal
 * rounds them through RoundedPlaces before adding sign, grouping and decimals, so rounding works
 * on decimal characters and not on binary fractions. A locale name is tried against the installed
 * locales, then a built-in language table, and otherwise ends at the default separators. The
 * current format is one shared static.
 */
#include "engine/math/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace ringfort {

namespace {

// Whole digits, one carry digit, the decimals.
constexpr int DIGIT_BUFFER = NumberFormat::MAX_WHOLE_DIGITS + NumberFormat::MAX_DECIMALS + 2;

// Writes the places exponent..-decimals of d0.d1d2... * 10^exponent, rounded half away from zero
// at the last place, into `out` (one spare slot in front for a carry); returns the digit count
// and sets `first` to the first digit written.
int RoundedPlaces(std::string_view digits, int64_t exponent, int decimals, char* out, char*& first) {
    // At least one whole place is kept, so 0.125 (digits 125, exponent -1) with two decimals fills
    // 0, 1, 2.
    const int64_t top = std::max<int64_t>(exponent, 0);
    const int count = static_cast<int>(top + 1 + decimals);
    char* places = out + 1;
    for (int i = 0; i < count; ++i) {
        // Place top - i holds digit number exponent - (top - i).
        const int64_t index = exponent - top + i;
        places[i] = index >= 0 && index < static_cast<int64_t>(digits.size()) ? digits[index] : '0';
    }
    // Index of the first digit left out, which alone decides the rounding. For 0.125 with two
    // decimals it is 2, the 5, so 012 becomes 013. It is negative when that place is itself a
    // leading zero, as for 0.001 with one decimal.
    const int64_t dropped = exponent + 1 + decimals;
    first = places;
    if (dropped < 0 || dropped >= static_cast<int64_t>(digits.size()) || digits[dropped] < '5') return count;
    // The carry runs left through the nines. If all places were 9, i ends at -1: 999.5 with no
    // decimals becomes 000, and the spare slot supplies the 1 of 1000.
    int i = count - 1;
    while (i >= 0 && places[i] == '9') places[i--] = '0';
    if (i >= 0) {
        ++places[i];
        return count;
    }
    *--first = '1';
    return count + 1;
}

// An empty variable counts as unset. The view points into the environment's own storage, not a
// copy.
std::string_view EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

bool IsNeutralLocale(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

struct LanguageFormat {
    std::string_view Language;
    std::string_view Decimal;
    std::string_view Group;
};

// Used when the named locale is not installed; CLDR's common choices.
constexpr LanguageFormat LANGUAGE_FORMATS[] = {
    {"de", ",", "."},      {"es", ",", "."},      {"it", ",", "."},      {"nl", ",", "."},      {"pt", ",", "."},
    {"id", ",", "."},      {"tr", ",", "."},      {"da", ",", "."},      {"el", ",", "."},      {"ro", ",", "."},
    {"hr", ",", "."},      {"sl", ",", "."},      {"sr", ",", "."},      {"vi", ",", "."},      {"fr", ",", "\u202f"},
    {"ru", ",", "\u00a0"}, {"uk", ",", "\u00a0"}, {"pl", ",", "\u00a0"}, {"cs", ",", "\u00a0"}, {"sk", ",", "\u00a0"},
    {"fi", ",", "\u00a0"}, {"sv", ",", "\u00a0"}, {"nb", ",", "\u00a0"}, {"hu", ",", "\u00a0"}, {"bg", ",", "\u00a0"},
    {"lt", ",", "\u00a0"}, {"lv", ",", "\u00a0"}, {"et", ",", "\u00a0"},
};

}  // namespace

NumberFormat NumberFormat::Invariant() { return NumberFormat(); }

NumberFormat NumberFormat::FromLocaleName(std::string_view localeName) {
    if (IsNeutralLocale(localeName)) return Invariant();
    NumberFormat format;
    if (FromInstalledLocale(std::string(localeName), format)) return format;
    return FromLanguage(localeName);
}

NumberFormat NumberFormat::FromSystemLocale() { return FromLocaleName(EnvironmentLocale()); }

const NumberFormat& NumberFormat::Current() { return CurrentSlot(); }

void NumberFormat::SetCurrent(NumberFormat format) { CurrentSlot() = std::move(format); }

NumberFormat& NumberFormat::CurrentSlot() {
    // Built on the first call, even when that comes from SetCurrent. SetCurrent assigns into this
    // same object, so references handed out by Current see the new format.
    static NumberFormat current = FromSystemLocale();
    return current;
}

bool NumberFormat::FromInstalledLocale(const std::string& localeName, NumberFormat& format) {
    // A private locale object: the process-wide C locale stays untouched.
    locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return false;
    // Copied into strings before freelocale, because the returned pointers may not outlive the
    // locale.
    const std::string decimal = nl_langinfo_l(RADIXCHAR, locale);
    const std::string group = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
    if (decimal.empty()) return false;
    // The format is written only once the checks have passed, and NegativeSign keeps its default.
    // An empty group separator is accepted; grouping then adds nothing.
    format.DecimalSeparator = decimal;
    format.GroupSeparator = group;
    return true;
}

NumberFormat NumberFormat::FromLanguage(std::string_view localeName) {
    // Only the language part is looked up: pt_BR.UTF-8 becomes pt. A language missing from the
    // table keeps the default separators.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@-"));
    NumberFormat format;
    for (const LanguageFormat& entry : LANGUAGE_FORMATS) {
        if (entry.Language == language) {
            format.DecimalSeparator = entry.Decimal;
            format.GroupSeparator = entry.Group;
        }
    }
    return format;
}

void NumberFormat::AppendFixed(std::string& out, double value, int decimals, bool grouping) const {
    // NaN and infinity must leave early because their text has no exponent marker for the parsing
    // below to find.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        if (value < 0) out += NegativeSign;
        out += "\u221e";
        return;
    }
    if (value == 0.0) {
        AppendDecimal(out, false, "0", 0, decimals, grouping);
        return;
    }
    // Shortest round-trip digits, "d.ddde+XX".
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific).ptr;
    const char* marker = std::find(buffer, end, 'e');
    char digits[24];
    int count = 0;
    for (const char* c = buffer; c != marker; ++c)
        if (*c != '.') digits[count++] = *c;
    int exponent = 0;
    // from_chars rejects a leading plus but accepts a minus, so only the plus is skipped.
    const char* exponentStart = marker + 1 + (marker[1] == '+' ? 1 : 0);
    std::from_chars(exponentStart, end, exponent);
    AppendDecimal(out, value < 0, std::string_view(digits, count), exponent, decimals, grouping);
}

void NumberFormat::AppendDecimal(std::string& out, bool negative, std::string_view digits, int64_t exponent,
                                 int decimals, bool grouping) const {
    decimals = std::clamp(decimals, 0, MAX_DECIMALS);
    // Together with the clamp on decimals, this keeps the result within the fixed buffer, carry
    // digit included.
    exponent = std::min<int64_t>(exponent, MAX_WHOLE_DIGITS - 1);
    char buffer[DIGIT_BUFFER];
    char* first = nullptr;
    const int count = RoundedPlaces(digits, exponent, decimals, buffer, first);
    const std::string_view places(first, count);
    // Checked after rounding: -0.004 with two decimals gives 000 and gets no minus.
    if (negative && places.find_first_not_of('0') != std::string_view::npos) out += NegativeSign;
    const std::string_view whole = places.substr(0, count - decimals);
    if (grouping)
        AppendGrouped(out, whole);
    else
        out += whole;
    if (decimals > 0) {
        out += DecimalSeparator;
        out += places.substr(count - decimals);
    }
}

std::string NumberFormat::FormatFixed(double value, int decimals, bool grouping) const {
    std::string text;
    AppendFixed(text, value, decimals, grouping);
    return text;
}

void NumberFormat::AppendGrouped(std::string& out, std::string_view digits) const {
    const size_t count = digits.size();
    for (size_t i = 0; i < count; ++i) {
        // Counts from the right end: 1234567 gets separators before the 2 and the 5.
        if (i > 0 && (count - i) % 3 == 0) out += GroupSeparator;
        out += digits[i];
    }
}

}  // namespace ringfort
