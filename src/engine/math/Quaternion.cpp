// Quaternion rotations and their Euler angles.
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

// fmod keeps the sign, so -90 becomes 270. A tiny negative angle plus 360 can round to exactly
// 360, which the last test turns into 0.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) {
        a += 360.0f;
    }
    return a >= 360.0f ? 0.0f : a;
}
}  // namespace

// The rightmost factor acts first, giving Z, X, Y. EulerAngles inverts exactly this order, so the
// two must change together.
Quaternion Quaternion::Euler(Vector3 e) {
    const float hx = e.x * kDeg2Rad * 0.5f, hy = e.y * kDeg2Rad * 0.5f, hz = e.z * kDeg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // An axis without length gives the identity and avoids a division by zero.
    if (len <= 0) {
        return {};
    }
    const float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n <= 0) {
        return {};
    }
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one sign picks the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal inputs make sin(th) vanish as a divisor, so blend linearly and restore unit
    // length.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float th = std::acos(std::min(d, 1.0f)), s = std::sin(th);
    // From the identity to 90 degrees about Z at t = 0.5, th is 45 degrees and both weights are
    // about 0.541, giving a 45 degree turn.
    const float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // From the relative rotation's parts: acos of a dot product near 1 loses most digits.
    const Quaternion r = a.Inverse() * b;
    // These are the sine and cosine of the half angle; fabs makes q and -q agree and keeps the
    // result within 0..180.
    const float v = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return 2.0f * std::atan2(v, std::fabs(r.w)) * kRad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of qy * qx * qz: rotation matrix entries give the angles.
    const float sx = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // The branch also keeps asin within its domain. Y takes the whole shared turn: Euler (90, 30,
    // 10) reads back as about (90, 20, 0).
    if (std::fabs(sx) >= 0.99999f) {  // looking straight up or down: Y and Z share one axis
        ex = std::copysign(90.0f, sx);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sx) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

// Holds for unit quaternions only; (tx, ty, tz) is 2 (q x v), shared by both terms.
Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w (q x v) + 2 q x (q x v)
    const float tx = 2 * (y * v.z - z * v.y), ty = 2 * (z * v.x - x * v.z), tz = 2 * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
}

}  // namespace eng
