#pragma once

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

class NumberFormat;

/// A number of practically unlimited range: value = mantissa * 10^exponent.
///
/// Invariants: 1 <= |mantissa| < 10, or mantissa == 0 and exponent == 0 (the one zero).
/// A BigNumber is never NaN or infinite, so every value compares and saves cleanly:
/// - NaN input becomes zero; +-infinity input saturates to +-Max().
/// - Results beyond +-Max() saturate; results whose exponent falls below -MAX_EXPONENT become zero.
/// - Undefined results (x / 0, 0^negative, negative^fraction) are zero.
/// - Adding numbers whose exponents differ by more than MAX_GAP returns the larger one unchanged.
/// Inside double range (sums of values up to 10^300, products up to 10^150 each) arithmetic is
/// double arithmetic, so whole numbers add and multiply exactly as doubles do; beyond it the
/// mantissas are combined directly. The value a BigNumber stands for is the shortest decimal of
/// its mantissa times its power of ten: 115 is 1.15E2 (though the double nearest 1.15 is a little
/// below it), so rounding and text treat it as exactly 115.
class BigNumber
{
public:
    /// Largest (and, negated, smallest) exponent a value can carry.
    static constexpr int64_t MAX_EXPONENT = INT64_MAX / 4;
    /// Exponent gap beyond which the smaller addend cannot change the larger one.
    static constexpr int64_t MAX_GAP = 17;

    /// Zero.
    constexpr BigNumber() noexcept = default;
    /// From a double (NaN -> 0, +-inf -> +-Max()).
    BigNumber(double value) noexcept { *this = FromDouble(value); }
    /// From any integer type (exact up to 2^53).
    template <std::integral T>
    BigNumber(T value) noexcept : BigNumber(static_cast<double>(value))
    {
    }

    /// Mantissa and exponent normalised into a value (mantissa may be any finite double).
    static BigNumber FromParts(double mantissa, int64_t exponent) noexcept;
    /// 10^exponent.
    static BigNumber PowerOfTen(int64_t exponent) noexcept;
    /// The largest value, 9.999...e(MAX_EXPONENT).
    static BigNumber Max() noexcept;
    /// The larger of two values.
    static BigNumber Max(BigNumber a, BigNumber b) noexcept { return a < b ? b : a; }
    /// The smaller of two values.
    static BigNumber Min(BigNumber a, BigNumber b) noexcept { return b < a ? b : a; }

    /// The normalised mantissa (0 for zero).
    [[nodiscard]] double Mantissa() const noexcept { return _mantissa; }
    /// The decimal exponent (0 for zero).
    [[nodiscard]] int64_t Exponent() const noexcept { return _exponent; }
    /// True for zero.
    [[nodiscard]] bool IsZero() const noexcept { return _mantissa == 0.0; }
    /// True below zero.
    [[nodiscard]] bool IsNegative() const noexcept { return _mantissa < 0.0; }
    /// -1, 0 or 1.
    [[nodiscard]] int Sign() const noexcept { return (_mantissa > 0.0) - (_mantissa < 0.0); }

    /// As a double (within an ulp or two; whole numbers below 10^16 exactly); +-infinity when beyond
    /// double range, 0 when below it.
    [[nodiscard]] double ToDouble() const noexcept;
    /// As a float; +-infinity when beyond float range.
    [[nodiscard]] float ToFloat() const noexcept { return static_cast<float>(ToDouble()); }
    /// Truncated toward zero and clamped to the int64 range.
    [[nodiscard]] int64_t ToInt64() const noexcept;
    /// Decimal logarithm; -infinity for zero and negative values.
    [[nodiscard]] double Log10() const noexcept;

    /// Absolute value.
    [[nodiscard]] BigNumber Abs() const noexcept { return FromNormal(_mantissa < 0 ? -_mantissa : _mantissa, _exponent); }
    /// Rounded toward minus infinity.
    [[nodiscard]] BigNumber Floor() const noexcept;
    /// Rounded toward plus infinity.
    [[nodiscard]] BigNumber Ceil() const noexcept;
    /// Rounded to the nearest whole number, halves away from zero.
    [[nodiscard]] BigNumber Round() const noexcept;
    /// This value raised to a real power (0^0 = 1).
    [[nodiscard]] BigNumber Pow(double power) const noexcept;

