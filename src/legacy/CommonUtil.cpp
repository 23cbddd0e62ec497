// CommonUtil: iso conversions, angles, distances, segment tests, the mirrored-sprite frame map and clock readings.
#include "legacy/CommonUtil.h"

#include <cmath>
#include <limits>

#include "config/legacy/Common.gen.h"
#include "engine/core/Engine.h"
#include "engine/math/FloatMath.h"
#include "util/time/DateTime.h"

namespace wendle::legacy {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;  // 180 / pi in single precision

}  // namespace

// The limit is a squared distance, so a point up to about 0.00001 away from the null point still
// counts as none.
bool IsNullPoint(eng::Vector2 p) { return CommonUtil::DistanceSquared(p, Constants::NULL_POINT) < 1e-10f; }

float CommonUtil::IsoDistanceSquared(float x1, float y1, float x2, float y2) {
    // u and v are the differences of the two iso coordinates, taken without the truncation of
    // Screen2Iso. Screen height weighs more than width: points 10 apart in x give 25 + 25 = 50,
    // points 10 apart in y give 100 + 100 = 200.
    const float u = (x1 / 2 + y1) - (x2 / 2 + y2);
    const float v = (y1 - x1 / 2) - (y2 - x2 / 2);
    return u * u + v * v;
}

float CommonUtil::IsoDistanceSquared(eng::Vector2 p1, eng::Vector2 p2) {
    return IsoDistanceSquared(p1.x, p1.y, p2.x, p2.y);
}

// Undoes Screen2Iso apart from its truncation: iso (3, 4) becomes screen (-1, 3.5), which leads
// back to (3, 4).
eng::Vector2 CommonUtil::Iso2Screen(eng::Vector2 iso) { return {iso.x - iso.y, (iso.x + iso.y) * 0.5f}; }

eng::Vector2 CommonUtil::Screen2Iso(eng::Vector2 screen) {
    // Truncation goes toward zero on both sides, so screen (3, 0) gives 1.5 and -1.5 and ends as
    // iso (1, -1).
    return {std::trunc(screen.y + screen.x * 0.5f), std::trunc(screen.y - screen.x * 0.5f)};
}

float CommonUtil::IsoAngle(float x1, float y1, float x2, float y2) {
    // Both points are cut to whole iso coordinates before the subtraction, so two points that fall
    // on the same iso point give atan2(0, 0), an angle of 0.
    const eng::Vector2 a = Screen2Iso({x1, y1});
    const eng::Vector2 b = Screen2Iso({x2, y2});
    return std::atan2(a.y - b.y, a.x - b.x) * kDegreesPerRadian;
}

float CommonUtil::Angle(float x1, float y1, float x2, float y2) {
    // The result lies between -180 and 180; callers that need 0 to 360 pass it through
    // NormalizeAngle.
    return std::atan2(y1 - y2, x1 - x2) * kDegreesPerRadian;
}

float CommonUtil::Angle(eng::Vector2 p1, eng::Vector2 p2) { return Angle(p1.x, p1.y, p2.x, p2.y); }

float CommonUtil::AngleRad(float x1, float y1, float x2, float y2) { return std::atan2(y1 - y2, x1 - x2); }

float CommonUtil::NormalizeAngle(float angle) {
    // The remainder keeps the sign of the angle, hence the correction below: -45 becomes -4500,
    // then 31500, and is returned as 315.
    int32_t n = eng::TruncToInt(angle * 100) % 36000;
    if (n < 0) {
        n += 36000;
    }
    return static_cast<float>(n) * 0.01f;
}

