#include "engine/math/BigNumber.h"

#include "engine/math/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace ringfort {

namespace {

// Fixed text longer than this is not useful to anyone; such values print in exponent form.
constexpr int64_t FIXED_TEXT_EXPONENT_LIMIT = 1000;

bool IsExponentText(std::string_view text) {
    size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

bool IsMantissaText(std::string_view text) {
    bool digit = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!(c == '.' || (c == '-' && i == 0)))
            return false;
    }
    return digit;
}

}  // namespace

const double BigNumber::POW10[309] = {
    1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,
    1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,
    1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,  1e42,  1e43,  1e44,  1e45,  1e46,  1e47,
    1e48,  1e49,  1e50,  1e51,  1e52,  1e53,  1e54,  1e55,  1e56,  1e57,  1e58,  1e59,  1e60,  1e61,  1e62,  1e63,
    1e64,  1e65,  1e66,  1e67,  1e68,  1e69,  1e70,  1e71,  1e72,  1e73,  1e74,  1e75,  1e76,  1e77,  1e78,  1e79,
    1e80,  1e81,  1e82,  1e83,  1e84,  1e85,  1e86,  1e87,  1e88,  1e89,  1e90,  1e91,  1e92,  1e93,  1e94,  1e95,
    1e96,  1e97,  1e98,  1e99,  1e100, 1e101, 1e102, 1e103, 1e104, 1e105, 1e106, 1e107, 1e108, 1e109, 1e110, 1e111,
    1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119, 1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127,
    1e128, 1e129, 1e130, 1e131, 1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141, 1e142, 1e143,
    1e144, 1e145, 1e146, 1e147, 1e148, 1e149, 1e150, 1e151, 1e152, 1e153, 1e154, 1e155, 1e156, 1e157, 1e158, 1e159,
    1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167, 1e168, 1e169, 1e170, 1e171, 1e172, 1e173, 1e174, 1e175,
    1e176, 1e177, 1e178, 1e179, 1e180, 1e181, 1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191,
    1e192, 1e193, 1e194, 1e195, 1e196, 1e197, 1e198, 1e199, 1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207,
    1e208, 1e209, 1e210, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220, 1e221, 1e222, 1e223,
    1e224, 1e225, 1e226, 1e227, 1e228, 1e229, 1e230, 1e231, 1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239,
    1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249, 1e250, 1e251, 1e252, 1e253, 1e254, 1e255,
    1e256, 1e257, 1e258, 1e259, 1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269, 1e270, 1e271,
    1e272, 1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284, 1e285, 1e286, 1e287,
    1e288, 1e289, 1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299, 1e300, 1e301, 1e302, 1e303,
    1e304, 1e305, 1e306, 1e307, 1e308};

BigNumber::Parts BigNumber::ShiftedDouble(double value, double mantissa, int exponent) noexcept {
    const auto scaled = [value](int e) { return e >= 0 ? value / POW10[e] : value * POW10[-e]; };
    if (std::fabs(mantissa) >= 10.0) {
        const double shifted = scaled(exponent + 1);
        // The quotient can round up to exactly 10, and one place down below 1; divide instead.
        return {std::fabs(shifted) >= 1.0 ? shifted : mantissa / 10.0, exponent + 1};
    }
    const double shifted = scaled(exponent - 1);
    if (std::fabs(shifted) >= 10.0) return {std::copysign(1.0, value), exponent};
    return {shifted, exponent - 1};
}

BigNumber::Parts BigNumber::Decompose(double value) noexcept {
    if (!std::isfinite(value) || value == 0.0) return {0.0, 0};
    int64_t shift = 0;
    if (std::fabs(value) < 1e-280) {
        value *= 1e300;  // subnormals and their neighbours: bring them where the tables reach
        shift = -300;
    }
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const int b = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    // 2^b <= |value| < 2^(b+1): the decimal exponent is floor(b * log10(2)) or one more, told
    // apart by a comparison rather than a second division.
    const double magnitude = std::fabs(value);
    int exponent = (b * 78913) >> 18;
    exponent += exponent >= -1 ? magnitude >= POW10[exponent + 1] : magnitude * POW10[-exponent - 1] >= 1.0;
    const double mantissa = exponent >= 0 ? value / POW10[exponent] : value * POW10[-exponent];
    const double scaled = std::fabs(mantissa);
    const Parts parts =
        scaled >= 10.0 || scaled < 1.0 ? ShiftedDouble(value, mantissa, exponent) : Parts{mantissa, exponent};
    return {parts.Mantissa, parts.Exponent + shift};
}

