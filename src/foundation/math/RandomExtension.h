// The operations that turn any IRandom's raw draws into bounded integers, fractions, sorted
// samples and fixed-point positions. Each takes the source first, as the game's extension
// operations do; d below is one NextRandom draw.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/math/IRandom.h"
#include "foundation/math/Vector2d.h"

namespace wendle {

/// (d remainder 1,000,000) / 1,000,000 in single precision.
[[nodiscard]] float NextFloat(IRandom& r);
/// NextFloat(r) × max.
[[nodiscard]] float NextFloat(IRandom& r, float max);
/// (max - min) × NextFloat(r) + min.
[[nodiscard]] float NextFloat(IRandom& r, float min, float max);
/// (d remainder 10^12) / 10^12 in double precision.
[[nodiscard]] double NextDouble(IRandom& r);
/// NextDouble(r) × max.
[[nodiscard]] double NextDouble(IRandom& r, double max);
/// (max - min) × NextDouble(r) + min.
[[nodiscard]] double NextDouble(IRandom& r, double min, double max);
/// d remainder max; 0 without a draw when max is 0.
[[nodiscard]] int64_t NextLong(IRandom& r, int64_t max);
/// d remainder max in 64 bits, taken as 32; 0 without a draw when max is 0.
[[nodiscard]] int32_t NextInt(IRandom& r, int32_t max);
/// min + (d remainder (max - min)); max without a draw when max = min.
[[nodiscard]] int64_t NextLong(IRandom& r, int64_t min, int64_t max);
/// The same with the difference and the sum formed in 32 bits (wrapping).
[[nodiscard]] int32_t NextInt(IRandom& r, int32_t min, int32_t max);

/// `count` distinct values of [0, max) in ascending order, written to result[0 .. count);
/// needs count ≤ max. std::out_of_range when result holds fewer than count elements.
void NextArray(IRandom& r, int64_t max, int32_t count, std::span<int64_t> result);
/// The 32-bit form of NextArray.
void NextArray(IRandom& r, int32_t max, int32_t count, std::span<int32_t> result);
/// NextArray over a list that already holds count elements (it is written by position).
void NextList(IRandom& r, int64_t max, int32_t count, std::vector<int64_t>& result);
/// The 32-bit form of NextList.
void NextList(IRandom& r, int32_t max, int32_t count, std::vector<int32_t>& result);

/// A point spread evenly over the disc of radius `raidus` (sic); Zero without a draw for raidus < 1.
[[nodiscard]] Vector2d NextPosInRadius(IRandom& r, int64_t raidus);
/// A point in the ring between the radii (sic); equal radii skip the length draw.
[[nodiscard]] Vector2d NextPosInRadius(IRandom& r, int64_t minRaidus, int64_t maxRaidus);
/// A point on the outline of the rectangle at leftBottom: bottom edge left to right, right
/// edge upward, top edge right to left, left edge downward. Needs width + height > 0.
[[nodiscard]] Vector2d NextPosOnRectEdge(IRandom& r, const Vector2d& leftBottom, int64_t width, int64_t height);

}  // namespace wendle
