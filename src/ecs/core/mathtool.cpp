// The geometry functions, in single precision with the engine's reproducible trigonometry.
#include "ecs/core/mathtool.h"

#include <cfloat>
#include <cmath>

#include "ecs/core/Bezier.h"
#include "engine/math/FloatMath.h"

namespace wendle {

namespace {

float LengthSq(eng::Vector2 v) { return v.x * v.x + v.y * v.y; }
float Dot(eng::Vector2 a, eng::Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

float mathtool::distance(eng::Vector2 a, eng::Vector2 b) {
    // sqrt is correctly rounded by IEEE 754, so it is the same on every build.
    return std::sqrt(square(a.x - b.x) + square(a.y - b.y));
}

bool mathtool::equal(eng::Vector2 a, eng::Vector2 b) {
    // Truncation makes fixed cells of 0.0001, not a tolerance around a value: 1.00001 and 1.00009
    // both give 10000 and match, while 0.99999 gives 9999 and does not match 1.00001. The cell at
    // zero is twice as wide, as both signs truncate to 0.
    return eng::TruncToInt(a.x * 10000.0f) == eng::TruncToInt(b.x * 10000.0f) &&
           eng::TruncToInt(a.y * 10000.0f) == eng::TruncToInt(b.y * 10000.0f);
}

eng::Vector2 mathtool::normalize(eng::Vector2 a) {
    const float len = std::sqrt(LengthSq(a));
    return len > 0.00001f ? a / len : eng::Vector2{};
}

int32_t mathtool::angle(eng::Vector2 from, eng::Vector2 to) {
    // The fraction is dropped before the negative half is folded up, so headings round toward +x
    // from both sides: 30.6 gives 30, and -30.6 gives -30, then 330.
    int32_t a = eng::TruncToInt(eng::Atan2(to.y - from.y, to.x - from.x) * PI_180_R2D);
    if (a > 180) {
        a -= 360;
    } else if (a <= -180) {
        // -180 and 180 are the same heading; this makes it 180, so the step below sees only
        // -179..-1 as negative.
        a += 360;
    }
    if (a < 0) {
        a += 360;
    }
    return a;
}

int32_t mathtool::angleOffset(eng::Vector2 from, eng::Vector2 to, int32_t rotate, bool abs) {
    // With a heading of 350 and rotate = 10, d is -340, which folds to a turn of 20.
    return angleOffset(angle(from, to), rotate, abs);
}

float mathtool::angleNormalize(float angle) {
    // Worked in whole hundredths so that the remainder is exact: -90.5 becomes -9050, then 26950,
    // and comes back as 269.5.
    int32_t a = eng::TruncToInt(angle * 100.0f) % 36000;  // the remainder takes the dividend's sign
    if (a < 0) {
        a += 36000;
    }
    return static_cast<float>(a) * 0.01f;
}

eng::Vector2 mathtool::bezierCurve(float t, eng::Vector2 start, eng::Vector2 center, eng::Vector2 end) {
    // The three weights add up to 1. The centre pulls the curve without lying on it in general: at
    // t = 0.5 the weights are 0.25, 0.5 and 0.25. t is not clamped.
    const float u = 1.0f - t;
    return start * (u * u) + center * (2.0f * t * u) + end * (t * t);
}

float mathtool::pointToLineSegmentDistanceSq(eng::Vector2 point, eng::Vector2 lineStart, eng::Vector2 lineEnd) {
    const eng::Vector2 line = lineEnd - lineStart;
    const float len = std::sqrt(LengthSq(line));
    // A segment too short to have a direction gets a zero unit vector; s is then 0 and the result
    // is the squared distance to lineStart.
    const eng::Vector2 unit = len <= 0.00001f ? eng::Vector2{} : line / len;
    float s = Dot(point - lineStart, unit);
    if (s < 0.0f) {
        s = 0.0f;
    } else if (s > len) {
        s = len;
    }
    return LengthSq(lineStart + unit * s - point);
}

float mathtool::distanceSqToRect(eng::Vector2 point, const eng::Rect& rect) {
    const float xMax = rect.x + rect.width;
    const float yMax = rect.y + rect.height;
    // A point on the right or top edge fails this test and gets its distance from the edge loop
    // below.
    if (rect.x <= point.x && point.x < xMax && rect.y <= point.y && point.y < yMax) {
        return 0.0f;
    }
    const eng::Vector2 c1{rect.x, rect.y}, c2{rect.x, yMax}, c3{xMax, yMax}, c4{xMax, rect.y};
    float best = pointToLineSegmentDistanceSq(point, c1, c2);
    for (const auto& [s, e] : {std::pair{c2, c3}, std::pair{c3, c4}, std::pair{c4, c1}}) {
        const float d = pointToLineSegmentDistanceSq(point, s, e);
        if (d < best) {
            best = d;
        }
    }
    return best;
}

std::pair<bool, eng::Vector2> mathtool::lineIntersectLine(eng::Vector2 A, eng::Vector2 B, eng::Vector2 E,
                                                          eng::Vector2 F) {
    // Both lines are taken as ax + by + c = 0, with e and f as their c terms, and solved by
    // determinants. For (0,0)-(2,2) and (0,2)-(2,0), den is -8, e is 0 and f is 4, which gives P =
    // (1, 1).
    const float den = (B.y - A.y) * (E.x - F.x) - (A.x - B.x) * (F.y - E.y);
    // Below the smallest positive float (a subnormal or zero): the lines are parallel.
    if (std::fabs(den) < FLT_TRUE_MIN) {
        return {false, {}};
    }
    const float e = A.y * B.x - A.x * B.y;
    const float f = E.y * F.x - E.x * F.y;
    const eng::Vector2 p{((A.x - B.x) * f - e * (E.x - F.x)) / den, (e * (F.y - E.y) - (B.y - A.y) * f) / den};
    // On both segments when no end lies farther from P than the segment is long (squared).
    const float l1 = LengthSq(B - A);
    const float l2 = LengthSq(F - E);
    if (l1 < LengthSq(A - p) || l1 < LengthSq(B - p) || l2 < LengthSq(E - p) || l2 < LengthSq(F - p)) {
        return {false, {}};
    }
    return {true, p};
}

VectorArray4 mathtool::lineIntersectRect(eng::Vector2 p1, eng::Vector2 p2, const eng::Rect& rect) {
    const eng::Vector2 c1{rect.x, rect.y};
    const eng::Vector2 c2{rect.x, rect.y + rect.height};
    const eng::Vector2 c3{rect.x + rect.width, rect.y + rect.height};
    const eng::Vector2 c4{rect.x + rect.width, rect.y};
    VectorArray4 hits;
    for (const auto& [s, e] : {std::pair{c1, c2}, std::pair{c2, c3}, std::pair{c3, c4}, std::pair{c4, c1}}) {
        const auto [hit, p] = lineIntersectLine(p1, p2, s, e);
        if (hit) {
            // Set leaves count at the index plus one, so writing at count appends. Four edges give
            // at most four hits, which fits the slots.
            hits.Set(hits.count, p);
        }
    }
    return hits;
}

direction mathtool::GetDirection(eng::Vector2 center, eng::Vector2 point) {
    // The heading runs from the point to the centre, so a point straight above (larger y) gives
    // about 270, which is top. The left sector spans 0 and is therefore returned at both ends of
    // the chain.
    const int32_t a = angle(point, center);
    if (a < 46) {
        return direction::left;
    }
    if (a < 136) {
        return direction::down;
    }
    if (a < 226) {
        return direction::right;
    }
    if (a < 316) {
        return direction::top;
    }
    return direction::left;
}

eng::Vector2 Bezier::calcCenter(eng::Vector2 start, eng::Vector2 end) {
    // The control point sits midway in x and above the higher end by a share of the distance: for
    // (0,0) and (4,3) it is (2, 3 + 5 * factor).
    const float high = start.y > end.y ? start.y : end.y;
    return {(start.x + end.x) * 0.5f, high + mathtool::distance(start, end) * factor};
}

std::pair<eng::Vector2, eng::Vector2> Bezier::calc2Center(eng::Vector2 start, eng::Vector2 end) {
    // The first point keeps the start's height, a third of the way across; the second is at the
    // end's x, two thirds of the way up. From (0,0) to (9,9) they are (3,0) and (9,6).
    return {{end.x + (start.x - end.x) / 3.0f * 2.0f, start.y}, {end.x, start.y + (end.y - start.y) / 3.0f * 2.0f}};
}

}  // namespace wendle
