// The random extension operations over a scripted source: bounds, draws taken, sorted samples
// and fixed-point positions.
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/FastRandom.h"
#include "foundation/math/RandomExtension.h"
#include "MathPrinters.h"

namespace wendle {
namespace {

constexpr int64_t kOne = FixedMath::One;

// Returns the scripted draws in order, then 0; counts the draws taken.
class ScriptedRandom final : public IRandom {
public:
    explicit ScriptedRandom(std::vector<int64_t> draws = {}) : draws_(draws.begin(), draws.end()) {}
    int64_t NextRandom() override {
        ++taken;
        if (draws_.empty()) {
            return 0;
        }
        const int64_t d = draws_.front();
        draws_.pop_front();
        return d;
    }
    int taken = 0;  // draws taken so far

private:
    std::deque<int64_t> draws_;
};

TEST(RandomExtensionTest, FractionsFromOneDraw) {
    ScriptedRandom r({1'250'000, 1'250'000, 1'250'000, 3'500'000'000'000, 3'500'000'000'000, 3'500'000'000'000});
    EXPECT_EQ(NextFloat(r), 0.25F);
    EXPECT_EQ(NextFloat(r, 8.0F), 2.0F);
    EXPECT_EQ(NextFloat(r, 2.0F, 10.0F), 4.0F);
    EXPECT_EQ(NextDouble(r), 0.5);
    EXPECT_EQ(NextDouble(r, 8.0), 4.0);
    EXPECT_EQ(NextDouble(r, 2.0, 10.0), 6.0);
    EXPECT_EQ(r.taken, 6);
}

TEST(RandomExtensionTest, BoundedIntegers) {
    struct Case {
        int64_t draw;
        int64_t min, max;  // min unused (0) for the one-bound forms
        bool twoBounds;
        int64_t out;
        int draws;
    };
    const Case longs[] = {
        {23, 0, 0, false, 0, 0},                              // max 0: no draw
        {23, 0, 7, false, 2, 1},   {23, 0, -7, false, 2, 1},  // the remainder keeps the draw's sign
        {99, 7, 7, true, 7, 0},                               // empty range: max, no draw
        {25, 10, 20, true, 15, 1}, {13, -5, 5, true, -2, 1},
    };
    for (const Case& c : longs) {
        ScriptedRandom r({c.draw});
        EXPECT_EQ(c.twoBounds ? NextLong(r, c.min, c.max) : NextLong(r, c.max), c.out) << c.draw << " " << c.max;
        EXPECT_EQ(r.taken, c.draws) << c.draw << " " << c.max;
    }
    ScriptedRandom r({5'000'000'003, 25, 7, 123});
    EXPECT_EQ(NextInt(r, 1'000'000'000), 3);  // the remainder is taken in 64 bits, before the narrowing
    EXPECT_EQ(NextInt(r, -10, 10), -5);
    EXPECT_EQ(NextInt(r, INT32_MIN, INT32_MAX), INT32_MIN);  // the 32-bit difference wraps to -1
    EXPECT_EQ(NextInt(r, 0), 0);
    EXPECT_EQ(NextInt(r, 4, 4), 4);
    EXPECT_EQ(r.taken, 3);
}

TEST(RandomExtensionTest, SortedSampleOfAllValuesIsTheRange) {
    const std::vector<std::vector<int64_t>> sources = {
        {0, 0, 0, 0, 0}, {4, 3, 2, 1, 0}, {1'000'000'007, 999, 5, 77, 3}, {INT64_MAX, INT64_MAX, INT64_MAX, 0, 1}};
    for (const auto& draws : sources) {
        ScriptedRandom r(draws);
        int64_t result[5] = {-1, -1, -1, -1, -1};
        NextArray(r, int64_t{5}, 5, result);
        EXPECT_EQ(std::vector<int64_t>(result, result + 5), (std::vector<int64_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(r.taken, 4);  // the first step's range is empty: no draw
        ScriptedRandom r32(draws);
        std::vector<int32_t> list(5, -1);
        NextList(r32, 5, 5, list);
        EXPECT_EQ(list, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    }
}

TEST(RandomExtensionTest, SortedSampleShiftsTheLargerValuesUp) {
    struct Case {
        std::vector<int64_t> draws;
        std::vector<int64_t> out;
    };
    const Case cases[] = {
        {{4, 4, 4}, {4, 5, 6}},
        {{9, 0, 3}, {0, 3, 4}},  // 9 % 7 = 2; then 0 goes first and 2 moves to 3; then 3 lands on 3 and 3 moves to 4
        {{6, 7, 8}, {6, 7, 8}},
    };
    for (const Case& c : cases) {
        ScriptedRandom r(c.draws);
        std::vector<int64_t> out(3);
        NextList(r, int64_t{10}, 3, out);
        EXPECT_EQ(out, c.out);
    }
    // Whatever the source, the sample is strictly ascending inside [0, max).
    FastRandom random;
    random.InitSeed(2024);
    for (int round = 0; round < 200; ++round) {
        std::vector<int32_t> out(7);
        NextArray(random, 20, 7, out);
        for (size_t i = 0; i < out.size(); ++i) {
            ASSERT_GE(out[i], 0);
            ASSERT_LT(out[i], 20);
            if (i > 0) {
                ASSERT_LT(out[i - 1], out[i]);
            }
        }
    }
}

TEST(RandomExtensionTest, SortedSampleRefusesTooSmallAResult) {
    ScriptedRandom r;
    std::vector<int64_t> two(2);
    EXPECT_THROW(NextList(r, int64_t{10}, 3, two), std::out_of_range);
    std::vector<int32_t> none;
    EXPECT_THROW(NextArray(r, 10, 1, none), std::out_of_range);
    EXPECT_EQ(r.taken, 0);
    NextArray(r, 10, 0, none);  // nothing asked, nothing written
}

TEST(RandomExtensionTest, PositionsInADiscAndARing) {
    ScriptedRandom none;
    EXPECT_EQ(NextPosInRadius(none, 0), Vector2d::Zero);
    EXPECT_EQ(NextPosInRadius(none, -5), Vector2d::Zero);
    EXPECT_EQ(none.taken, 0);

    ScriptedRandom r({0, kOne, FixedMath::PiOver2, 4 * kOne + 2'250'000});
    EXPECT_EQ(NextPosInRadius(r, 2 * kOne), Vector2d(kOne, 0));       // angle 0, root of 1
    EXPECT_EQ(NextPosInRadius(r, 2 * kOne), Vector2d(0, 1'500'006));  // sine 1,000,004 × 1.5
    EXPECT_EQ(r.taken, 4);

    ScriptedRandom ring({0, 1'250'000, 0});
    EXPECT_EQ(NextPosInRadius(ring, kOne, 2 * kOne), Vector2d(1'500'000, 0));     // root of 1 + 1.25
    EXPECT_EQ(NextPosInRadius(ring, 2 * kOne, 2 * kOne), Vector2d(2 * kOne, 0));  // equal radii: one draw
    EXPECT_EQ(ring.taken, 3);
}

TEST(RandomExtensionTest, PositionsOnARectangleOutline) {
    const Vector2d leftBottom(10, 20);
    const int64_t w = 3 * kOne;
    const int64_t h = kOne;
    struct Case {
        int64_t draw;
        Vector2d offset;
    };
    const Case cases[] = {
        {kOne, {kOne, 0}},                     // bottom edge, left to right
        {3'500'000, {w, 500'000}},             // right edge, upward
        {4'500'000, {2'500'000, h}},           // top edge, right to left
        {7'500'000, {0, 500'000}},             // left edge, downward
        {8 * kOne + 3'500'000, {w, 500'000}},  // the draw is reduced by the perimeter first
        {0, {0, 0}},
    };
    for (const Case& c : cases) {
        ScriptedRandom r({c.draw});
        EXPECT_EQ(NextPosOnRectEdge(r, leftBottom, w, h), leftBottom + c.offset) << c.draw;
    }
}

}  // namespace
}  // namespace wendle
