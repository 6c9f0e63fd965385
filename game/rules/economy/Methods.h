#pragma once

#include "engine/math/BigNumber.h"
#include "game/rules/economy/NumberNotation.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ringfort {

/// The game's number notation: every number shown to the player becomes text here.
///
/// Below 1000 in magnitude numbers print in the device's number format (NumberFormat::Current());
/// from 1000 on they are written in the player's chosen notation, with a full stop whatever the
/// device's language: by default scaled by a power of 1000 and given a suffix, or with a power of
/// ten (scientific, engineering). Apart from three constant tables its only state is that choice,
/// one per thread like the device's number format; callable anywhere.
class Methods {
public:
    /// Suffix of 10^(3k) .. below 10^(3k+3) for entry k; entry 101 is never chosen.
    static const std::array<std::string_view, 102> StandardNotation;
    /// Latin-style prefixes by row (units, tens, hundreds) and digit.
    static const std::array<std::array<std::string_view, 10>, 3> StandardPrefixes;
    /// Marker of each group of three digits of a built name.
    static const std::array<std::string_view, 10> StandardPrefixes2;

    /// Whole number below 1000 (grouped, halves away from zero), scaled with suffix from 1000.
    static std::string Notate(BigNumber number, int fractions = 2);
    /// `fractions` decimals below 1000 (grouped), scaled with suffix from 1000.
    static std::string NotateFloat(BigNumber number, int fractions = 2);
    /// Rounded down below 1000 (plain integer), scaled with suffix from 1000.
    static std::string NotateInt(BigNumber number, int fractions = 2);
    /// The built suffix for a decimal exponent of 303 and more ("Ce", "UCe", "MI-U", ...).
    static std::string GetAbbreviation(BigNumber exponent);
    /// text[start, end); a negative end counts from the end; out-of-range bounds are clamped.
    static std::string Slice(std::string_view text, int start, int end);

    /// The notation numbers of 1000 and more are written in on this thread (Short until set).
    static NumberNotation Notation();
    /// Chooses the notation for this thread's later texts.
    static void SetNotation(NumberNotation notation);

private:
    enum class SmallStyle { Whole, Decimals, Floored };

    static std::string Format(BigNumber number, int fractions, SmallStyle style);
    static void AppendSmall(std::string& out, BigNumber number, int fractions, SmallStyle style);
    static void AppendLarge(std::string& out, BigNumber number, int fractions);
    static void AppendExponential(std::string& out, BigNumber number, int fractions, bool engineering);
    static void AppendAbbreviation(std::string& out, int64_t exponent);
};

}  // namespace ringfort
