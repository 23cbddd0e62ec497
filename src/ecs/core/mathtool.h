// The 2-D geometry of path finding, the movers and the battle: headings in whole degrees,
// distances, segment and rectangle cuts. Single precision throughout, trigonometry through the
// engine's reproducible functions, so every build computes the same bits.
#pragma once

#include <cstdint>
#include <utility>

#include "ecs/core/direction.h"
#include "ecs/core/VectorArray4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

namespace wendle {

/// Static geometry functions. Headings are whole degrees 0..359 from +x towards +y; a turn
/// offset lies in -179..180.
struct mathtool {
    static constexpr float PI_180_R2D = 57.29578f;     ///< degrees per radian
    static constexpr float PI_180_D2R = 0.017453292f;  ///< radians per degree

    /// The marker point that stands for no position.
    static constexpr eng::Vector2 InvalidPosition{1000, 1000};

    [[nodiscard]] static constexpr float square(float x) { return x * x; }
    /// The 2-D cross product vector1 x vector2.
    [[nodiscard]] static constexpr float det(eng::Vector2 vector1, eng::Vector2 vector2) {
        return vector1.x * vector2.y - vector1.y * vector2.x;
    }
    /// Which side of the line a-b the point c lies on (the sign), twice the triangle's area.
    [[nodiscard]] static constexpr float leftOf(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c) {
        return (b.y - a.y) * (a.x - c.x) - (b.x - a.x) * (a.y - c.y);
    }
    [[nodiscard]] static float distance(eng::Vector2 a, eng::Vector2 b);
    [[nodiscard]] static constexpr eng::Vector2 center(eng::Vector2 a, eng::Vector2 b) {
        return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    }
    /// |sx - ex| + |sy - ey| of grid cells.
    [[nodiscard]] static constexpr int32_t distanceManhattan(uint16_t sx, uint16_t sy, uint16_t ex, uint16_t ey) {
        const int32_t dx = int32_t{sx} - int32_t{ex};
        const int32_t dy = int32_t{sy} - int32_t{ey};
        return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
    }
    /// Always 0: this form measures nothing, and callers rely on that.
    [[nodiscard]] static constexpr int32_t distanceManhattan(eng::Vector2Int, int32_t) { return 0; }
    /// Equal to four decimals: the truncated x 10000 of each component match.
    [[nodiscard]] static bool equal(eng::Vector2 a, eng::Vector2 b);
    [[nodiscard]] static constexpr bool equal(eng::Vector3Int a, eng::Vector3Int b) { return a == b; }
    /// a / |a|, or (0, 0) when |a| is not above 0.00001.
    [[nodiscard]] static eng::Vector2 normalize(eng::Vector2 a);
    /// Heading from `from` to `to` in whole degrees 0..359 (truncated toward zero).
    [[nodiscard]] static int32_t angle(eng::Vector2 from, eng::Vector2 to);
    /// The turn from heading `from` to heading `to`, in -179..180 (its size with `abs`).
    [[nodiscard]] static constexpr int32_t angleOffset(int32_t from, int32_t to, bool abs = false) {
        int32_t d = to - from;
        if (d >= 181) {
            d -= 360;
        } else if (d <= -180) {
            d += 360;
        }
        return abs && d < 0 ? -d : d;
    }
    /// The turn from facing `rotate` to the heading from `from` to `to`, as the int form with
    /// d = rotate - angle(from, to).
    [[nodiscard]] static int32_t angleOffset(eng::Vector2 from, eng::Vector2 to, int32_t rotate, bool abs = false);
    /// `angle` brought into [0, 360) in hundredths of a degree.
    [[nodiscard]] static float angleNormalize(float angle);
    /// The quadratic curve through `center` at parameter t.
    [[nodiscard]] static eng::Vector2 bezierCurve(float t, eng::Vector2 start, eng::Vector2 center, eng::Vector2 end);
    /// Squared distance of `point` to the segment lineStart-lineEnd.
    [[nodiscard]] static float pointToLineSegmentDistanceSq(eng::Vector2 point, eng::Vector2 lineStart,
                                                            eng::Vector2 lineEnd);
    /// 0 inside `rect` (left and bottom edges inside, right and top outside), else the squared
    /// distance to its nearest edge.
    [[nodiscard]] static float distanceSqToRect(eng::Vector2 point, const eng::Rect& rect);
    /// Where the segments A-B and E-F cross: (true, P), or (false, (0, 0)) for parallel lines and
    /// for a crossing off either segment. An end point counts as on its segment.
    [[nodiscard]] static std::pair<bool, eng::Vector2> lineIntersectLine(eng::Vector2 A, eng::Vector2 B, eng::Vector2 E,
                                                                         eng::Vector2 F);
    /// The points where segment p1-p2 cuts the edges of `rect`, in edge order left, top, right,
    /// bottom; a segment through a corner hits both edges that meet there.
    [[nodiscard]] static VectorArray4 lineIntersectRect(eng::Vector2 p1, eng::Vector2 p2, const eng::Rect& rect);
    /// The side of `center` that `point` lies on, by the heading from `point` to `center`.
    [[nodiscard]] static direction GetDirection(eng::Vector2 center, eng::Vector2 point);
    /// Four bytes packed into an int, v1 lowest.
    [[nodiscard]] static constexpr int32_t bytesToInt(uint8_t v1, uint8_t v2, uint8_t v3, uint8_t v4) {
        return static_cast<int32_t>(uint32_t{v1} | uint32_t{v2} << 8 | uint32_t{v3} << 16 | uint32_t{v4} << 24);
    }
};

}  // namespace wendle
