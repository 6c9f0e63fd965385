/*
 * Draws numbers and points from a four-word state kept per thread: InitState fills it, NextUInt
 * advances it, and the rest scale what NextUInt returns. Reordering or dropping draws changes the
 * values that later ones get.
 */
#include "engine/core/Random.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace ringfort {

namespace {

// k must be 1 to 31; 0 would shift right by 32, which is undefined.
std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// splitmix32 spreads a small seed over the whole state so nearby seeds differ at once.
std::uint32_t SplitMix(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (auto& word : _state) word = SplitMix(x);
    // From all zeros, NextUInt would return 0 forever.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets 1 itself come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Subtracted in 64 bits so a wide range cannot overflow. Then 1 to 7 with a draw of 0x80000000
    // gives 1 + 3 = 4.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return min + static_cast<int>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32);
}

Vec2 Random::InsideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Without the root, points would crowd the centre; a draw of 0.25 gives radius 0.5, which
    // bounds a quarter of the area.
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vec2 Random::OnUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace ringfort
