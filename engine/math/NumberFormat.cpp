#include "engine/math/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace
{

// Room for the exact fixed expansion of any double: 309 whole digits, the point, 1074 decimals.
constexpr int EXACT_BUFFER = 1408;
constexpr int EXACT_PRECISION = 1074;
// Below 2^52 the half-way point of any whole number is itself a double, so a tie can be told
// apart from a near-tie with one fused multiply-add.
constexpr double FAST_LIMIT = 4503599627370496.0;

// Digits of a magnitude rounded to some decimals, without the point; at least decimals + 1.
struct RoundedDigits
{
    char Text[EXACT_BUFFER + 2];
    int Length = 0;
    bool IsZero = true;
};

bool FastDigits(double magnitude, int decimals, RoundedDigits& result)
{
    if (decimals > 15)
        return false;
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    const double scaled = magnitude * scale;
    if (!(scaled < FAST_LIMIT))
        return false;
    const double error = std::fma(magnitude, scale, -scaled);
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    const bool up = fraction > 0.5 || (fraction == 0.5 && error >= 0.0);
    const auto digits = static_cast<unsigned long long>(whole) + (up ? 1u : 0u);
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, digits).ptr;
    const int count = static_cast<int>(end - buffer);
    const int padding = std::max(0, decimals + 1 - count);
    std::memset(result.Text, '0', padding);
    std::memcpy(result.Text + padding, buffer, count);
    result.Length = padding + count;
    result.IsZero = digits == 0;
    return true;
}

void ExactDigits(double magnitude, int decimals, RoundedDigits& result)
{
    char buffer[EXACT_BUFFER];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed,
                                   EXACT_PRECISION).ptr;
    const char* point = std::find(buffer, end, '.');
    const int whole = static_cast<int>(point - buffer);
    // Leave one slot in front for a carry out of the top digit.
    char* digits = result.Text + 1;
    std::memcpy(digits, buffer, whole);
    std::memcpy(digits + whole, point + 1, decimals);
    int length = whole + decimals;
    if (point[1 + decimals] >= '5')
    {
        int i = length - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else
        {
            *--digits = '1';
            ++length;
        }
    }
    std::memmove(result.Text, digits, length);
    result.Length = length;
    result.IsZero = std::all_of(result.Text, result.Text + length, [](char c) { return c == '0'; });
}

std::string_view EnvironmentLocale()
{
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

bool IsNeutralLocale(std::string_view name)
{
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

struct LanguageFormat
{
    std::string_view Language;
    std::string_view Decimal;
    std::string_view Group;
};

// Used when the named locale is not installed; CLDR's common choices.
constexpr LanguageFormat LANGUAGE_FORMATS[] = {
    {"de", ",", "."},      {"es", ",", "."},      {"it", ",", "."},      {"nl", ",", "."},
    {"pt", ",", "."},      {"id", ",", "."},      {"tr", ",", "."},      {"da", ",", "."},
    {"el", ",", "."},      {"ro", ",", "."},      {"hr", ",", "."},      {"sl", ",", "."},
    {"sr", ",", "."},      {"vi", ",", "."},      {"fr", ",", "\u202f"}, {"ru", ",", "\u00a0"},
    {"uk", ",", "\u00a0"}, {"pl", ",", "\u00a0"}, {"cs", ",", "\u00a0"}, {"sk", ",", "\u00a0"},
    {"fi", ",", "\u00a0"}, {"sv", ",", "\u00a0"}, {"nb", ",", "\u00a0"}, {"hu", ",", "\u00a0"},
    {"bg", ",", "\u00a0"}, {"lt", ",", "\u00a0"}, {"lv", ",", "\u00a0"}, {"et", ",", "\u00a0"},
};

} // namespace

NumberFormat NumberFormat::Invariant()
{
    return NumberFormat();
}

NumberFormat NumberFormat::FromLocaleName(std::string_view localeName)
{
    if (IsNeutralLocale(localeName))
        return Invariant();
    NumberFormat format;
    if (FromInstalledLocale(std::string(localeName), format))
        return format;
    return FromLanguage(localeName);
}

NumberFormat NumberFormat::FromSystemLocale()
{
    return FromLocaleName(EnvironmentLocale());
}

const NumberFormat& NumberFormat::Current()
{
    return CurrentSlot();
}

void NumberFormat::SetCurrent(NumberFormat format)
{
    CurrentSlot() = std::move(format);
}

NumberFormat& NumberFormat::CurrentSlot()
{
    static NumberFormat current = FromSystemLocale();
    return current;
}

bool NumberFormat::FromInstalledLocale(const std::string& localeName, NumberFormat& format)
{
    // A private locale object: the process-wide C locale stays untouched.
    locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return false;
    const std::string decimal = nl_langinfo_l(RADIXCHAR, locale);
    const std::string group = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
    if (decimal.empty())
        return false;
    format.DecimalSeparator = decimal;
    format.GroupSeparator = group;
    return true;
}

NumberFormat NumberFormat::FromLanguage(std::string_view localeName)
{
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@-"));
    NumberFormat format;
    for (const LanguageFormat& entry : LANGUAGE_FORMATS)
    {
        if (entry.Language == language)
        {
            format.DecimalSeparator = entry.Decimal;
            format.GroupSeparator = entry.Group;
        }
    }
    return format;
}

void NumberFormat::AppendFixed(std::string& out, double value, int decimals, bool grouping) const
{
    if (std::isnan(value))
    {
        out += "NaN";
        return;
    }
    if (std::isinf(value))
    {
        out += value < 0 ? NegativeSign + "\u221e" : std::string("\u221e");
        return;
    }
    decimals = std::clamp(decimals, 0, MAX_DECIMALS);
    RoundedDigits digits;
    if (!FastDigits(std::fabs(value), decimals, digits))
        ExactDigits(std::fabs(value), decimals, digits);
    // A value that rounds to zero is written without a sign.
    if (value < 0 && !digits.IsZero)
        out += NegativeSign;
    const std::string_view whole(digits.Text, digits.Length - decimals);
    if (grouping)
        AppendGrouped(out, whole);
    else
        out += whole;
    if (decimals > 0)
    {
        out += DecimalSeparator;
        out.append(digits.Text + digits.Length - decimals, decimals);
    }
}

std::string NumberFormat::FormatFixed(double value, int decimals, bool grouping) const
{
    std::string text;
    AppendFixed(text, value, decimals, grouping);
    return text;
}

void NumberFormat::AppendGrouped(std::string& out, std::string_view digits) const
{
    const size_t count = digits.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (i > 0 && (count - i) % 3 == 0)
            out += GroupSeparator;
        out += digits[i];
    }
}
