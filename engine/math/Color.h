#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ringfort {

/// A colour with float channels from 0 to 1, alpha included.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    /// A colour from 0xRRGGBB and an alpha from 0 to 1.
    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    /// A channel as a byte, clamped.
    static constexpr std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }

    /// Relative luminance of the colour (sRGB channels linearised, alpha ignored), 0 to 1.
    float Luminance() const {
        auto linear = [](float c) {
            c = std::clamp(c, 0.0f, 1.0f);
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
    }
    /// How far apart two opaque colours read, from 1 (the same) to 21 (black on white); text wants 3 or more.
    static float Contrast(Color x, Color y) {
        float lx = x.Luminance(), ly = y.Luminance();
        return (std::max(lx, ly) + 0.05f) / (std::min(lx, ly) + 0.05f);
    }
    /// The colour seen when this one is drawn over an opaque below with its alpha.
    constexpr Color Over(Color below) const {
        return {r * a + below.r * (1.0f - a), g * a + below.g * (1.0f - a), b * a + below.b * (1.0f - a), 1.0f};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace ringfort