    /// Fixed-point text with exactly `decimals` decimals (halves away from zero), a full stop as
    /// decimal point and no group separators, whatever the process locale.
    [[nodiscard]] std::string ToFixedString(int decimals) const;
    /// Appends the fixed-point text in a given number format (grouped or not), allocation-free
    /// apart from the growth of `out`. Values of 10^1100 and more print their top 1100 places only.
    void AppendFixed(std::string& out, int decimals, const NumberFormat& format, bool grouping) const;
    /// Exact text form "<mantissa>E<exponent>" (e.g. "1.2345678901234567E308", "0").
    [[nodiscard]] std::string ToSaveString() const;
    /// Reads ToSaveString()'s form and plain decimals ("-12.5", "3e9"); nullopt on anything else.
    static std::optional<BigNumber> Parse(std::string_view text) noexcept;

    /// Negation (0 - m rather than -m, so zero stays the one positive zero).
    friend BigNumber operator-(BigNumber a) noexcept { return FromNormal(0.0 - a._mantissa, a._exponent); }
    /// Identity.
    friend BigNumber operator+(BigNumber a) noexcept { return a; }

    /// Sum.
    friend BigNumber operator+(BigNumber a, BigNumber b) noexcept { return Add(a, b); }
    /// Difference.
    friend BigNumber operator-(BigNumber a, BigNumber b) noexcept { return Add(a, -b); }
    /// Product.
    friend BigNumber operator*(BigNumber a, BigNumber b) noexcept { return Multiply(a, b); }
    /// Quotient (zero when dividing by zero).
    friend BigNumber operator/(BigNumber a, BigNumber b) noexcept { return Divide(a, b); }

    /// Sum with a double.
    friend BigNumber operator+(BigNumber a, double b) noexcept { return AddDouble(a, b); }
    /// Sum with a double.
    friend BigNumber operator+(double a, BigNumber b) noexcept { return AddDouble(b, a); }
    /// Difference with a double.
    friend BigNumber operator-(BigNumber a, double b) noexcept { return AddDouble(a, -b); }
    /// Difference with a double.
    friend BigNumber operator-(double a, BigNumber b) noexcept { return AddDouble(-b, a); }
    /// Product with a double.
    friend BigNumber operator*(BigNumber a, double b) noexcept { return MultiplyDouble(a, b); }
    /// Product with a double.
    friend BigNumber operator*(double a, BigNumber b) noexcept { return MultiplyDouble(b, a); }
    /// Quotient with a double.
    friend BigNumber operator/(BigNumber a, double b) noexcept { return Divide(a, BigNumber(b)); }
    /// Quotient with a double.
    friend BigNumber operator/(double a, BigNumber b) noexcept { return Divide(BigNumber(a), b); }

    /// Compound sum.
    BigNumber& operator+=(BigNumber b) noexcept { return *this = Add(*this, b); }
    /// Compound difference.
    BigNumber& operator-=(BigNumber b) noexcept { return *this = Add(*this, -b); }
    /// Compound product.
    BigNumber& operator*=(BigNumber b) noexcept { return *this = Multiply(*this, b); }
    /// Compound quotient.
    BigNumber& operator/=(BigNumber b) noexcept { return *this = Divide(*this, b); }

    /// Equality (the representation is canonical).
    friend bool operator==(BigNumber a, BigNumber b) noexcept
    {
        return a._mantissa == b._mantissa && a._exponent == b._exponent;
    }
    /// Total order.
    friend std::strong_ordering operator<=>(BigNumber a, BigNumber b) noexcept { return Compare(a, b); }
    /// Less than (the hot comparison, kept free of the three-way result).
    friend bool operator<(BigNumber a, BigNumber b) noexcept { return Less(a, b); }
    /// Greater than.
    friend bool operator>(BigNumber a, BigNumber b) noexcept { return Less(b, a); }
    /// Less than or equal.
    friend bool operator<=(BigNumber a, BigNumber b) noexcept { return !Less(b, a); }
    /// Greater than or equal.
    friend bool operator>=(BigNumber a, BigNumber b) noexcept { return !Less(a, b); }

    /// Writes the save text (for diagnostics).
    friend std::ostream& operator<<(std::ostream& out, const BigNumber& value);

private:
    // 10^0 .. 10^308, exact where a double can hold them, correctly rounded beyond.
    static const double POW10[309];

    double _mantissa = 0.0;
    int64_t _exponent = 0;

    // Trusts the caller: mantissa already normalised (or zero with exponent zero).
    static constexpr BigNumber FromNormal(double mantissa, int64_t exponent) noexcept
    {
        BigNumber result;
        result._mantissa = mantissa;
        result._exponent = exponent;
        return result;
    }

