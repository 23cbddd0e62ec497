// Rotations as unit quaternions, with the engine's Euler-angle convention (degrees, Z then X then Y).
#pragma once

#include "engine/math/Vector3.h"

namespace eng {

/// A rotation (x, y, z, w). Euler angles are degrees applied about Z, then X, then Y, so a
/// layout's (0, 0, 90) turns a widget a quarter counter-clockwise in its plane.
struct Quaternion {
    float x = 0;  ///< vector part, x
    float y = 0;  ///< vector part, y
    float z = 0;  ///< vector part, z
    float w = 1;  ///< scalar part

    constexpr Quaternion() = default;
    constexpr Quaternion(float xv, float yv, float zv, float wv) : x(xv), y(yv), z(zv), w(wv) {}

    [[nodiscard]] static constexpr Quaternion Identity() { return {}; }
    /// The rotation of the Euler angles `e` (degrees).
    [[nodiscard]] static Quaternion Euler(Vector3 e);
    /// Rotation by `degrees` about `axis` (normalised here).
    [[nodiscard]] static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Spherical interpolation on the shorter arc, t clamped to [0, 1].
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// Angle in degrees between two rotations.
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b);

    /// Euler angles in degrees, each in [0, 360).
    [[nodiscard]] Vector3 EulerAngles() const;
    [[nodiscard]] Quaternion Inverse() const { return {-x, -y, -z, w}; }
    [[nodiscard]] Quaternion Normalized() const;

    [[nodiscard]] Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// `v` rotated.
    [[nodiscard]] Vector3 operator*(Vector3 v) const;
    [[nodiscard]] constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace eng
