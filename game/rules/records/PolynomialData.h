#pragma once

#include "engine/math/BigNumber.h"
#include "game/rules/records/EnumNames.h"

namespace ringfort {

/// Which formula a polynomial record applies.
enum class PolynomialOption {
    BaseLevel = 0,
    BaseLevelSumLevel = 1,
};

template <>
struct EnumNames<PolynomialOption> {
    static constexpr std::array<std::pair<PolynomialOption, std::string_view>, 2> Entries{{
        {PolynomialOption::BaseLevel, "BaseLevel"},
        {PolynomialOption::BaseLevelSumLevel, "BaseLevelSumLevel"},
    }};
};

/// A value that grows with a level: Base + GrowthRate * level^Exponent (see GameUtilities).
struct PolynomialData {
    /// Constant term.
    float Base = 0.0f;
    /// Factor of the level term.
    float GrowthRate = 0.0f;
    /// Power of the level.
    float Exponent = 1.0f;
    /// Which formula applies.
    ringfort::PolynomialOption PolynomialOption = ringfort::PolynomialOption::BaseLevel;
    /// Decimals when the value is shown as text.
    int Fractions = 0;
    /// When shown as text, values below 1000 are rounded down to whole numbers.
    bool IsInteger = false;
    /// Preview level for data editing; the game never reads it.
    int Level = 0;
    /// Preview value at Level for data editing; the game never reads it.
    BigNumber Value;
};

}  // namespace ringfort