    static BigNumber FromDouble(double value) noexcept;
    static BigNumber ShiftedDouble(double value, double mantissa, int exponent) noexcept;
    static BigNumber Clamped(double mantissa, int64_t exponent) noexcept;
    static BigNumber Renormalise(double mantissa, int64_t exponent) noexcept;
    enum class Rounding
    {
        Down,
        Up,
        Nearest
    };
    [[nodiscard]] BigNumber RoundTo(Rounding rounding) const noexcept;
    // Shortest round-trip digits of |mantissa| without the point; returns the count (<= 17).
    int MantissaDigits(char (&buffer)[24]) const noexcept;

    // Exponents up to which values and their sums stay well inside double range.
    static constexpr int64_t DOUBLE_RANGE_EXPONENT = 300;
    // Within this relative distance of a whole number a converted value counts as that number.
    static constexpr double WHOLE_TOLERANCE = 0x1p-51;
    [[nodiscard]] double NearDouble() const noexcept;
    static bool Near(BigNumber a, BigNumber b, int64_t limit) noexcept;
    static BigNumber Add(BigNumber a, BigNumber b) noexcept;
    static BigNumber Multiply(BigNumber a, BigNumber b) noexcept;
    static bool IsModerate(double value) noexcept;
    static BigNumber AddDouble(BigNumber a, double b) noexcept;
    static BigNumber MultiplyDouble(BigNumber a, double b) noexcept;
    static BigNumber Divide(BigNumber a, BigNumber b) noexcept;
    __extension__ typedef __int128 OrderKey;
    static OrderKey KeyOf(BigNumber value) noexcept;
    static bool Less(BigNumber a, BigNumber b) noexcept;
    static std::strong_ordering Compare(BigNumber a, BigNumber b) noexcept;
};

// The hot paths are defined here so they inline at every call site.

inline BigNumber BigNumber::FromDouble(double value) noexcept
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const int b = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    if (b < -960 || b > 1023) [[unlikely]]
        return Renormalise(value, 0); // zero, tiny, subnormal, inf, NaN
    // 2^b <= |value| < 2^(b+1): the decimal exponent is floor(b * log10(2)) or one more, told
    // apart by a comparison rather than a second division.
    const double magnitude = value < 0 ? -value : value;
    int exponent = (b * 78913) >> 18;
    exponent += exponent >= -1 ? magnitude >= POW10[exponent + 1] : magnitude * POW10[-exponent - 1] >= 1.0;
    const double mantissa = exponent >= 0 ? value / POW10[exponent] : value * POW10[-exponent];
    const double scaled = mantissa < 0 ? -mantissa : mantissa;
    if (scaled >= 10.0 || scaled < 1.0) [[unlikely]]
        return ShiftedDouble(value, mantissa, exponent);
    return FromNormal(mantissa, exponent);
}

inline BigNumber BigNumber::Clamped(double mantissa, int64_t exponent) noexcept
{
    if (exponent > MAX_EXPONENT) [[unlikely]]
        return mantissa < 0 ? -Max() : Max();
    if (exponent < -MAX_EXPONENT) [[unlikely]]
        return BigNumber();
    return FromNormal(mantissa, exponent);
}

inline double BigNumber::NearDouble() const noexcept
{
    if (_exponent < 0)
        return _mantissa / POW10[-_exponent];
    const double value = _mantissa * POW10[_exponent];
    const double magnitude = value < 0 ? -value : value;
    if (_exponent > 15 || magnitude >= 0x1p52)
        return value;
    // 201 is held as 2.0099999999999998E2; the product lands a hair below 201. Adding and taking
    // away 2^52 rounds to the nearest whole number without a library call.
    const double whole = (magnitude + 0x1p52) - 0x1p52;
    const double distance = magnitude > whole ? magnitude - whole : whole - magnitude;
    if (distance > magnitude * WHOLE_TOLERANCE)
        return value;
    return value < 0 ? -whole : whole;
}

inline bool BigNumber::Near(BigNumber a, BigNumber b, int64_t limit) noexcept
{
    // Unsigned trick: -limit <= e <= limit in one comparison each.
    return static_cast<uint64_t>(a._exponent + limit) <= static_cast<uint64_t>(2 * limit) &&
           static_cast<uint64_t>(b._exponent + limit) <= static_cast<uint64_t>(2 * limit);
}

