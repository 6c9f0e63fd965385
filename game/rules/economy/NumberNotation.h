#pragma once

#include <optional>
#include <string_view>

namespace ringfort {

/// How numbers of 1000 and more are written (below 1000 every style writes the plain number).
enum class NumberNotation {
    /// Scaled by a power of 1000 with a letter suffix: 1.23K, 4.56aa.
    Short,
    /// One digit before the point and a power of ten: 1.23e45.
    Scientific,
    /// A power of ten that is a multiple of three, one to three digits before the point: 12.3e45.
    Engineering,
};

/// The stored name of a notation ("Short", "Scientific", "Engineering").
std::string_view NumberNotationName(NumberNotation notation);
/// The notation of a stored name; nullopt for any other text.
std::optional<NumberNotation> NumberNotationFromName(std::string_view name);
/// The notation after this one, wrapping round: the settings button steps through them.
NumberNotation NextNumberNotation(NumberNotation notation);

}  // namespace ringfort
