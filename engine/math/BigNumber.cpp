#include "engine/math/BigNumber.h"

#include "engine/math/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace ringfort {

namespace
{

// Fixed text longer than this is not useful to anyone; such values print in exponent form.
constexpr int64_t FIXED_TEXT_EXPONENT_LIMIT = 1000;

bool IsExponentText(std::string_view text)
{
    size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (start == text.size())
        return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

bool IsMantissaText(std::string_view text)
{
    bool digit = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!(c == '.' || (c == '-' && i == 0)))
            return false;
    }
    return digit;
}

} // namespace

const double BigNumber::POW10[309] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23,
    1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35,
    1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47,
    1e48, 1e49, 1e50, 1e51, 1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59,
    1e60, 1e61, 1e62, 1e63, 1e64, 1e65, 1e66, 1e67, 1e68, 1e69, 1e70, 1e71,
    1e72, 1e73, 1e74, 1e75, 1e76, 1e77, 1e78, 1e79, 1e80, 1e81, 1e82, 1e83,
    1e84, 1e85, 1e86, 1e87, 1e88, 1e89, 1e90, 1e91, 1e92, 1e93, 1e94, 1e95,
    1e96, 1e97, 1e98, 1e99, 1e100, 1e101, 1e102, 1e103, 1e104, 1e105, 1e106, 1e107,
    1e108, 1e109, 1e110, 1e111, 1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119,
    1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129, 1e130, 1e131,
    1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141, 1e142, 1e143,
    1e144, 1e145, 1e146, 1e147, 1e148, 1e149, 1e150, 1e151, 1e152, 1e153, 1e154, 1e155,
    1e156, 1e157, 1e158, 1e159, 1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167,
    1e168, 1e169, 1e170, 1e171, 1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179,
    1e180, 1e181, 1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191,
    1e192, 1e193, 1e194, 1e195, 1e196, 1e197, 1e198, 1e199, 1e200, 1e201, 1e202, 1e203,
    1e204, 1e205, 1e206, 1e207, 1e208, 1e209, 1e210, 1e211, 1e212, 1e213, 1e214, 1e215,
    1e216, 1e217, 1e218, 1e219, 1e220, 1e221, 1e222, 1e223, 1e224, 1e225, 1e226, 1e227,
    1e228, 1e229, 1e230, 1e231, 1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239,
    1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249, 1e250, 1e251,
    1e252, 1e253, 1e254, 1e255, 1e256, 1e257, 1e258, 1e259, 1e260, 1e261, 1e262, 1e263,
    1e264, 1e265, 1e266, 1e267, 1e268, 1e269, 1e270, 1e271, 1e272, 1e273, 1e274, 1e275,
    1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284, 1e285, 1e286, 1e287,
    1e288, 1e289, 1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299,
    1e300, 1e301, 1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308
};

BigNumber BigNumber::ShiftedDouble(double value, double mantissa, int exponent) noexcept
{
    const auto scaled = [value](int e) { return e >= 0 ? value / POW10[e] : value * POW10[-e]; };
    if (std::fabs(mantissa) >= 10.0)
    {
        const double shifted = scaled(exponent + 1);
        // The quotient can round up to exactly 10, and one place down below 1; divide instead.
        return FromNormal(std::fabs(shifted) >= 1.0 ? shifted : mantissa / 10.0, exponent + 1);
    }
    const double shifted = scaled(exponent - 1);
    if (std::fabs(shifted) >= 10.0)
        return FromNormal(std::copysign(1.0, value), exponent);
    return FromNormal(shifted, exponent - 1);
}

BigNumber BigNumber::Renormalise(double mantissa, int64_t exponent) noexcept
{
    if (std::isnan(mantissa) || mantissa == 0.0)
        return BigNumber();
    if (std::isinf(mantissa))
        return mantissa < 0 ? -Max() : Max();
    int64_t shift = 0;
    if (std::fabs(mantissa) < 1e-280)
    {
        mantissa *= 1e300;
        shift = -300;
    }
    const BigNumber normal = FromDouble(mantissa);
    return Clamped(normal._mantissa, normal._exponent + exponent + shift);
}

