#pragma once

#include "engine/math/Vec2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ringfort {

/// Small float helpers and angle conversions (angles in degrees, counter-clockwise).
struct Mathf {
    static constexpr float PI = std::numbers::pi_v<float>;
    static constexpr float DEG_TO_RAD = PI / 180.0f;
    static constexpr float RAD_TO_DEG = 180.0f / PI;

    static constexpr float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    /// Moves current towards target by at most maxDelta.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    /// The angle of a direction in degrees, 0 along +x.
    static float DirectionToAngle(Vec2 d) { return std::atan2(d.y, d.x) * RAD_TO_DEG; }
    /// The unit direction of an angle in degrees.
    static Vec2 AngleToDirection(float degrees) {
        float r = degrees * DEG_TO_RAD;
        return {std::cos(r), std::sin(r)};
    }
    /// Rotates v counter-clockwise by degrees.
    static Vec2 Rotate(Vec2 v, float degrees) {
        float r = degrees * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
    /// The shortest signed difference from angle a to angle b, in (-180, 180].
    static float DeltaAngle(float a, float b) {
        float d = std::fmod(b - a, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d <= -180.0f) d += 360.0f;
        return d;
    }
    /// The signed angle in degrees from direction a to direction b.
    static float SignedAngle(Vec2 a, Vec2 b) { return DeltaAngle(DirectionToAngle(a), DirectionToAngle(b)); }
};

}  // namespace ringfort
