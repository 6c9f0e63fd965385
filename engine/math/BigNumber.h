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

/// A number of practically unlimited range.
///
/// While a value fits comfortably in a double (zero, or 2^-996 <= |value| < 2^997, about
/// 1.5e-300 to 1.3e300) it is held as that double, and arithmetic on such values is plain double
/// arithmetic, bit for bit: whole numbers are exact up to 2^53, x + 0 == x, sums never move
/// against the sign of the addend. Beyond that range it is held as mantissa * 10^exponent with
/// 1 <= |mantissa| < 10. Which form holds a value depends only on the value, so equal values
/// have equal representations.
/// A BigNumber is never NaN or infinite, so every value compares and saves cleanly:
/// - NaN input becomes zero; +-infinity input saturates to +-Max().
/// - Results beyond +-Max() saturate; results whose exponent falls below -MAX_EXPONENT become zero.
/// - Undefined results (x / 0, 0^negative, negative^fraction) are zero.
/// - Beyond double range, adding numbers whose exponents differ by more than MAX_GAP returns the
///   larger one unchanged.
class BigNumber {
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
    BigNumber(T value) noexcept : BigNumber(static_cast<double>(value)) {}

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
    [[nodiscard]] double Mantissa() const noexcept { return ToParts().Mantissa; }
    /// The decimal exponent (0 for zero).
    [[nodiscard]] int64_t Exponent() const noexcept { return ToParts().Exponent; }
    /// True for zero.
    [[nodiscard]] bool IsZero() const noexcept { return _value == 0.0; }
    /// True below zero.
    [[nodiscard]] bool IsNegative() const noexcept { return (Bits() >> 63) != 0; }
    /// -1, 0 or 1.
    [[nodiscard]] int Sign() const noexcept { return IsZero() ? 0 : (IsNegative() ? -1 : 1); }

    /// As a double (exactly, inside double range); +-infinity when beyond it, 0 when below it.
    [[nodiscard]] double ToDouble() const noexcept;
    /// As a float; +-infinity when beyond float range.
    [[nodiscard]] float ToFloat() const noexcept { return static_cast<float>(ToDouble()); }
    /// Truncated toward zero and clamped to the int64 range.
    [[nodiscard]] int64_t ToInt64() const noexcept;
    /// Decimal logarithm; -infinity for zero and negative values.
    [[nodiscard]] double Log10() const noexcept;

    /// Absolute value.
    [[nodiscard]] BigNumber Abs() const noexcept {
        BigNumber result = *this;
        result._value = std::bit_cast<double>(Bits() & ~SIGN_BIT);
        return result;
    }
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

    /// Negation (the sign bit flips, except on zero, which stays the one positive zero).
    friend BigNumber operator-(BigNumber a) noexcept {
        a._value = std::bit_cast<double>(a.Bits() ^ (a.IsZero() ? 0 : SIGN_BIT));
        return a;
    }
    /// Identity.
    friend BigNumber operator+(BigNumber a) noexcept { return a; }

    /// Sum.
    friend BigNumber operator+(BigNumber a, BigNumber b) noexcept { return Add(a, b); }
    /// Difference.
    friend BigNumber operator-(BigNumber a, BigNumber b) noexcept { return Subtract(a, b); }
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
    BigNumber& operator-=(BigNumber b) noexcept { return *this = Subtract(*this, b); }
    /// Compound product.
    BigNumber& operator*=(BigNumber b) noexcept { return *this = Multiply(*this, b); }
    /// Compound quotient.
    BigNumber& operator/=(BigNumber b) noexcept { return *this = Divide(*this, b); }

    /// Equality (the representation is canonical, with no negative zero, so equal values have
    /// equal bits).
    friend bool operator==(BigNumber a, BigNumber b) noexcept { return a.Bits() == b.Bits() && a._tag == b._tag; }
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

    // A decimal mantissa (1 <= |m| < 10, or 0) and its power of ten.
    struct Parts {
        double Mantissa;
        int64_t Exponent;
    };