BigNumber BigNumber::FromOutsideDouble(double value) noexcept {
    if (std::isnan(value) || value == 0.0) return BigNumber();
    if (std::isinf(value)) return value < 0 ? -Max() : Max();
    const Parts parts = Decompose(value);
    return FromDecimalForm(parts.Mantissa, parts.Exponent);
}

BigNumber BigNumber::FromNormalParts(double mantissa, int64_t exponent) noexcept {
    if (mantissa == 0.0 || exponent < -MAX_EXPONENT) return BigNumber();
    if (exponent > MAX_EXPONENT) return mantissa < 0 ? -Max() : Max();
    if (exponent >= -300 && exponent <= 300) {
        const double value = exponent >= 0 ? mantissa * POW10[exponent] : mantissa / POW10[-exponent];
        if (FitsDoubleForm(value)) return FromDoubleForm(value);
    }
    return FromDecimalForm(mantissa, exponent);
}

BigNumber BigNumber::FromUnnormalisedParts(double mantissa, int64_t exponent) noexcept {
    if (std::isnan(mantissa) || mantissa == 0.0) return BigNumber();
    if (std::isinf(mantissa)) return mantissa < 0 ? -Max() : Max();
    const Parts normal = Decompose(mantissa);
    return FromNormalParts(normal.Mantissa, normal.Exponent + exponent);
}

BigNumber BigNumber::FromParts(double mantissa, int64_t exponent) noexcept {
    // Keep the sum below from overflowing; anything this far out saturates anyway.
    const int64_t bound = MAX_EXPONENT + 1000;
    return FromUnnormalisedParts(mantissa, std::clamp(exponent, -bound, bound));
}

BigNumber BigNumber::PowerOfTen(int64_t exponent) noexcept { return FromParts(1.0, exponent); }

BigNumber BigNumber::Max() noexcept { return FromDecimalForm(std::nextafter(10.0, 0.0), MAX_EXPONENT); }

int64_t BigNumber::RoughExponent() const noexcept {
    // 2^b <= |value| < 2^(b+1) puts the decimal exponent at floor(b * log10(2)) or one more.
    // Selected through masks: which form an operand has is data, not a predictable branch.
    const uint64_t bits = Bits();
    const int binary = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    const auto rough = static_cast<uint64_t>(static_cast<int64_t>((binary * 78913) >> 18));
    const uint64_t doubleForm = Pick(bits == 0, static_cast<uint64_t>(-2 * MAX_EXPONENT), rough);
    return static_cast<int64_t>(Pick(IsDoubleForm(), doubleForm, static_cast<uint64_t>(DecimalExponent())));
}

BigNumber BigNumber::AddSlow(BigNumber a, BigNumber b) noexcept {
    if (BothDoubleForm(a, b)) [[unlikely]] {
        // Both below 2^997, so the sum is finite; it is zero or out of the double form's range.
        const double sum = a._value + b._value;
        return FitsDoubleForm(sum) ? FromDoubleForm(sum) : FromOutsideDouble(sum);
    }
    // Rough exponents are at most one below the true ones, so a rough gap beyond MAX_GAP + 1 is
    // a true gap beyond MAX_GAP: the larger addend is the sum, chosen without a branch, and
    // neither operand is decomposed. A zero operand lies that far below anything.
    const int64_t gap = a.RoughExponent() - b.RoughExponent();
    if (static_cast<uint64_t>(gap + MAX_GAP + 1) > static_cast<uint64_t>(2 * (MAX_GAP + 1))) [[likely]]
        return Select(gap > 0, a, b);
    return AddParts(a.ToParts(), b.ToParts());
}

BigNumber::OrderKey BigNumber::Key() const noexcept {
    // The tag, offset to stay positive, above the 63 magnitude bits, negated below zero; zero
    // is 0. The tag is 0 for the double form, negative for decimal forms below double range and
    // positive beyond it, and within one tag the magnitude bits order the values, so the keys
    // of all forms share one order.
    // Zero is the one value whose bits are all zero (decimal forms have the exponent field set).
    const uint64_t bits = Bits();
    const auto offset = static_cast<OrderKey>(_tag) + (static_cast<OrderKey>(1) << 63);
    const OrderKey magnitude = offset << 63 | static_cast<OrderKey>(bits & ~SIGN_BIT);
    const OrderKey key = magnitude & -static_cast<OrderKey>(bits != 0);
    const OrderKey negative = -static_cast<OrderKey>(bits >> 63);
    return (key ^ negative) - negative;
}

bool BigNumber::LessSlow(BigNumber a, BigNumber b) noexcept { return a.Key() < b.Key(); }

std::strong_ordering BigNumber::CompareSlow(BigNumber a, BigNumber b) noexcept {
    const OrderKey keyA = a.Key();
    const OrderKey keyB = b.Key();
    return keyA < keyB ? std::strong_ordering::less
                       : (keyB < keyA ? std::strong_ordering::greater : std::strong_ordering::equal);
}

