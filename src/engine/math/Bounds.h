// An axis-aligned box: what a mesh or a renderer covers.
#pragma once

#include <algorithm>

#include "engine/math/Vector3.h"

namespace eng {

/// A box given by its centre and its half size along each axis (never negative).
struct Bounds {
    Vector3 center;   ///< middle of the box
    Vector3 extents;  ///< half the size along each axis

    constexpr Bounds() = default;
    /// A box of `center` and full `size` (negative sizes count as their magnitude).
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(Abs(size) * 0.5f) {}

    [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 max() const { return center + extents; }
    /// The box from `lo` to `hi` (each axis sorted).
    void SetMinMax(Vector3 lo, Vector3 hi) {
        const Vector3 a{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::min(lo.z, hi.z)};
        const Vector3 b{std::max(lo.x, hi.x), std::max(lo.y, hi.y), std::max(lo.z, hi.z)};
        center = (a + b) * 0.5f;
        extents = (b - a) * 0.5f;
    }
    /// Grows the box to hold `p`.
    void Encapsulate(Vector3 p) {
        const Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    [[nodiscard]] constexpr bool operator==(const Bounds&) const = default;

private:
    static constexpr Vector3 Abs(Vector3 v) {
        return {v.x < 0 ? -v.x : v.x, v.y < 0 ? -v.y : v.y, v.z < 0 ? -v.z : v.z};
    }
};

}  // namespace eng
