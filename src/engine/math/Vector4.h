// A 4-D vector in single precision: material and shader values such as clip rectangles.
#pragma once

namespace eng {

/// Four single-precision components; plain data, copied by value.
struct Vector4 {
    float x = 0;  ///< first component
    float y = 0;  ///< second component
    float z = 0;  ///< third component
    float w = 0;  ///< fourth component

    constexpr Vector4() = default;
    constexpr Vector4(float xv, float yv, float zv = 0, float wv = 0) : x(xv), y(yv), z(zv), w(wv) {}

    /// All components equal (exact float comparison).
    [[nodiscard]] constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace eng
