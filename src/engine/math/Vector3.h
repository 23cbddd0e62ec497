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

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    /// Component-wise product.
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// a + (b - a) * t, t not clamped.
    [[nodiscard]] static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    [[nodiscard]] static constexpr Vector3 One() { return {1, 1, 1}; }
};

}  // namespace eng