BigNumber BigNumber::FromParts(double mantissa, int64_t exponent) noexcept
{
    // Keep the sum below from overflowing; anything this far out saturates anyway.
    const int64_t bound = MAX_EXPONENT + 1000;
    exponent = std::clamp(exponent, -bound, bound);
    const BigNumber normal = FromDouble(mantissa);
    if (normal.IsZero())
        return normal;
    if (std::isinf(mantissa))
        return normal;
    return Clamped(normal._mantissa, normal._exponent + exponent);
}

BigNumber BigNumber::PowerOfTen(int64_t exponent) noexcept
{
    return FromParts(1.0, exponent);
}

BigNumber BigNumber::Max() noexcept
{
    return FromNormal(std::nextafter(10.0, 0.0), MAX_EXPONENT);
}

double BigNumber::ToDouble() const noexcept
{
    if (_mantissa == 0.0 || _exponent < -340)
        return 0.0;
    if (_exponent > 308)
        return _mantissa < 0 ? -std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::infinity();
    if (_exponent >= -308)
        return NearDouble();
    return _mantissa / 1e300 / POW10[-_exponent - 300];
}

int64_t BigNumber::ToInt64() const noexcept
{
    if (_exponent < 0 || IsZero())
        return 0;
    if (_exponent > 18)
        return IsNegative() ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    // Straight from the digits: the double product can land just below a whole number.
    char digits[24];
    const int count = MantissaDigits(digits);
    uint64_t whole = 0;
    for (int64_t i = 0; i <= _exponent; ++i)
        whole = whole * 10 + static_cast<uint64_t>(i < count ? digits[i] - '0' : 0);
    constexpr uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (IsNegative())
        return whole > limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(whole);
    return whole > limit ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(whole);
}

double BigNumber::Log10() const noexcept
{
    if (_mantissa <= 0.0)
        return -std::numeric_limits<double>::infinity();
    return static_cast<double>(_exponent) + std::log10(_mantissa);
}

int BigNumber::MantissaDigits(char (&buffer)[24]) const noexcept
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, std::fabs(_mantissa), std::chars_format::fixed).ptr;
    int count = 0;
    for (const char* c = text; c != end; ++c)
        if (*c != '.')
            buffer[count++] = *c;
    return count;
}

BigNumber BigNumber::RoundTo(Rounding rounding) const noexcept
{
    char digits[24];
    const int count = IsZero() ? 0 : MantissaDigits(digits);
    // Already whole: zero, or no digit below the units place.
    if (count == 0 || _exponent >= count - 1)
        return *this;
    uint64_t whole = 0;
    for (int64_t i = 0; i <= _exponent; ++i)
        whole = whole * 10 + static_cast<uint64_t>(digits[i] - '0');
    // Shortest digits never end in zero, so a digit below the units place means a fraction.
    const bool awayFromZero = rounding == Rounding::Nearest ? _exponent >= -1 && digits[_exponent + 1] >= '5'
                                                            : (rounding == Rounding::Up) != IsNegative();
    const double magnitude = static_cast<double>(whole + (awayFromZero ? 1 : 0));
    return FromDouble(IsNegative() ? -magnitude : magnitude);
}

BigNumber BigNumber::Floor() const noexcept
{
    return RoundTo(Rounding::Down);
}

BigNumber BigNumber::Ceil() const noexcept
{
    return RoundTo(Rounding::Up);
}

BigNumber BigNumber::Round() const noexcept
{
    return RoundTo(Rounding::Nearest);
}

