// The partial-fill geometry of the unit square shared by the filled sprite and the filled quad:
// linear fills from an edge, the full square, and the radial fill between two angles.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace wendle::FillGeometry {

/// The unit square's corners counter-clockwise from the upper right (at 45°, 135°, 225°, 315°).
inline constexpr std::array<eng::Vector3, 4> kCorners{eng::Vector3{0.5f, 0.5f, 0}, eng::Vector3{-0.5f, 0.5f, 0},
                                                      eng::Vector3{-0.5f, -0.5f, 0}, eng::Vector3{0.5f, -0.5f, 0}};
/// The two triangles of a four-vertex fill: 0, 2, 1 and 3, 2, 0.
inline constexpr std::array<int32_t, 6> kQuadTriangles{0, 2, 1, 3, 2, 0};

/// Amounts at or below this draw nothing.
inline constexpr float kEmptyAmount = 0.001f;

/// The whole square: `pos` = `corners`, texture (1, 1), (0, 1), (0, 0), (1, 0).
void Full(std::span<const eng::Vector3, 4> corners, std::span<eng::Vector3, 4> pos, std::span<eng::Vector2, 4> uv);
/// The share `r` of the square from the left edge (inverted: from the right), the texture cut
/// with it.
void Horizontal(float r, bool invert, std::span<eng::Vector3, 4> pos, std::span<eng::Vector2, 4> uv);
/// The share `r` of the square from the bottom edge (inverted: from the top).
void Vertical(float r, bool invert, std::span<eng::Vector3, 4> pos, std::span<eng::Vector2, 4> uv);

/// Where the ray from the centre at `angle` degrees (any value; brought into [0, 360) first)
/// leaves the unit square; z = 0.
[[nodiscard]] eng::Vector3 EdgePoint(float angle);

/// A radial fill's own arrays (made anew by every fill).
struct RadialArrays {
    std::vector<eng::Vector3> vertices;  ///< centre, start edge point, crossed corners, end edge point
    std::vector<eng::Vector2> uv;        ///< each vertex's (x + 0.5, y + 0.5)
    std::vector<int32_t> triangles;      ///< a fan around the centre
};

/// The sector from `start` to `end` degrees, counter-clockwise, as a fan from the centre over
/// the corners of `corners` it crosses. Corner numbers are the angles plus 45° in quarter turns
/// rounded down, each corner taken modulo 4, so whole turns added to both ends change nothing and
/// a negative start draws what the same angle plus 360° draws. Angles that are not finite, or an
/// end before the start, give empty arrays.
[[nodiscard]] RadialArrays Radial(float start, float end, std::span<const eng::Vector3, 4> corners);

/// How a fill grows: from an edge, or round the centre.
enum class Sweep : int32_t { Horizontal, Vertical, Radial };

/// The arrays a fill draws, viewing the scratch arrays it was given (all empty for no fill).
struct FillArrays {
    std::span<eng::Vector3> vertices;
    std::span<eng::Vector2> uv;
    std::span<const int32_t> triangles;
};

/// `amount` of the unit square: nothing at or below `kEmptyAmount`, the whole square (`Full` of
/// `kCorners`) from 1 on, else by `sweep`. A linear fill grows from the left or bottom edge
/// (`invert`: the right or top); a radial one counter-clockwise from `startAngle` degrees
/// (`invert`: ending a whole turn past it). Four-vertex fills are written into `pos4` and `uv4`
/// with `kQuadTriangles`; a radial fill's arrays are made anew into `radial`.
[[nodiscard]] FillArrays Fill(Sweep sweep, float amount, bool invert, float startAngle, std::span<eng::Vector3, 4> pos4,
                              std::span<eng::Vector2, 4> uv4, RadialArrays& radial);

/// The same for a filled mesh's own method enum (its `Horizontal`, `Vertical`, and the radial
/// ones, which all sweep the whole turn).
template <class Method>
[[nodiscard]] FillArrays Fill(Method method, float amount, bool invert, float startAngle,
                              std::span<eng::Vector3, 4> pos4, std::span<eng::Vector2, 4> uv4, RadialArrays& radial) {
    const Sweep sweep = method == Method::Horizontal ? Sweep::Horizontal
                        : method == Method::Vertical ? Sweep::Vertical
                                                     : Sweep::Radial;
    return Fill(sweep, amount, invert, startAngle, pos4, uv4, radial);
}

}  // namespace wendle::FillGeometry
