// The fill geometry of the unit square.
#include "ui/common/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace wendle::FillGeometry {

namespace {
constexpr float kDegToRad = 0.017453292f;

// `EdgePoint` passes angles within 45° of a multiple of 180°, where the tangent stays between
// about -1 and 1.
float TanDeg(float deg) { return std::tan(deg * kDegToRad); }
}  // namespace

void Full(std::span<const eng::Vector3, 4> corners, std::span<eng::Vector3, 4> pos, std::span<eng::Vector2, 4> uv) {
    std::copy(corners.begin(), corners.end(), pos.begin());
    uv[0] = {1, 1};
    uv[1] = {0, 1};
    uv[2] = {0, 0};
    uv[3] = {1, 0};
}

void Horizontal(float r, bool invert, std::span<eng::Vector3, 4> pos, std::span<eng::Vector2, 4> uv) {
    if (invert) {
        pos[0] = {0.5f, 0.5f, 0};
        pos[1] = {0.5f - r, 0.5f, 0};
        pos[2] = {0.5f - r, -0.5f, 0};
        pos[3] = {0.5f, -0.5f, 0};
        uv[0] = {1, 1};
        uv[1] = {1 - r, 1};
        uv[2] = {1 - r, 0};
        uv[3] = {1, 0};
        return;
    }
    pos[0] = {r - 0.5f, 0.5f, 0};
    pos[1] = {-0.5f, 0.5f, 0};
    pos[2] = {-0.5f, -0.5f, 0};
    pos[3] = {r - 0.5f, -0.5f, 0};
    uv[0] = {r, 1};
    uv[1] = {0, 1};
    uv[2] = {0, 0};
    uv[3] = {r, 0};
}

// With `r` = 0.25 the quad spans y from -0.5 to -0.25; inverted, y from 0.25 to 0.5. The corner
// order is again that of `kCorners`.
void Vertical(float r, bool invert, std::span<eng::Vector3, 4> pos, std::span<eng::Vector2, 4> uv) {
    if (invert) {
        pos[0] = {0.5f, 0.5f, 0};
        pos[1] = {-0.5f, 0.5f, 0};
        pos[2] = {-0.5f, 0.5f - r, 0};
        pos[3] = {0.5f, 0.5f - r, 0};
        uv[0] = {1, 1};
        uv[1] = {0, 1};
        uv[2] = {0, 1 - r};
        uv[3] = {1, 1 - r};
        return;
    }
    pos[0] = {0.5f, r - 0.5f, 0};
    pos[1] = {-0.5f, r - 0.5f, 0};
    pos[2] = {-0.5f, -0.5f, 0};
    pos[3] = {0.5f, -0.5f, 0};
    uv[0] = {1, r};
    uv[1] = {0, r};
    uv[2] = {0, 0};
    uv[3] = {1, 0};
}

eng::Vector3 EdgePoint(float angle) {
    // Rounding down also folds negative angles: -90 / 360 rounds down to -1, giving 270. The clamp
    // below catches rounding at the ends, and exactly 360 is handled by the last return.
    float a = angle - std::floor(angle / 360.0f) * 360.0f;
    a = std::clamp(a, 0.0f, 360.0f);
    if (a <= 45) {
        return {0.5f, 0.5f * TanDeg(a), 0};
    }
    // Each range covers one side, measured from its middle: 90° gives (0, 0.5), and 135° gives the
    // corner (-0.5, 0.5).
    if (a <= 135) {
        return {-0.5f * TanDeg(a - 90), 0.5f, 0};
    }
    if (a <= 225) {
        return {-0.5f, -0.5f * TanDeg(a - 180), 0};
    }
    if (a <= 315) {
        return {0.5f * TanDeg(a - 270), -0.5f, 0};
    }
    return {0.5f, 0.5f * TanDeg(a), 0};
}

RadialArrays Radial(float start, float end, std::span<const eng::Vector3, 4> corners) {
    RadialArrays out;
    // The difference is tested as well because two huge finite angles can still overflow when
    // subtracted.
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(end - start) || end < start) {
        return out;
    }
    if (end - start > 360) {
        end = start + 360;  // a fan of more than one turn would only cover the square again
    }
    // Corner numbers come from angles brought to [0, 360) by whole turns, so they stay small
    // whatever the angles; a whole turn is four corners, so the corners named stay the same.
    float s = start, e = end;
    // A start already in range is used unchanged. `fmod` keeps the sign, so -90 stays -90 and
    // becomes 270; `e` then keeps the same sweep from the new start.
    if (!(s >= 0 && s < 360)) {
        s = std::fmod(start, 360.0f);
        if (s < 0) {
            s += 360.0f;
        }
        e = s + (end - start);
    }
    // From 0° to 90° this gives `cs` = 0 and `ce` = 1, so one corner is crossed, number 0 at 45°.
    const int cs = static_cast<int>(std::floor((s + 45) / 90));
    const int ce = std::max(cs, static_cast<int>(std::floor((e + 45) / 90)));
    const int crossed = ce - cs;

    out.vertices.reserve(static_cast<size_t>(crossed + 3));
    out.vertices.push_back({0, 0, 0});
    out.vertices.push_back(EdgePoint(start));
    for (int k = 0; k < crossed; ++k) {
        // The modulo carries the fan past +x: from 270° to 405° `cs` is 3 and two corners follow,
        // 3 and then 0.
        out.vertices.push_back(corners[static_cast<size_t>(((cs + k) % 4 + 4) % 4)]);
    }
    out.vertices.push_back(EdgePoint(end));

    out.uv.reserve(out.vertices.size());
    for (const eng::Vector3& v : out.vertices) {
        out.uv.push_back({v.x + 0.5f, v.y + 0.5f});
    }
    out.triangles.reserve(static_cast<size_t>(3 * (crossed + 1)));
    // One more triangle than crossed corners. With one corner they are 0, 2, 1 and 0, 3, 2, wound
    // the same way as `kQuadTriangles`.
    for (int k = 0; k <= crossed; ++k) {
        out.triangles.push_back(0);
        out.triangles.push_back(k + 2);
        out.triangles.push_back(k + 1);
    }
    return out;
}

FillArrays Fill(Sweep sweep, float amount, bool invert, float startAngle, std::span<eng::Vector3, 4> pos4,
                std::span<eng::Vector2, 4> uv4, RadialArrays& radial) {
    if (amount <= kEmptyAmount) {
        return {};
    }
    // A full radial fill takes this path too, so it is a plain quad and leaves `radial` untouched.
    if (amount >= 1 || sweep != Sweep::Radial) {
        if (amount >= 1) {
            Full(kCorners, pos4, uv4);
        } else if (sweep == Sweep::Horizontal) {
            Horizontal(amount, invert, pos4, uv4);
        } else {
            Vertical(amount, invert, pos4, uv4);
        }
        return {pos4, uv4, kQuadTriangles};
    }
    // For an amount of 0.25 and a start angle of 0 the sector is 0° to 90°, or 270° to 360° when
    // inverted.
    const float start = startAngle + (invert ? (1 - amount) * 360 : 0);
    const float end = startAngle + (invert ? 360 : amount * 360);
    radial = Radial(start, end, kCorners);
    return {radial.vertices, radial.uv, radial.triangles};
}

}  // namespace wendle::FillGeometry
