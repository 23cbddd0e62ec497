// A 3-D vector in single precision, the engine's float position type.
#pragma once

namespace eng {

/// Three single-precision components; plain data, copied by value.
struct Vector3 {
    float x = 0;  ///< first component
    float y = 0;  ///< second component
    float z = 0;  ///< third component

    constexpr Vector3() = default;
    constexpr Vector3(float xv, float yv, float zv = 0) : x(xv), y(yv), z(zv) {}

    /// All components equal (exact float comparison).
    [[nodiscard]] constexpr bool operator==(const Vector3&) const = default;
};

}  // namespace eng
