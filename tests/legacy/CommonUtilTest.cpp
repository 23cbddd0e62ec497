// The legacy engine's iso geometry: conversions, angles, distances, segment tests, the mirrored-sprite map and the
// clock readings.
#include <cmath>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "config/legacy/Common.gen.h"
#include "engine/core/Clock.h"
#include "legacy/CommonUtil.h"
#include "legacy/LegacyTestSupport.h"

namespace wendle::legacy::test {
namespace {

// Checks the static helpers of CommonUtil against tables of hand-worked values. The geometry cases
// pass points in and compare points, angles or squared distances, with the null point as the
// answer for "no crossing". Iso and screen coordinates are linked by screen = (x - y, (x + y) /
// 2), and the iso distances, angles and ranges build on that conversion. The clock cases instead
// depend on the wall clock that the fixture's harness sets and moves, so their steps must stay in
// order.
class CommonUtilTest : public LegacyTest {};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The angle is cut, not rounded, to hundredths and then wrapped: 90.126 gives 9012 hundredths,
// 90.12. Values too large are held to the 32-bit limits first: 2147483647 modulo 36000 is 11647,
// hence 116.47 for 1e30 and infinity alike, and the lower limit gives -11648 + 36000 = 24352,
// hence 243.52.
TEST_F(CommonUtilTest, NormalizeAngleKeepsTwoDecimalsInZeroTo360) {
    struct Case {
        float angle;
        float want;
    } cases[] = {
        {-45, 315},        {720.5f, 0.5f},    {359.999f, 359.99f}, {0, 0},    {360, 0},
        {-360, 0},         {90.126f, 90.12f}, {-0.004f, 0},        {kNaN, 0}, {1e30f, 116.47f},
        {-1e30f, 243.52f}, {kInf, 116.47f},   {-kInf, 243.52f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CommonUtil::NormalizeAngle(c.angle), c.want) << c.angle;
    }
}

// The ends of a segment belong to it, so stopping exactly on the crossing counts. Two segments on
// the same line share many points but have no single crossing, and get the null point like
// parallel ones.
TEST_F(CommonUtilTest, LineIntersectLineFindsTheCrossingOnBothSegments) {
    const eng::Vector2 none = Constants::NULL_POINT;
    struct Case {
        const char* what;
        eng::Vector2 a, b, e, f, want;
    } cases[] = {
        {"crossing diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}},
        {"ending on the crossing", {0, 0}, {1, 1}, {0, 2}, {2, 0}, {1, 1}},
        {"too short to reach it", {0, 0}, {0.5f, 0.5f}, {0, 2}, {2, 0}, none},
        {"parallel", {0, 0}, {2, 2}, {0, 1}, {2, 3}, none},
        {"the same line", {0, 0}, {2, 2}, {0, 0}, {2, 2}, none},
        {"crossing on an edge", {0, 0}, {4, 0}, {1, -1}, {1, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        const eng::Vector2 p = CommonUtil::LineIntersectLine(c.a, c.b, c.e, c.f);
        EXPECT_FLOAT_EQ(p.x, c.want.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.want.y) << c.what;
    }
}

TEST_F(CommonUtilTest, OnlyTheNullPointItselfIsNoPoint) {
    const eng::Vector2 none = Constants::NULL_POINT;
    EXPECT_TRUE(IsNullPoint(none));
    // The nearest other floats there lie 1/16 apart: far beyond the 1e-10 squared distance.
    EXPECT_FALSE(IsNullPoint({std::nextafter(none.x, 0.0f), none.y}));
    // One step of 1/16 gives a squared distance of 1/256, about 0.0039.
    EXPECT_FALSE(IsNullPoint({none.x, std::nextafter(none.y, 2e6f)}));
    EXPECT_FALSE(IsNullPoint({0, 0}));
    // Comparisons with NaN are false, so the check has to ask whether the point is close, not
    // whether it is far.
    EXPECT_FALSE(IsNullPoint({kNaN, kNaN})) << "a point that is not a number is not the null point";
}

// The order is part of the result: the edge at y = 2 comes before the one at y = 0, and x = 0
// before x = 4. The corner (0, 2) lies on two edges and is listed twice; callers that count
// crossings must allow for that.
TEST_F(CommonUtilTest, LineIntersectRectListsTheCrossingsEdgeByEdge) {
    const eng::Rect rect{0, 0, 4, 2};
    struct Case {
        const char* what;
        eng::Vector2 p1, p2;
        std::vector<eng::Vector2> want;
    } cases[] = {
        {"across both long sides", {1, -1}, {1, 3}, {{1, 2}, {1, 0}}},
        {"across both short sides", {-1, 1}, {5, 1}, {{0, 1}, {4, 1}}},
        {"through a corner, once per edge", {-1, 3}, {1, 1}, {{0, 2}, {0, 2}}},
        {"inside", {1, 1}, {2, 1}, {}},
        {"beside it", {5, 5}, {6, 6}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<eng::Vector2> got = CommonUtil::LineIntersectRect(c.p1, c.p2, rect);
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, c.want[i].x) << c.what << " " << i;
            EXPECT_FLOAT_EQ(got[i].y, c.want[i].y) << c.what << " " << i;
        }
    }
}

// A minus sign marks a mirrored row: directions 7 and 3 share row 4, and 6 and 4 share row 3.
// Direction 2 has -8, the negated count, because a negative zero could not be told from row 0.
TEST_F(CommonUtilTest, XFlipFrameMapMirrorsTheUndrawnDirections) {
    const auto map8 = CommonUtil::GetXFlipFrameIdxMap(8);
    // Copying into an ordered map makes the comparison independent of the order in which the
    // result is walked.
    const std::map<int32_t, int32_t> got(map8.begin(), map8.end());
    const std::map<int32_t, int32_t> want{{0, 0}, {1, 1}, {2, -8}, {3, -4}, {4, -3}, {5, 2}, {6, 3}, {7, 4}};
    EXPECT_EQ(got, want);

    for (int32_t count : {16, 32}) {
        const auto map = CommonUtil::GetXFlipFrameIdxMap(count);
        EXPECT_EQ(map.size(), static_cast<size_t>(count)) << "every direction has its row: " << count;
        for (const auto& [direction, row] : map) {
            EXPECT_TRUE(direction >= 0 && direction < count) << count << ": " << direction;
            // Rows 0 to count / 2 are the drawn ones, for 16 directions 9 rows; -count is the
            // lowest mirrored value.
            EXPECT_TRUE(row >= -count && row <= count / 2) << count << ": " << row;
        }
    }
    for (int32_t count : {0, 33, -8}) {
        EXPECT_TRUE(CommonUtil::GetXFlipFrameIdxMap(count).empty()) << count;
    }
}

TEST_F(CommonUtilTest, IsoConversionsRoundTripWholeIsoPoints) {
    for (const eng::Vector2 iso :
         {eng::Vector2{0, 0}, eng::Vector2{10, -4}, eng::Vector2{-7, 3}, eng::Vector2{640, 800}}) {
        const eng::Vector2 back = CommonUtil::Screen2Iso(CommonUtil::Iso2Screen(iso));
        // Exact equality holds because halves are exact in floating point: (10, -4) goes to screen
        // (14, 3) and back to 3 + 7 = 10 and 3 - 7 = -4.
        EXPECT_EQ(back, iso) << iso.x << "," << iso.y;
    }
    EXPECT_EQ(CommonUtil::Screen2Iso({3, 0}), (eng::Vector2{1, -1})) << "1.5 and -1.5 truncate toward zero";
    EXPECT_EQ(CommonUtil::Iso2Screen({3, 1}), (eng::Vector2{2, 2}));
}

TEST_F(CommonUtilTest, DistancesAnglesAndRanges) {
    EXPECT_FLOAT_EQ(CommonUtil::DistanceSquared(0, 0, 3, 4), 25);
    EXPECT_FLOAT_EQ(CommonUtil::DistanceSquared({1, 1}, {4, 5}), 25);
    // (2, 0) is iso (1, -1): its squared iso distance to the origin is 2.
    EXPECT_FLOAT_EQ(CommonUtil::IsoDistanceSquared(2, 0, 0, 0), 2);
    // Screen (0, 3) is iso (3, 3), so the squared distance is 9 + 9 = 18.
    EXPECT_FLOAT_EQ(CommonUtil::IsoDistanceSquared({0, 3}, {0, 0}), 18);
    // The angle is that of the first point as seen from the second, with y counted as positive.
    EXPECT_FLOAT_EQ(CommonUtil::Angle(0, 1, 0, 0), 90.0f);
    EXPECT_FLOAT_EQ(CommonUtil::Angle({-1, 0}, {0, 0}), 180.0f);
    EXPECT_FLOAT_EQ(CommonUtil::AngleRad(1, 1, 0, 0), 0.7853982f);
    EXPECT_FLOAT_EQ(CommonUtil::IsoAngle(0, 2, 0, 0), 45.0f) << "straight down the screen is the iso diagonal";
    // The first argument is already squared and the range is not: 25 is compared with 5 * 5, and
    // the limit itself is in range.
    EXPECT_TRUE(CommonUtil::InRange(25, 5));
    EXPECT_FALSE(CommonUtil::InRange(25.5f, 5));
    // The squared iso distance is 18; 4.25 squared is 18.0625 and reaches it, 4.2 squared is 17.64
    // and does not.
    EXPECT_TRUE(CommonUtil::InIsoRange({0, 3}, {0, 0}, 4.25f));
    EXPECT_FALSE(CommonUtil::InIsoRange({0, 3}, {0, 0}, 4.2f));
}

TEST_F(CommonUtilTest, ClockReadingsFollowTheEngineWallClockAndTheZone) {
    // 2023-11-14 22:13:20.250 UTC is 2023-11-15 06:13:20.250 eight hours east.
    constexpr int64_t kUnixMillis = kWallMicros / 1000;
    constexpr int64_t kEpochMillisFromYear1 = 62'135'596'800'000;
    constexpr int64_t kZoneMillis = 8 * 3600 * 1000;
    EXPECT_EQ(CommonUtil::TimeofDaySeconds(), 1'700'000'000);
    // This reading counts local time from the year 1, whereas TimeofDaySeconds counts UTC from
    // 1970; the two must not be mixed.
    EXPECT_EQ(CommonUtil::MillSecondNow(), kUnixMillis + kZoneMillis + kEpochMillisFromYear1);
    EXPECT_EQ(CommonUtil::SecondNow(), (kUnixMillis + kZoneMillis + kEpochMillisFromYear1) / 1000);
    // The clock stood at a quarter past the second, so 1.5 s more makes 1.75 and only one whole
    // second is added.
    h.Frame(1.5);
    EXPECT_EQ(CommonUtil::TimeofDaySeconds(), 1'700'000'001) << "the engine's clock moves with the frames";
    h.time().SetWallUtcMicros(-1'500'000);
    // -1.5 s is rounded down to -2; cutting toward zero would give -1.
    EXPECT_EQ(CommonUtil::TimeofDaySeconds(), -2) << "whole seconds count down before 1970";
}

}  // namespace
}  // namespace wendle::legacy::test
