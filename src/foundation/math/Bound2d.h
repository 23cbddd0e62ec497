// Bound2d: a fixed-point box given by its centre and half size; halving is an arithmetic shift
// (toward minus infinity), so odd sizes lose their last raw unit downward.
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"

namespace wendle {

/// A box as Center and Extents (half the size), raw values.
struct Bound2d {
    Vector2d Center;   ///< centre of the box
    Vector2d Extents;  ///< half the size

    constexpr Bound2d() = default;
    /// The box of `size` around `center`.
    constexpr Bound2d(const Vector2d& center, const Vector2d& size) : Center(center), Extents(size >> 1) {}

    /// The box between the corners min and max.
    [[nodiscard]] static constexpr Bound2d FromMinMax(const Vector2d& min, const Vector2d& max) {
        return Bound2d((min + max) >> 1, max - min);
    }
    /// 2 × Extents.
    [[nodiscard]] constexpr Vector2d Size() const { return Extents * 2; }
    /// Extents becomes half of `value`.
    constexpr void Size(const Vector2d& value) { Extents = value >> 1; }
    /// Center - Extents.
    [[nodiscard]] constexpr Vector2d Min() const { return Center - Extents; }
    /// Moves the Min corner to `value`; the Max corner stays.
    constexpr void Min(const Vector2d& value) {
        const Vector2d d = value - Center + Extents;
        Center = Center + (d >> 1);
        Extents = Extents - (d >> 1);
    }
    /// Center + Extents.
    [[nodiscard]] constexpr Vector2d Max() const { return Center + Extents; }
    /// Moves the Max corner to `value`; the Min corner stays.
    constexpr void Max(const Vector2d& value) {
        const Vector2d d = value - Center - Extents;
        Center = Center + (d >> 1);
        Extents = Extents + (d >> 1);
    }
    /// Both fields equal.
    [[nodiscard]] constexpr bool operator==(const Bound2d&) const = default;
};

}  // namespace wendle