float CommonUtil::DistanceSquared(float x1, float y1, float x2, float y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

float CommonUtil::DistanceSquared(eng::Vector2 p1, eng::Vector2 p2) { return DistanceSquared(p1.x, p1.y, p2.x, p2.y); }

// `distance` must already be squared while `range` is not: 25 is within a range of 5, the limit
// included.
bool CommonUtil::InRange(float distance, float range) { return distance <= range * range; }

bool CommonUtil::InIsoRange(eng::Vector2 p1, eng::Vector2 p2, float range) {
    return InRange(IsoDistanceSquared(p1, p2), range);
}

eng::Vector2 CommonUtil::LineIntersectLine(eng::Vector2 A, eng::Vector2 B, eng::Vector2 E, eng::Vector2 F) {
    // The determinant of the two line equations. It is 0 for parallel lines, including two
    // segments on one line, and must be ruled out before the divisions below.
    const float d = (B.y - A.y) * (E.x - F.x) - (A.x - B.x) * (F.y - E.y);
    if (std::fabs(d) < std::numeric_limits<float>::denorm_min()) {
        return Constants::NULL_POINT;  // parallel
    }
    const float c1 = E.y * F.x - E.x * F.y;
    const float c2 = A.y * B.x - A.x * B.y;
    // Cramer's rule for the two endless lines. With A (0, 0), B (4, 4), E (0, 4) and F (4, 0), d
    // is -32, c1 is 16 and c2 is 0, which gives (2, 2).
    const eng::Vector2 p{((A.x - B.x) * c1 - c2 * (E.x - F.x)) / d, (c2 * (F.y - E.y) - (B.y - A.y) * c1) / d};
    const float ab = DistanceSquared(A, B);
    const float ef = DistanceSquared(E, F);
    // The point is on both lines, so it lies within a segment exactly when it is no farther from
    // either end than the segment is long. Squared lengths avoid the roots, and the ends
    // themselves count.
    if (DistanceSquared(p, A) <= ab && DistanceSquared(p, B) <= ab && DistanceSquared(p, E) <= ef &&
        DistanceSquared(p, F) <= ef) {
        return p;
    }
    return Constants::NULL_POINT;
}

std::vector<eng::Vector2> CommonUtil::LineIntersectRect(eng::Vector2 p1, eng::Vector2 p2, const eng::Rect& rect) {
    const eng::Vector2 corners[4] = {{rect.x, rect.y},
                                     {rect.x, rect.y + rect.height},
                                     {rect.x + rect.width, rect.y + rect.height},
                                     {rect.x + rect.width, rect.y}};
    std::vector<eng::Vector2> points;
    for (int i = 0; i < 4; ++i) {
        // The remainder closes the outline: the last edge runs from corner 3 back to corner 0. An
        // edge parallel to the segment adds no point of its own.
        const eng::Vector2 p = LineIntersectLine(p1, p2, corners[i], corners[(i + 1) % 4]);
        if (!IsNullPoint(p)) {
            points.push_back(p);
        }
    }
    return points;
}

eng::OrderedMap<int32_t, int32_t> CommonUtil::GetXFlipFrameIdxMap(int32_t frameCount) {
    eng::OrderedMap<int32_t, int32_t> result;
    // The sprite sheets hold at most 32 directions; other counts have no map (and would divide by 0).
    if (frameCount < 1 || frameCount > 32) {
        return result;
    }
    const float count = static_cast<float>(frameCount);
    const float w = 360.0f / count;
    const auto row = [&](float angle) { return static_cast<int32_t>(NormalizeAngle(angle) * count / 360.0f); };

    // Pairs the direction of a drawn row with the direction its mirror image serves. For 8 frames,
    // the angles 135, 180 and 225 give 6 -> 4, 7 -> 3 and 0 -> 2.
    eng::OrderedMap<int32_t, int32_t> mirror;
    for (int32_t i = 0; i < frameCount; ++i) {
        const float a = w * static_cast<float>(i);
        if (a > 90 && a < 270) {
            mirror[row(a - (a > 180 ? 540.0f : 180.0f) - 45)] = row(-45 - a);
        }
    }
    const int32_t step = 32 / frameCount;
    int32_t r = 0;
    // Walks the drawn directions downward and numbers them from 0. For 8 frames j runs from 7 to
    // 0, and the angles 315, 270, 90, 45 and 0 pass the test below, so directions 0, 1, 5, 6 and 7
    // get rows 0 to 4.
    for (int32_t j = 28 / step; j >= -4 / step + 1; --j) {
        const float c = w * static_cast<float>(j);
        if (c < 0 || (c >= 0 && c <= 90) || (c >= 270 && c < 360)) {
            const int32_t key = row(-45 - c);
            result[key] = r;
            if (const int32_t* m = mirror.Find(key)) {
                // Row 0 has no negative, so its mirror is written as -frameCount. For 8 frames
                // direction 2 gets -8, direction 4 gets -3 and direction 3 gets -4, which fills
                // all eight directions.
                result[*m] = r == 0 ? -frameCount : -r;
            }
            ++r;
        }
    }
    return result;
}

int64_t CommonUtil::TimeofDaySeconds() {
    const int64_t micros = eng::Time::WallUtcMicros();
    // Integer division rounds toward zero, so a time before 1970 with a fraction needs one second
    // less: -1 microsecond gives -1, not 0.
    return micros / 1'000'000 - (micros % 1'000'000 < 0 ? 1 : 0);
}

int64_t CommonUtil::MillSecondNow() { return DateTime::Now().Ticks() / 10'000; }

int64_t CommonUtil::SecondNow() { return MillSecondNow() / 1000; }

}  // namespace wendle::legacy
