#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ringfort {

/// How a device writes plain numbers: decimal point, group separator (groups of three) and minus.
///
/// The process-wide current format is read from the OS locale on first use and can be replaced
/// (tests pin English). It is meant to be set and read on the main thread.
class NumberFormat {
public:
    /// Decimal point text.
    std::string DecimalSeparator = ".";
    /// Thousands separator text (may be empty).
    std::string GroupSeparator = ",";
    /// Minus sign text.
    std::string NegativeSign = "-";

    /// The culture-neutral format: ".", ",", "-".
    static NumberFormat Invariant();
    /// The format of a POSIX locale name such as "de_DE.UTF-8" (Invariant for "C", "POSIX", "").
    static NumberFormat FromLocaleName(std::string_view localeName);
    /// The format of the process's locale environment (LC_ALL, then LC_NUMERIC, then LANG).
    static NumberFormat FromSystemLocale();

    /// The process-wide current format (from the system locale until SetCurrent is called).
    static const NumberFormat& Current();
    /// Replaces the process-wide current format.
    static void SetCurrent(NumberFormat format);

    /// Appends value with exactly `decimals` decimals, optionally grouped. The value is taken as
    /// its shortest round-trip decimal (0.125 is 0.125, 1.005 is 1.005) and rounded half away
    /// from zero.
    void AppendFixed(std::string& out, double value, int decimals, bool grouping) const;
    /// Appends the decimal d0.d1d2... * 10^exponent (digits d0 d1 d2 ...) with exactly `decimals`
    /// decimals, halves away from zero, optionally grouped.
    /// A result that rounds to zero has no sign. Places above MAX_WHOLE_DIGITS are not written.
    void AppendDecimal(std::string& out, bool negative, std::string_view digits, int64_t exponent, int decimals,
                       bool grouping) const;
    /// The text AppendFixed would append.
    [[nodiscard]] std::string FormatFixed(double value, int decimals, bool grouping) const;

    /// Largest number of decimals honoured; more are clamped.
    static constexpr int MAX_DECIMALS = 100;
    /// Largest number of whole digits AppendDecimal writes.
    static constexpr int MAX_WHOLE_DIGITS = 1100;

private:
    static NumberFormat& CurrentSlot();
    static bool FromInstalledLocale(const std::string& localeName, NumberFormat& format);
    static NumberFormat FromLanguage(std::string_view localeName);
    void AppendGrouped(std::string& out, std::string_view digits) const;
};

}  // namespace ringfort
