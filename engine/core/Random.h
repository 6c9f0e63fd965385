#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>

namespace ringfort {

/// The engine's seedable random generator (xoshiro128**), the same sequence on every machine
/// for the same seed. One generator per thread, like the engine's global one the game rolls with,
/// so battles on different threads roll their own sequences.
class Random {
public:
    /// Restarts the shared generator from a seed.
    static void InitState(std::uint32_t seed);
    /// A float in [0, 1].
    static float Value();
    /// A float in [min, max] (both ends can come out).
    static float Range(float min, float max);
    /// An int in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    /// A point inside the unit circle, evenly spread.
    static Vec2 InsideUnitCircle();
    /// A point on the unit circle.
    static Vec2 OnUnitCircle();
    /// The next raw 32 bits.
    static std::uint32_t NextUInt();

private:
    static inline thread_local std::uint32_t _state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x2545F491u};
};

}  // namespace ringfort