inline BigNumber BigNumber::Add(BigNumber a, BigNumber b) noexcept
{
    // Inside double range the sum is the double sum, so whole numbers add up exactly
    // (in the decimal mantissa 1 + 43 would come out as 43.999999999999995).
    if (Near(a, b, DOUBLE_RANGE_EXPONENT))
        return FromDouble(a.NearDouble() + b.NearDouble());
    if (a._mantissa == 0.0)
        return b;
    if (b._mantissa == 0.0)
        return a;
    // Exponents are bounded by MAX_EXPONENT, so the difference cannot overflow.
    const int64_t gap = a._exponent - b._exponent;
    if (gap > MAX_GAP)
        return a;
    if (gap < -MAX_GAP)
        return b;
    double mantissa;
    int64_t exponent;
    if (gap >= 0)
    {
        mantissa = a._mantissa + b._mantissa / POW10[gap];
        exponent = a._exponent;
    }
    else
    {
        mantissa = b._mantissa + a._mantissa / POW10[-gap];
        exponent = b._exponent;
    }
    const double magnitude = mantissa < 0 ? -mantissa : mantissa;
    if (magnitude >= 10.0)
        return Clamped(mantissa / 10.0, exponent + 1);
    if (magnitude < 1.0) [[unlikely]]
        return Renormalise(mantissa, exponent); // cancellation
    return FromNormal(mantissa, exponent);
}

inline BigNumber BigNumber::Multiply(BigNumber a, BigNumber b) noexcept
{
    if (Near(a, b, DOUBLE_RANGE_EXPONENT / 2))
        return FromDouble(a.NearDouble() * b.NearDouble());
    double mantissa = a._mantissa * b._mantissa;
    if (mantissa == 0.0)
        return BigNumber();
    int64_t exponent = a._exponent + b._exponent;
    if (mantissa >= 10.0 || mantissa <= -10.0)
    {
        mantissa /= 10.0;
        ++exponent;
    }
    return Clamped(mantissa, exponent);
}

inline bool BigNumber::IsModerate(double value) noexcept
{
    // Binary exponent within +-480 (about 10^+-144); excludes zero, subnormals, inf and NaN.
    const uint64_t biased = (std::bit_cast<uint64_t>(value) >> 52) & 0x7ff;
    return biased - (1023 - 480) <= 960;
}

inline BigNumber BigNumber::AddDouble(BigNumber a, double b) noexcept
{
    // The common "x + 1.5": skip turning the double into a BigNumber and back.
    if (IsModerate(b) && static_cast<uint64_t>(a._exponent + 144) <= 288)
        return FromDouble(a.NearDouble() + b);
    return Add(a, BigNumber(b));
}

inline BigNumber BigNumber::MultiplyDouble(BigNumber a, double b) noexcept
{
    if (IsModerate(b) && static_cast<uint64_t>(a._exponent + 144) <= 288)
        return FromDouble(a.NearDouble() * b);
    return Multiply(a, BigNumber(b));
}

inline BigNumber BigNumber::Divide(BigNumber a, BigNumber b) noexcept
{
    if (b._mantissa == 0.0 || a._mantissa == 0.0)
        return BigNumber();
    if (Near(a, b, DOUBLE_RANGE_EXPONENT / 2))
        return FromDouble(a.NearDouble() / b.NearDouble());
    double mantissa = a._mantissa / b._mantissa;
    int64_t exponent = a._exponent - b._exponent;
    if (mantissa < 1.0 && mantissa > -1.0)
    {
        mantissa *= 10.0;
        --exponent;
    }
    return Clamped(mantissa, exponent);
}

inline BigNumber::OrderKey BigNumber::KeyOf(BigNumber value) noexcept
{
    // One signed 128-bit key per value, ordered like the values: exponent (offset to stay
    // positive) above the mantissa's magnitude bits, negated below zero, 0 for zero. Comparing
    // keys has no branches; signs and sizes in real data are unpredictable.
    const uint64_t bits = std::bit_cast<uint64_t>(value._mantissa);
    const uint64_t magnitude = bits & 0x7fffffffffffffffull;
    const OrderKey positive = static_cast<OrderKey>(value._exponent + MAX_EXPONENT + 1) << 64 | magnitude;
    const OrderKey key = magnitude == 0 ? 0 : positive;
    return bits >> 63 ? -key : key;
}

inline bool BigNumber::Less(BigNumber a, BigNumber b) noexcept
{
    return KeyOf(a) < KeyOf(b);
}

inline std::strong_ordering BigNumber::Compare(BigNumber a, BigNumber b) noexcept
{
    return KeyOf(a) <=> KeyOf(b);
}

}  // namespace ringfort
