// Affine 4 x 4 matrices.
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace eng {

// Each rotation column is multiplied by one scale component, so scale acts before rotation. The
// entries assume a unit `q`, which is not normalised here. A quarter turn about Z with scale (2,
// 1, 1) takes (1, 0, 0) to (0, 2, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r;
    r.m[0][0] = (1 - 2 * (y * y + z * z)) * s.x;
    r.m[0][1] = (2 * (x * y - w * z)) * s.y;
    r.m[0][2] = (2 * (x * z + w * y)) * s.z;
    r.m[1][0] = (2 * (x * y + w * z)) * s.x;
    r.m[1][1] = (1 - 2 * (x * x + z * z)) * s.y;
    r.m[1][2] = (2 * (y * z - w * x)) * s.z;
    r.m[2][0] = (2 * (x * z - w * y)) * s.x;
    r.m[2][1] = (2 * (y * z + w * x)) * s.y;
    r.m[2][2] = (1 - 2 * (x * x + y * y)) * s.z;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// The right operand acts first: (A * B) maps a point through B, then A.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) {
                s += m[i][k] * o.m[k][j];
            }
            r.m[i][j] = s;
        }
    }
    return r;
}

// The last row is not read and there is no perspective divide, so the matrix must be affine.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Inverts the upper 3 x 3 block as its adjugate over the determinant, then derives the
// translation. With scale 2 and x translation 6, the inverse has scale 0.5 and translation -3,
// taking 8 back to 1.
Matrix4x4 Matrix4x4::InverseAffine() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0], h = m[2][1],
                i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4x4 r;
    // Also catches NaN, overflow and scales so tiny that their product underflows to zero.
    if (det == 0 || !std::isfinite(det)) {
        return r;  // a zero scale has no inverse
    }
    const float k = 1.0f / det;
    r.m[0][0] = (e * i - f * h) * k;
    r.m[0][1] = (c * h - b * i) * k;
    r.m[0][2] = (b * f - c * e) * k;
    r.m[1][0] = (f * g - d * i) * k;
    r.m[1][1] = (a * i - c * g) * k;
    r.m[1][2] = (c * d - a * f) * k;
    r.m[2][0] = (d * h - e * g) * k;
    r.m[2][1] = (b * g - a * h) * k;
    r.m[2][2] = (a * e - b * d) * k;
    // Needs the finished 3 x 3 block: the inverse translation is the old one, inverse-transformed
    // and negated.
    const Vector3 t = r.MultiplyVector({m[0][3], m[1][3], m[2][3]});
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}

}  // namespace eng
