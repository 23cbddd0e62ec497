// A 2-D vector in single precision, the engine's float position and direction type.
#pragma once

namespace eng {

/// Two single-precision components; plain data, copied by value.
struct Vector2 {
    float x = 0;  ///< horizontal component
    float y = 0;  ///< vertical component

    constexpr Vector2() = default;
    constexpr Vector2(float xv, float yv) : x(xv), y(yv) {}

    /// Both components equal (exact float comparison).
    [[nodiscard]] constexpr bool operator==(const Vector2&) const = default;
};

}  // namespace eng