    static constexpr uint64_t SIGN_BIT = uint64_t{1} << 63;
    static constexpr uint64_t EXPONENT_FIELD = uint64_t{0x7ff} << 52;

    // The double form: _value is the double itself and _tag is 0.
    // The decimal form (exponent at least 300 away from zero): _value keeps the mantissa's sign
    // and its 52 fraction bits under an all-ones exponent field, so it reads as an infinity or a
    // NaN, and _tag is 4 * exponent + the mantissa's binary exponent (0..3, as 1 <= |m| < 10).
    // Arithmetic on an infinity or a NaN never lands in the double form's range, so the hot paths
    // need not look at _tag at all: one range check on the result sends every decimal operand
    // to the slow path. Whatever arithmetic touches the encoded word is thrown away; the slow
    // paths decode the mantissa before any arithmetic whose result is kept.
    double _value = 0.0;
    int64_t _tag = 0;

    [[nodiscard]] uint64_t Bits() const noexcept { return std::bit_cast<uint64_t>(_value); }
    [[nodiscard]] bool IsDoubleForm() const noexcept { return _tag == 0; }
    // The decimal form's exponent and mantissa.
    [[nodiscard]] int64_t DecimalExponent() const noexcept { return _tag >> 2; }
    [[nodiscard]] double DecimalMantissa() const noexcept {
        const uint64_t exponent = static_cast<uint64_t>(1023 + (_tag & 3)) << 52;
        return std::bit_cast<double>((Bits() & ~EXPONENT_FIELD) | exponent);
    }
    static constexpr BigNumber FromDoubleForm(double value) noexcept {
        BigNumber result;
        result._value = value;
        return result;
    }
    // Trusts the caller: the parts are normalised and outside the double form's range.
    static constexpr BigNumber FromDecimalForm(double mantissa, int64_t exponent) noexcept {
        const uint64_t bits = std::bit_cast<uint64_t>(mantissa);
        const auto binary = static_cast<int64_t>((bits >> 52) & 0x7ff) - 1023;
        BigNumber result;
        result._value = std::bit_cast<double>(bits | EXPONENT_FIELD);
        result._tag = exponent * 4 + binary;
        return result;
    }
    // True for the values the double form holds.
    static bool FitsDoubleForm(double value) noexcept;
    // True for the non-zero values the double form holds.
    static bool FitsDoubleFormNonZero(double value) noexcept;

    static BigNumber FromDouble(double value) noexcept;
    static BigNumber FromOutsideDouble(double value) noexcept;
    // Normalised parts into the form their value belongs to (saturating, or zero below range).
    static BigNumber FromNormalParts(double mantissa, int64_t exponent) noexcept;
    static BigNumber FromUnnormalisedParts(double mantissa, int64_t exponent) noexcept;
    static Parts Decompose(double value) noexcept;
    static Parts ShiftedDouble(double value, double mantissa, int exponent) noexcept;
    [[nodiscard]] Parts ToParts() const noexcept {
        return IsDoubleForm() ? Decompose(_value) : Parts{DecimalMantissa(), DecimalExponent()};
    }
    // The decimal exponent, or for a double form one of the two it can have (read off the binary
    // exponent, without a division); far below every value's for zero.
    [[nodiscard]] int64_t RoughExponent() const noexcept;

    // All ones when `condition` holds, else zero: selections through masks, because the
    // compiler turns a conditional between doubles into a branch. The empty asm hides where the
    // mask came from, so the optimiser cannot thread the condition back into jumps either.
    static uint64_t MaskIf(bool condition) noexcept {
        uint64_t mask = uint64_t{0} - condition;
        __asm__("" : "+r"(mask));
        return mask;
    }
    static uint64_t Pick(bool condition, uint64_t a, uint64_t b) noexcept {
        const uint64_t mask = MaskIf(condition);
        return (a & mask) | (b & ~mask);
    }
    // The double form's value when it is below 2^52 (so maybe not whole), else 0; `small` tells
    // which. Decimal forms (an infinity or NaN compares false) and larger doubles are not small.
    [[nodiscard]] double SmallPart(bool& small) const noexcept;
    // The result of rounding: `rounded` for a small double form; a larger double form or a value
    // beyond double range is whole and stays; one below double range lies strictly between -1
    // and 1 and becomes `belowPositive` or `belowNegative`.
    [[nodiscard]] BigNumber Rounded(int64_t rounded, bool small, double belowPositive,
                                    double belowNegative) const noexcept;
    // Shortest round-trip digits of |value| without the point, and the power of ten of the first.
    int Digits(char (&buffer)[24], int64_t& exponent) const noexcept;

