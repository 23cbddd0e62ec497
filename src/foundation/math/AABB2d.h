// AABB2d: an axis-aligned fixed-point box given by its corners, with the exact overlap,
// containment and union rules the bounding-volume tree relies on.
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"

namespace wendle {

/// A box from its lower-left corner Min to its upper-right corner Max (raw values).
struct AABB2d {
    Vector2d Min;  ///< lower-left corner
    Vector2d Max;  ///< upper-right corner

    constexpr AABB2d() = default;
    constexpr AABB2d(const Vector2d& min, const Vector2d& max) : Min(min), Max(max) {}

    /// The box of `size` around `center`; the half size is halved toward zero.
    [[nodiscard]] static constexpr AABB2d FromCenterSize(const Vector2d& center, const Vector2d& size) {
        const Vector2d half = size / 2;
        return {center - half, center + half};
    }
    /// Max - Min.
    [[nodiscard]] constexpr Vector2d Size() const { return Max - Min; }
    /// Max - Min, the same as Size (not half of it).
    [[nodiscard]] constexpr Vector2d Extents() const { return Max - Min; }
    /// (Min + Max) / 2, halved toward zero.
    [[nodiscard]] constexpr Vector2d Center() const { return (Min + Max) / 2; }
    /// The union of two boxes.
    [[nodiscard]] static constexpr AABB2d CombineFrom(const AABB2d& aabb1, const AABB2d& aabb2) {
        return {Vector2d::Min(aabb1.Min, aabb2.Min), Vector2d::Max(aabb1.Max, aabb2.Max)};
    }
    /// This box becomes the union of the two.
    constexpr void Combine(const AABB2d& aabb1, const AABB2d& aabb2) { *this = CombineFrom(aabb1, aabb2); }
    /// This box becomes the union of itself and other.
    constexpr void Combine(const AABB2d& other) { *this = CombineFrom(*this, other); }
    /// True only when the boxes share area: boxes that only touch do not overlap. Compares by
    /// subtraction of raw values, as the tree does.
    [[nodiscard]] constexpr bool TestOverlap(const AABB2d& other) const {
        using wrapping::Sub;
        return Sub(other.Min.x, Max.x) < 0 && Sub(other.Min.y, Max.y) < 0 && Sub(Min.x, other.Max.x) < 0 &&
               Sub(Min.y, other.Max.y) < 0;
    }
    /// Whether other lies inside this box; touching edges count.
    [[nodiscard]] constexpr bool Contains(const AABB2d& other) const {
        return Min.x <= other.Min.x && Min.y <= other.Min.y && other.Max.x <= Max.x && other.Max.y <= Max.y;
    }
    /// 2 × (width + height).
    [[nodiscard]] constexpr int64_t GetPerimeter() const {
        using wrapping::Add;
        using wrapping::Sub;
        return wrapping::Mul(int64_t{2}, Add(Sub(Max.x, Min.x), Sub(Max.y, Min.y)));
    }
    /// Both corners equal.
    [[nodiscard]] constexpr bool operator==(const AABB2d&) const = default;
};

}  // namespace wendle
