// A 2-D vector of 32-bit integers: grid cells and other integral positions.
#pragma once

#include <cstdint>

namespace eng {

/// Two signed 32-bit components; plain data, copied by value.
struct Vector2Int {
    int32_t x = 0;  ///< horizontal component
    int32_t y = 0;  ///< vertical component

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t xv, int32_t yv) : x(xv), y(yv) {}

    /// Both components equal.
    [[nodiscard]] constexpr bool operator==(const Vector2Int&) const = default;

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
};

}  // namespace eng