BigNumber BigNumber::MultiplySlow(BigNumber a, BigNumber b) noexcept {
    // Zero is the one value whose bits are all zero (a decimal form is never zero); tested on
    // the bits, the check costs no floating-point comparison on a decimal form's word.
    if ((a.Bits() == 0) | (b.Bits() == 0)) return BigNumber();
    return MultiplyParts(a.ToParts(), b.ToParts());
}

BigNumber BigNumber::AddParts(Parts a, Parts b) noexcept {
    if (a.Mantissa == 0.0) return FromNormalParts(b.Mantissa, b.Exponent);
    if (b.Mantissa == 0.0) return FromNormalParts(a.Mantissa, a.Exponent);
    // Exponents are bounded by MAX_EXPONENT, so the difference cannot overflow.
    const int64_t gap = a.Exponent - b.Exponent;
    if (gap > MAX_GAP) return FromNormalParts(a.Mantissa, a.Exponent);
    if (gap < -MAX_GAP) return FromNormalParts(b.Mantissa, b.Exponent);
    const Parts& high = gap >= 0 ? a : b;
    const Parts& low = gap >= 0 ? b : a;
    const double mantissa = high.Mantissa + low.Mantissa / POW10[gap >= 0 ? gap : -gap];
    const double magnitude = std::fabs(mantissa);
    if (magnitude >= 10.0) return FromNormalParts(mantissa / 10.0, high.Exponent + 1);
    if (magnitude < 1.0) return FromUnnormalisedParts(mantissa, high.Exponent);  // cancellation
    return FromNormalParts(mantissa, high.Exponent);
}

BigNumber BigNumber::MultiplyParts(Parts a, Parts b) noexcept {
    double mantissa = a.Mantissa * b.Mantissa;
    if (mantissa == 0.0) return BigNumber();
    int64_t exponent = a.Exponent + b.Exponent;
    if (std::fabs(mantissa) >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    }
    return FromNormalParts(mantissa, exponent);
}

BigNumber BigNumber::DivideParts(Parts a, Parts b) noexcept {
    if (a.Mantissa == 0.0 || b.Mantissa == 0.0) return BigNumber();
    double mantissa = a.Mantissa / b.Mantissa;
    int64_t exponent = a.Exponent - b.Exponent;
    if (std::fabs(mantissa) < 1.0) {
        mantissa *= 10.0;
        --exponent;
    }
    return FromNormalParts(mantissa, exponent);
}

double BigNumber::ToDouble() const noexcept {
    if (IsDoubleForm()) return _value;
    const double mantissa = DecimalMantissa();
    const int64_t exponent = DecimalExponent();
    if (exponent > 308)
        return mantissa < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (exponent > 0) return mantissa * POW10[exponent];
    if (exponent < -340) return 0.0;
    if (exponent >= -308) return mantissa / POW10[-exponent];
    return mantissa / 1e300 / POW10[-exponent - 300];
}

int64_t BigNumber::ToInt64() const noexcept {
    constexpr double limit = 0x1p63;
    if (!IsDoubleForm()) return DecimalExponent() < 0 ? 0 : (IsNegative() ? INT64_MIN : INT64_MAX);
    if (_value >= limit) return INT64_MAX;
    if (_value <= -limit) return INT64_MIN;
    return static_cast<int64_t>(_value);
}

double BigNumber::Log10() const noexcept {
    if (IsZero() || IsNegative()) return -std::numeric_limits<double>::infinity();
    if (IsDoubleForm()) return std::log10(_value);
    return static_cast<double>(DecimalExponent()) + std::log10(DecimalMantissa());
}

int BigNumber::Digits(char (&buffer)[24], int64_t& exponent) const noexcept {
    char text[40];
    const double magnitude = std::fabs(IsDoubleForm() ? _value : DecimalMantissa());
    const char* end = IsDoubleForm()
                          ? std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr
                          : std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed).ptr;
    int count = 0;
    const char* c = text;
    for (; c != end && *c != 'e'; ++c)
        if (*c != '.') buffer[count++] = *c;
    exponent = IsDoubleForm() ? 0 : DecimalExponent();
    if (c != end) {
        ++c;  // past the 'e'; from_chars takes no '+'
        if (*c == '+') ++c;
        std::from_chars(c, end, exponent);
    }
    return count;
}

