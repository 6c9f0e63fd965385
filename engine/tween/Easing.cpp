/*
 * Turns linear progress into eased progress through one closed formula per curve, with no state
 * kept between calls. Evaluate settles both ends itself and passes what lies between 0 and 1 to
 * EvaluateInside, which computes in double and hands the bounce curve on to OutBounce.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace ringfort {

float Easing::Evaluate(Ease ease, float t) {
    // The ends are pinned so that tweens land exactly on their start and end values.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(EvaluateInside(ease, t));
}

double Easing::EvaluateInside(Ease ease, double t) {
    constexpr double PI = std::numbers::pi;
    constexpr double C1 = BACK_OVERSHOOT;
    constexpr double C2 = C1 * 1.525;
    constexpr double C3 = C1 + 1.0;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3.0);
        case Ease::InOutCubic:
            return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
        case Ease::InSine:
            return 1.0 - std::cos(t * PI / 2.0);
        case Ease::OutSine:
            return std::sin(t * PI / 2.0);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1.0) / 2.0;
        case Ease::InBack:
            return C3 * t * t * t - C1 * t * t;
        case Ease::OutBack:
            return 1.0 + C3 * std::pow(t - 1.0, 3.0) + C1 * std::pow(t - 1.0, 2.0);
        // Both halves are a back curve at half height, so the larger C2 keeps the dip near 10%: t
        // = 0.25 gives about -0.1. Callers must accept results outside 0..1.
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2.0 * t, 2.0) * ((C2 + 1.0) * 2.0 * t - C2)) / 2.0
                           : (std::pow(2.0 * t - 2.0, 2.0) * ((C2 + 1.0) * (t * 2.0 - 2.0) + C2) + 2.0) / 2.0;
        case Ease::OutElastic:
            // The swing repeats every 0.3 of t and halves every 0.1. At t = 1 the formula would
            // give about 1.0005, which is why Evaluate pins the end.
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * PI / 3.0)) + 1.0;
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

double Easing::OutBounce(double t) {
    constexpr double N1 = 7.5625;
    constexpr double D1 = 2.75;
    if (t < 1.0 / D1) return N1 * t * t;
    if (t < 2.0 / D1) {
        t -= 1.5 / D1;
        return N1 * t * t + 0.75;
    }
    if (t < 2.5 / D1) {
        t -= 2.25 / D1;
        return N1 * t * t + 0.9375;
    }
    t -= 2.625 / D1;
    return N1 * t * t + 0.984375;
}

}  // namespace ringfort
