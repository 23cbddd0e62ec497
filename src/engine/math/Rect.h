// An axis-aligned rectangle by its minimum corner and size, as layouts measure widgets.
#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"

namespace eng {

/// A rectangle (x, y) .. (x + width, y + height); y grows upwards.
struct Rect {
    float x = 0;       ///< left edge
    float y = 0;       ///< bottom edge
    float width = 0;   ///< extent to the right
    float height = 0;  ///< extent upwards

    constexpr Rect() = default;
    constexpr Rect(float xv, float yv, float w, float h) : x(xv), y(yv), width(w), height(h) {}
    /// The rectangle spanning two corners in any order.
    [[nodiscard]] static constexpr Rect MinMax(Vector2 a, Vector2 b) {
        const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
    }

    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 min() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Inside or on the edge.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    [[nodiscard]] constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