BigNumber BigNumber::Pow(double power) const noexcept
{
    if (std::isnan(power))
        return BigNumber();
    if (power == 0.0)
        return BigNumber(1.0);
    if (IsZero())
        return BigNumber(); // 0^positive is 0; 0^negative is undefined and also 0
    if (IsNegative())
    {
        if (power != std::trunc(power))
            return BigNumber();
        const BigNumber magnitude = Abs().Pow(power);
        return std::fmod(power, 2.0) != 0.0 ? -magnitude : magnitude;
    }
    // Inside double range the library power is the most exact answer. The base goes in as it
    // is: ToDouble's whole-number rounding would turn 1.0000000000000002 into 1.
    if (_exponent > -290 && _exponent < 290)
    {
        const double base = _exponent >= 0 ? _mantissa * POW10[_exponent] : _mantissa / POW10[-_exponent];
        const double result = std::pow(base, power);
        if (std::isnormal(result))
            return FromDouble(result);
    }
    // Otherwise through logarithms: power * exponent carries the size, split off exactly.
    const double exponent = static_cast<double>(_exponent);
    const double high = power * exponent;
    if (std::fabs(high) > static_cast<double>(MAX_EXPONENT) * 2)
        return high > 0 ? Max() : BigNumber();
    const double low = std::fma(power, exponent, -high);
    const double wholeHigh = std::floor(high);
    const double fraction = (high - wholeHigh) + low + power * std::log10(_mantissa);
    const double wholeFraction = std::floor(fraction);
    return FromParts(std::pow(10.0, fraction - wholeFraction),
                     static_cast<int64_t>(wholeHigh) + static_cast<int64_t>(wholeFraction));
}

std::string BigNumber::ToFixedString(int decimals) const
{
    if (_exponent >= FIXED_TEXT_EXPONENT_LIMIT)
        return ToSaveString();
    static const NumberFormat invariant = NumberFormat::Invariant();
    std::string text;
    AppendFixed(text, decimals, invariant, false);
    return text;
}

void BigNumber::AppendFixed(std::string& out, int decimals, const NumberFormat& format, bool grouping) const
{
    char digits[24];
    const int count = IsZero() ? 1 : MantissaDigits(digits);
    if (IsZero())
        digits[0] = '0';
    format.AppendDecimal(out, IsNegative(), std::string_view(digits, count), _exponent, decimals, grouping);
}

std::string BigNumber::ToSaveString() const
{
    if (IsZero())
        return "0";
    // The shortest text that reads back to the same mantissa bits (at most 17 digits).
    char buffer[48];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, _mantissa, std::chars_format::fixed).ptr;
    *end++ = 'E';
    end = std::to_chars(end, buffer + sizeof buffer, _exponent).ptr;
    return std::string(buffer, end);
}

std::optional<BigNumber> BigNumber::Parse(std::string_view text) noexcept
{
    const size_t marker = text.find_first_of("Ee");
    const std::string_view mantissaText = text.substr(0, marker);
    if (!IsMantissaText(mantissaText))
        return std::nullopt;
    double mantissa = 0.0;
    const char* mantissaEnd = mantissaText.data() + mantissaText.size();
    const auto parsed = std::from_chars(mantissaText.data(), mantissaEnd, mantissa, std::chars_format::fixed);
    if (parsed.ec != std::errc() || parsed.ptr != mantissaEnd)
        return std::nullopt;
    int64_t exponent = 0;
    if (marker != std::string_view::npos)
    {
        std::string_view exponentText = text.substr(marker + 1);
        if (!IsExponentText(exponentText))
            return std::nullopt;
        if (exponentText[0] == '+')
            exponentText.remove_prefix(1);
        const char* exponentEnd = exponentText.data() + exponentText.size();
        const auto read = std::from_chars(exponentText.data(), exponentEnd, exponent);
        if (read.ec != std::errc() || read.ptr != exponentEnd)
            return std::nullopt;
        if (exponent > MAX_EXPONENT || exponent < -MAX_EXPONENT)
            return std::nullopt;
    }
    return FromParts(mantissa, exponent);
}

std::ostream& operator<<(std::ostream& out, const BigNumber& value)
{
    return out << value.ToSaveString();
}

}  // namespace ringfort