BigNumber BigNumber::Pow(double power) const noexcept {
    if (std::isnan(power)) return BigNumber();
    if (power == 0.0) return BigNumber(1.0);
    if (IsZero()) return BigNumber();  // 0^positive is 0; 0^negative is undefined and also 0
    if (IsNegative()) {
        if (power != std::trunc(power)) return BigNumber();
        const BigNumber magnitude = Abs().Pow(power);
        return std::fmod(power, 2.0) != 0.0 ? -magnitude : magnitude;
    }
    // Inside double range the library power is the most exact answer.
    if (IsDoubleForm()) {
        const double result = std::pow(_value, power);
        if (std::isnormal(result)) return FromDouble(result);
    }
    // Otherwise through logarithms: power * exponent carries the size, split off exactly.
    const Parts parts = ToParts();
    const double exponent = static_cast<double>(parts.Exponent);
    const double high = power * exponent;
    if (std::fabs(high) > static_cast<double>(MAX_EXPONENT) * 2) return high > 0 ? Max() : BigNumber();
    const double low = std::fma(power, exponent, -high);
    const double wholeHigh = std::floor(high);
    const double fraction = (high - wholeHigh) + low + power * std::log10(parts.Mantissa);
    const double wholeFraction = std::floor(fraction);
    return FromParts(std::pow(10.0, fraction - wholeFraction),
                     static_cast<int64_t>(wholeHigh) + static_cast<int64_t>(wholeFraction));
}

std::string BigNumber::ToFixedString(int decimals) const {
    if (!IsDoubleForm() && DecimalExponent() >= FIXED_TEXT_EXPONENT_LIMIT) return ToSaveString();
    static const NumberFormat invariant = NumberFormat::Invariant();
    std::string text;
    AppendFixed(text, decimals, invariant, false);
    return text;
}

void BigNumber::AppendFixed(std::string& out, int decimals, const NumberFormat& format, bool grouping) const {
    char digits[24] = {'0'};
    int64_t exponent = 0;
    const int count = IsZero() ? 1 : Digits(digits, exponent);
    format.AppendDecimal(out, IsNegative(), std::string_view(digits, count), exponent, decimals, grouping);
}

std::string BigNumber::ToSaveString() const {
    if (IsZero()) return "0";
    // The shortest digits that read back to the same bits (at most 17), as "d.dddE<exponent>".
    char digits[24];
    int64_t exponent = 0;
    const int count = Digits(digits, exponent);
    char buffer[64];
    char* end = buffer;
    if (IsNegative()) *end++ = '-';
    *end++ = digits[0];
    if (count > 1) {
        *end++ = '.';
        end = std::copy(digits + 1, digits + count, end);
    }
    *end++ = 'E';
    end = std::to_chars(end, buffer + sizeof buffer, exponent).ptr;
    return std::string(buffer, end);
}

std::optional<BigNumber> BigNumber::Parse(std::string_view text) noexcept {
    const size_t marker = text.find_first_of("Ee");
    const std::string_view mantissaText = text.substr(0, marker);
    if (!IsMantissaText(mantissaText)) return std::nullopt;
    double mantissa = 0.0;
    const char* mantissaEnd = mantissaText.data() + mantissaText.size();
    const auto parsed = std::from_chars(mantissaText.data(), mantissaEnd, mantissa, std::chars_format::fixed);
    if (parsed.ec != std::errc() || parsed.ptr != mantissaEnd) return std::nullopt;
    int64_t exponent = 0;
    if (marker != std::string_view::npos) {
        std::string_view exponentText = text.substr(marker + 1);
        if (!IsExponentText(exponentText)) return std::nullopt;
        if (exponentText[0] == '+') exponentText.remove_prefix(1);
        const char* exponentEnd = exponentText.data() + exponentText.size();
        const auto read = std::from_chars(exponentText.data(), exponentEnd, exponent);
        if (read.ec != std::errc() || read.ptr != exponentEnd) return std::nullopt;
        if (exponent > MAX_EXPONENT || exponent < -MAX_EXPONENT) return std::nullopt;
    }
    if (mantissa == 0.0) return BigNumber();
    // Inside double range the whole text is read as one decimal, so a saved double comes back
    // bit for bit rather than through a second rounding of mantissa times power.
    const int64_t magnitude = Decompose(mantissa).Exponent + exponent;
    if (magnitude >= -310 && magnitude <= 310) {
        char whole[400];
        if (mantissaText.size() + 24 < sizeof whole) {
            char* end = std::copy(mantissaText.begin(), mantissaText.end(), whole);
            *end++ = 'e';
            end = std::to_chars(end, whole + sizeof whole, exponent).ptr;
            double value = 0.0;
            const auto read = std::from_chars(whole, end, value);
            if (read.ec == std::errc() && FitsDoubleForm(value)) return FromDoubleForm(value + 0.0);
        }
    }
    return FromParts(mantissa, exponent);
}

std::ostream& operator<<(std::ostream& out, const BigNumber& value) { return out << value.ToSaveString(); }

}  // namespace ringfort