    static bool BothDoubleForm(BigNumber a, BigNumber b) noexcept;
    static BigNumber Select(bool first, BigNumber a, BigNumber b) noexcept;
    static BigNumber Add(BigNumber a, BigNumber b) noexcept;
    static BigNumber Subtract(BigNumber a, BigNumber b) noexcept;
    // The rare cases of Add and Multiply: a decimal form, a zero result, a result out of range.
    static BigNumber AddSlow(BigNumber a, BigNumber b) noexcept;
    static BigNumber MultiplySlow(BigNumber a, BigNumber b) noexcept;
    static BigNumber AddParts(Parts a, Parts b) noexcept;
    static BigNumber Multiply(BigNumber a, BigNumber b) noexcept;
    static BigNumber MultiplyParts(Parts a, Parts b) noexcept;
    static BigNumber Divide(BigNumber a, BigNumber b) noexcept;
    static BigNumber DivideParts(Parts a, Parts b) noexcept;
    static BigNumber AddDouble(BigNumber a, double b) noexcept;
    static BigNumber MultiplyDouble(BigNumber a, double b) noexcept;
    __extension__ typedef __int128 OrderKey;
    // A key in the values' order, for every form, built without a branch.
    [[nodiscard]] OrderKey Key() const noexcept;
    static bool Less(BigNumber a, BigNumber b) noexcept;
    static bool LessSlow(BigNumber a, BigNumber b) noexcept;
    static std::strong_ordering CompareSlow(BigNumber a, BigNumber b) noexcept;
    static std::strong_ordering Compare(BigNumber a, BigNumber b) noexcept;
};

// The hot paths are defined here so they inline at every call site.

inline bool BigNumber::FitsDoubleForm(double value) noexcept { return value == 0.0 || FitsDoubleFormNonZero(value); }

inline bool BigNumber::FitsDoubleFormNonZero(double value) noexcept {
    // Binary exponent within -996..996: one unsigned comparison on the biased exponent bits;
    // zero, subnormals, infinities and NaN all fall outside.
    const uint64_t biased = (std::bit_cast<uint64_t>(value) >> 52) & 0x7ff;
    return biased - (1023 - 996) <= 2 * 996;
}

inline BigNumber BigNumber::FromDouble(double value) noexcept {
    if (FitsDoubleForm(value)) [[likely]]
        return FromDoubleForm(value + 0.0);  // + 0.0 turns -0 into the one zero
    return FromOutsideDouble(value);
}

// Each hot path below is one range check on the double result: a decimal operand reads as an
// infinity or a NaN and so fails it, and the check also sends zero results to the slow path,
// which handles them.

inline bool BigNumber::BothDoubleForm(BigNumber a, BigNumber b) noexcept { return (a._tag | b._tag) == 0; }

inline BigNumber BigNumber::Add(BigNumber a, BigNumber b) noexcept {
    const double sum = a._value + b._value;
    if (FitsDoubleFormNonZero(sum)) [[likely]]
        return FromDoubleForm(sum);
    return AddSlow(a, b);
}

inline BigNumber BigNumber::Subtract(BigNumber a, BigNumber b) noexcept {
    const double difference = a._value - b._value;
    if (FitsDoubleFormNonZero(difference)) [[likely]]
        return FromDoubleForm(difference);
    return AddSlow(a, -b);
}

inline BigNumber BigNumber::Multiply(BigNumber a, BigNumber b) noexcept {
    const double product = a._value * b._value;
    if (FitsDoubleFormNonZero(product)) [[likely]]
        return FromDoubleForm(product);
    return MultiplySlow(a, b);
}

