// The legacy engine's geometry of its isometric plane, its segment tests, the mirrored-sprite frame map and its clock
// readings.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace wendle::legacy {

/// Static helpers of the legacy engine's coordinates. A screen point (x, y) and an iso point
/// (i, j) are related by i = y + x / 2, j = y - x / 2, and back by x = i - j, y = (i + j) / 2.
/// Every value is single precision, as the engine's entities hold them.
class CommonUtil {
public:
    CommonUtil() = delete;

    /// The squared distance of two screen points measured in iso space.
    [[nodiscard]] static float IsoDistanceSquared(float x1, float y1, float x2, float y2);
    [[nodiscard]] static float IsoDistanceSquared(eng::Vector2 p1, eng::Vector2 p2);
    /// An iso point as a screen point.
    [[nodiscard]] static eng::Vector2 Iso2Screen(eng::Vector2 iso);
    /// A screen point as an iso point, each coordinate truncated toward zero to a whole number.
    [[nodiscard]] static eng::Vector2 Screen2Iso(eng::Vector2 screen);
    /// The angle in degrees, in iso space, of the line from the second screen point to the first.
    [[nodiscard]] static float IsoAngle(float x1, float y1, float x2, float y2);
    /// The angle in degrees of the line from (x2, y2) to (x1, y1).
    [[nodiscard]] static float Angle(float x1, float y1, float x2, float y2);
    [[nodiscard]] static float Angle(eng::Vector2 p1, eng::Vector2 p2);
    /// The same angle in radians.
    [[nodiscard]] static float AngleRad(float x1, float y1, float x2, float y2);
    /// The angle brought into [0, 360) with two decimals (hundredths truncated). Not-a-number
    /// gives 0, and an angle whose hundredths leave the 32-bit range counts as the nearest end
    /// of that range.
    [[nodiscard]] static float NormalizeAngle(float angle);
    /// The squared distance of two points.
    [[nodiscard]] static float DistanceSquared(float x1, float y1, float x2, float y2);
    [[nodiscard]] static float DistanceSquared(eng::Vector2 p1, eng::Vector2 p2);
    /// True when a squared distance is within `range`.
    [[nodiscard]] static bool InRange(float distance, float range);
    /// True when two screen points are within `range` of each other in iso space.
    [[nodiscard]] static bool InIsoRange(eng::Vector2 p1, eng::Vector2 p2, float range);
    /// The point where segments AB and EF cross, or the null point when they are parallel or
    /// do not meet.
    [[nodiscard]] static eng::Vector2 LineIntersectLine(eng::Vector2 A, eng::Vector2 B, eng::Vector2 E, eng::Vector2 F);
    /// The points where segment p1p2 crosses the rectangle's edges, edge by edge from the corner
    /// (x, y) round by (x, y + height); a corner on the segment counts once per edge.
    [[nodiscard]] static std::vector<eng::Vector2> LineIntersectRect(eng::Vector2 p1, eng::Vector2 p2,
                                                                     const eng::Rect& rect);
    /// For sprites drawn for some directions only: direction index -> sprite row, a negative row
    /// -r standing for the mirror image of row r (-frameCount for row 0). Empty for a frame
    /// count outside 1..32.
    [[nodiscard]] static eng::OrderedMap<int32_t, int32_t> GetXFlipFrameIdxMap(int32_t frameCount);

    /// Whole seconds since 1970-01-01 00:00 UTC, by the engine's wall clock.
    [[nodiscard]] static int64_t TimeofDaySeconds();
    /// The local time in milliseconds counted from 1 January of year 1 (sic).
    [[nodiscard]] static int64_t MillSecondNow();
    /// `MillSecondNow` in whole seconds.
    [[nodiscard]] static int64_t SecondNow();
};

/// True when `p` stands for "no point": within a squared distance of 1e-10 of
/// `Constants::NULL_POINT`.
[[nodiscard]] bool IsNullPoint(eng::Vector2 p);

}  // namespace wendle::legacy
