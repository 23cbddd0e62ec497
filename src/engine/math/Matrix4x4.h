// An affine transform as a 4 x 4 matrix (the last row stays 0, 0, 0, 1).
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

/// Row-major 4 x 4 matrix used for object-to-world transforms.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  ///< rows, then columns

    /// Translation, rotation and scale, applied scale first.
    [[nodiscard]] static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    [[nodiscard]] Matrix4x4 operator*(const Matrix4x4& o) const;
    /// The point `p` transformed (translation included).
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 p) const;
    /// The direction `v` transformed (no translation).
    [[nodiscard]] Vector3 MultiplyVector(Vector3 v) const;
    /// The inverse of an affine matrix; the identity when it is singular.
    [[nodiscard]] Matrix4x4 InverseAffine() const;
    [[nodiscard]] Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace eng