inline BigNumber BigNumber::Divide(BigNumber a, BigNumber b) noexcept {
    if (BothDoubleForm(a, b)) [[likely]] {
        if (a._value == 0.0 || b._value == 0.0) return BigNumber();
        const double quotient = a._value / b._value;
        if (FitsDoubleFormNonZero(quotient)) [[likely]]
            return FromDoubleForm(quotient);
    }
    return DivideParts(a.ToParts(), b.ToParts());
}

inline BigNumber BigNumber::AddDouble(BigNumber a, double b) noexcept { return Add(a, FromDouble(b)); }

inline BigNumber BigNumber::MultiplyDouble(BigNumber a, double b) noexcept { return Multiply(a, FromDouble(b)); }

inline bool BigNumber::Less(BigNumber a, BigNumber b) noexcept {
    if (BothDoubleForm(a, b)) [[likely]]
        return a._value < b._value;
    return LessSlow(a, b);
}

inline std::strong_ordering BigNumber::Compare(BigNumber a, BigNumber b) noexcept {
    if (BothDoubleForm(a, b)) [[likely]]
        return a._value < b._value
                   ? std::strong_ordering::less
                   : (b._value < a._value ? std::strong_ordering::greater : std::strong_ordering::equal);
    return CompareSlow(a, b);
}

inline BigNumber BigNumber::Select(bool first, BigNumber a, BigNumber b) noexcept {
    BigNumber result;
    result._value = std::bit_cast<double>(Pick(first, a.Bits(), b.Bits()));
    result._tag = static_cast<int64_t>(Pick(first, static_cast<uint64_t>(a._tag), static_cast<uint64_t>(b._tag)));
    return result;
}

// Rounding takes no branch: every form's result is computed and one is selected, so values of
// mixed forms and signs cost no mispredictions.

inline double BigNumber::SmallPart(bool& small) const noexcept {
    small = std::fabs(_value) < 0x1p52;
    return std::bit_cast<double>(Bits() & MaskIf(small));
}

inline BigNumber BigNumber::Rounded(int64_t rounded, bool small, double belowPositive,
                                    double belowNegative) const noexcept {
    const uint64_t below =
        Pick(IsNegative(), std::bit_cast<uint64_t>(belowNegative), std::bit_cast<uint64_t>(belowPositive));
    // Double forms (tag 0) and values beyond range (tag > 0) keep their bits unless small.
    const uint64_t large = Pick(_tag >= 0, Bits(), below);
    // A whole number converted from an integer is never -0.0.
    const uint64_t whole = std::bit_cast<uint64_t>(static_cast<double>(rounded));
    BigNumber result;
    result._value = std::bit_cast<double>(Pick(small, whole, large));
    result._tag = _tag > 0 ? _tag : 0;
    return result;
}

inline BigNumber BigNumber::Floor() const noexcept {
    bool small = false;
    const double x = SmallPart(small);
    const auto truncated = static_cast<int64_t>(x);
    // Truncation moved a negative fraction up: one less.
    return Rounded(truncated - (static_cast<double>(truncated) > x), small, 0.0, -1.0);
}

inline BigNumber BigNumber::Ceil() const noexcept {
    bool small = false;
    const double x = SmallPart(small);
    const auto truncated = static_cast<int64_t>(x);
    return Rounded(truncated + (static_cast<double>(truncated) < x), small, 1.0, 0.0);
}

inline BigNumber BigNumber::Round() const noexcept {
    bool small = false;
    const double x = SmallPart(small);
    const auto truncated = static_cast<int64_t>(x);
    // Below 2^52 the fraction is exact; a half or more moves one away from zero.
    const auto away = static_cast<int64_t>(std::fabs(x - static_cast<double>(truncated)) >= 0.5);
    const int64_t direction = 1 - 2 * static_cast<int64_t>(Bits() >> 63);
    return Rounded(truncated + away * direction, small, 0.0, 0.0);
}

}  // namespace ringfort
