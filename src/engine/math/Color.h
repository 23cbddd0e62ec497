// A colour as four single-precision channels in 0..1, and its 8-bit form.
#pragma once

#include <cstdint>

namespace eng {

/// Red, green, blue and alpha, each nominally 0..1.
struct Color {
    float r = 1;  ///< red
    float g = 1;  ///< green
    float b = 1;  ///< blue
    float a = 1;  ///< alpha (1: opaque)

    constexpr Color() = default;
    constexpr Color(float rv, float gv, float bv, float av = 1) : r(rv), g(gv), b(bv), a(av) {}

    [[nodiscard]] static constexpr Color White() { return {1, 1, 1, 1}; }
    [[nodiscard]] static constexpr Color Black() { return {0, 0, 0, 1}; }
    [[nodiscard]] static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// a + (b - a) * t per channel, t not clamped.
    [[nodiscard]] static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    /// Channel-wise product (tints).
    [[nodiscard]] constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    [[nodiscard]] constexpr bool operator==(const Color&) const = default;
};

/// A colour as four bytes, as vertex records carry it.
struct Color32 {
    uint8_t r = 255;  ///< red
    uint8_t g = 255;  ///< green
    uint8_t b = 255;  ///< blue
    uint8_t a = 255;  ///< alpha

    /// Channels clamped to 0..1 and rounded to bytes.
    [[nodiscard]] static constexpr Color32 From(const Color& c) {
        auto q = [](float v) -> uint8_t {
            v = v < 0 ? 0 : (v > 1 ? 1 : v);
            return static_cast<uint8_t>(v * 255.0f + 0.5f);
        };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    [[nodiscard]] constexpr bool operator==(const Color32&) const = default;
};

}  // namespace eng
