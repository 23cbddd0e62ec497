// Vector3d: three raw fixed-point components, the 3-D form a Vector2d converts to.
#pragma once

#include <cstdint>

namespace wendle {

/// Three raw fixed-point values (value × 1,000,000).
struct Vector3d {
    int64_t x = 0;  ///< first component, raw
    int64_t y = 0;  ///< second component, raw
    int64_t z = 0;  ///< third component, raw

    constexpr Vector3d() = default;
    constexpr Vector3d(int64_t xv, int64_t yv, int64_t zv) : x(xv), y(yv), z(zv) {}

    /// All components equal.
    [[nodiscard]] constexpr bool operator==(const Vector3d&) const = default;
};

}  // namespace wendle
