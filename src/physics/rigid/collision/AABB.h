// AABB: an axis-aligned box of the rigid-body world (lower and upper corners).
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"

namespace wendle::FixPhy {

/// A box given by its lower and upper corner. Unlike the foundation's AABB2d, touching boxes
/// overlap here: the broad phase must pair shapes whose skins just meet.
struct AABB {
    Vector2d LowerBound;  ///< smallest x and y
    Vector2d UpperBound;  ///< largest x and y

    /// The upper corner is not below the lower one.
    [[nodiscard]] constexpr bool IsValid() const {
        return UpperBound.x >= LowerBound.x && UpperBound.y >= LowerBound.y;
    }
    /// The middle, each component truncated toward zero.
    [[nodiscard]] constexpr Vector2d Center() const { return (LowerBound + UpperBound) / 2; }
    /// Half the size.
    [[nodiscard]] constexpr Vector2d Extents() const { return (UpperBound - LowerBound) / 2; }
    /// Becomes the union of a and b.
    constexpr void Combine(const AABB& a, const AABB& b) {
        LowerBound = Vector2d::Min(a.LowerBound, b.LowerBound);
        UpperBound = Vector2d::Max(a.UpperBound, b.UpperBound);
    }
    /// `other` lies inside this box (edges included).
    [[nodiscard]] constexpr bool Contains(const AABB& other) const {
        return LowerBound.x <= other.LowerBound.x && LowerBound.y <= other.LowerBound.y &&
               other.UpperBound.x <= UpperBound.x && other.UpperBound.y <= UpperBound.y;
    }
    /// The box of two points.
    [[nodiscard]] static constexpr AABB FromBound(const Vector2d& p1, const Vector2d& p2) {
        return {Vector2d::Min(p1, p2), Vector2d::Max(p1, p2)};
    }
    /// The box of a centre and half size.
    [[nodiscard]] static constexpr AABB FromCenterExtents(const Vector2d& center, const Vector2d& extents) {
        return {center - extents, center + extents};
    }
    /// Closed boxes overlap on both axes.
    [[nodiscard]] static constexpr bool TestOverlap(const AABB& a, const AABB& b) {
        return !(b.LowerBound.x > a.UpperBound.x || b.LowerBound.y > a.UpperBound.y ||
                 a.LowerBound.x > b.UpperBound.x || a.LowerBound.y > b.UpperBound.y);
    }
};

}  // namespace wendle::FixPhy
