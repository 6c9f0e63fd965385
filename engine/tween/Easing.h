#pragma once

#include "engine/tween/Ease.h"

namespace ringfort {

/// The easing functions: map linear progress 0..1 to eased progress (0 and 1 exactly at the ends).
class Easing {
public:
    /// Overshoot of the Back eases (about 10% past the end).
    static constexpr double BACK_OVERSHOOT = 1.70158;

    /// Eased progress of ease at linear progress t; t outside 0..1 is clamped.
    static float Evaluate(Ease ease, float t);

private:
    static double EvaluateInside(Ease ease, double t);
    static double OutBounce(double t);
};

}  // namespace ringfort
