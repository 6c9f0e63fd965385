#pragma once

#include "engine/math/BigNumber.h"

#include <span>
#include <string>
#include <vector>

namespace ringfort {

/// A chart's value axis: from zero up to a round top, with ticks at a round step (1, 2 or 5 times
/// a power of ten), for amounts of any size a BigNumber holds. Labels are in the game's notation.
class ChartAxis {
public:
    /// Steps above zero an axis aims for.
    static constexpr int DEFAULT_STEPS = 4;

    /// The axis that holds every value with at most steps steps above zero. Values below zero
    /// count as zero; when none is above zero the axis runs from 0 to 1.
    static ChartAxis For(std::span<const BigNumber> values, int steps = DEFAULT_STEPS);

    /// The value at the top of the axis (a whole number of steps).
    const BigNumber& Top() const { return _top; }
    /// The distance between two ticks.
    const BigNumber& Step() const { return _step; }
    /// The tick values from zero to Top, bottom first.
    std::vector<BigNumber> Ticks() const;
    /// The ticks as the game writes numbers, bottom first.
    std::vector<std::string> TickLabels() const;
    /// Where value stands from zero (0) to Top (1); values outside are brought to the ends.
    float Fraction(const BigNumber& value) const;

private:
    ChartAxis(BigNumber step, int steps);

    BigNumber _step = 1;
    int _steps = 1;
    BigNumber _top = 1;
};

}  // namespace ringfort
