#pragma once

#include <string>
#include <string_view>

/// How a device writes plain numbers: decimal point, group separator (groups of three) and minus.
///
/// The process-wide current format is read from the OS locale on first use and can be replaced
/// (tests pin English). It is meant to be set and read on the main thread.
class NumberFormat
{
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

    /// Appends value with exactly `decimals` decimals, halves away from zero, optionally grouped.
    void AppendFixed(std::string& out, double value, int decimals, bool grouping) const;
    /// The text AppendFixed would append.
    [[nodiscard]] std::string FormatFixed(double value, int decimals, bool grouping) const;

    /// Largest number of decimals honoured; more are clamped.
    static constexpr int MAX_DECIMALS = 100;

private:
    static NumberFormat& CurrentSlot();
    static bool FromInstalledLocale(const std::string& localeName, NumberFormat& format);
    static NumberFormat FromLanguage(std::string_view localeName);
    void AppendGrouped(std::string& out, std::string_view digits) const;
};
