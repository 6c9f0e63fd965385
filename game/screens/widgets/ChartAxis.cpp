#include "game/screens/widgets/ChartAxis.h"

#include "game/rules/economy/Methods.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

namespace {

// The smallest of 1, 2, 5 and 10 that is not below mantissa (1 <= mantissa < 10).
double RoundMantissa(double mantissa) {
    // A quotient a hair above a round mantissa is that mantissa, not the next one.
    constexpr double SLACK = 1e-9;
    for (double round : {1.0, 2.0, 5.0})
        if (mantissa <= round * (1.0 + SLACK)) return round;
    return 10.0;
}

}  // namespace

ChartAxis::ChartAxis(BigNumber step, int steps) : _step(step), _steps(steps), _top(step * static_cast<double>(steps)) {}

ChartAxis ChartAxis::For(std::span<const BigNumber> values, int steps) {
    steps = std::max(1, steps);
    BigNumber largest = 0;
    for (const BigNumber& value : values) largest = BigNumber::Max(largest, value);
    if (largest.IsZero()) return ChartAxis(BigNumber(1), 1);
    // Mantissa and exponent are taken apart so that values far beyond a double round as exactly.
    BigNumber raw = largest / static_cast<double>(steps);
    BigNumber step = BigNumber::FromParts(RoundMantissa(raw.Mantissa()), raw.Exponent());
    // largest / step is at most steps here, a small number a double holds.
    double needed = std::ceil((largest / step).ToDouble() - 1e-9);
    return ChartAxis(step, std::clamp(static_cast<int>(needed), 1, steps));
}

std::vector<BigNumber> ChartAxis::Ticks() const {
    std::vector<BigNumber> ticks;
    for (int i = 0; i <= _steps; ++i) ticks.push_back(_step * static_cast<double>(i));
    return ticks;
}

std::vector<std::string> ChartAxis::TickLabels() const {
    // Steps below one need their decimals; whole steps read as the game writes amounts.
    int decimals = _step < BigNumber(1) ? static_cast<int>(-_step.Exponent()) : 0;
    std::vector<std::string> labels;
    for (const BigNumber& tick : Ticks())
        labels.push_back(decimals > 0 ? Methods::NotateFloat(tick, decimals) : Methods::Notate(tick, 2));
    return labels;
}

float ChartAxis::Fraction(const BigNumber& value) const {
    if (value <= BigNumber(0)) return 0.0f;
    if (value >= _top) return 1.0f;
    return static_cast<float>((value / _top).ToDouble());
}

}  // namespace ringfort
