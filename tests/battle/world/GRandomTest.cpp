// The seeded battle generator against values worked out by hand from xorshift32 (13, 17, 5) and
// the high word of state x bound.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Takes n draws in a row with the same bound. The key -1 stands for the global stream, so draws
// without a key are counted by GlobalCallCounter.
std::vector<int> Draws(int n, int max, int key = -1) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(GRandom::NextInt(max, key));
    }
    return out;
}

// A draw steps the state and then scales it to the bound. For seed 1 the state becomes 270369, and
// 270369 x 100 is below 2^32, so the draw is 0. The next state is 67634689, which times 100 is
// about 1.57 x 2^32, so the draw is 1.
TEST(GRandomTest, TheGlobalStreamGivesTheWorkedSequences) {
    eng::test::EngineHarness h;
    EXPECT_EQ(GRandom::Step(1), 270369u);  // 1 -> 8193 -> 8193 -> 8193 ^ 262176
    const struct {
        uint32_t seed;
        std::vector<int> draws;
    } cases[] = {
        {1, {0, 1, 61, 7, 55, 17, 14, 10}},
        {12345, {77, 39, 65, 45, 16, 76}},
        {0, {0, 0, 0, 0}},  // state 0 never leaves 0
    };
    for (const auto& c : cases) {
        GRandom::SetSeed(c.seed);
        EXPECT_EQ(Draws(static_cast<int>(c.draws.size()), 100), c.draws) << "seed " << c.seed;
        // SetSeed also sets the counter back to 0; otherwise the second row would count the draws
        // of the first.
        EXPECT_EQ(GRandom::GlobalCallCounter(), static_cast<int>(c.draws.size()));
        EXPECT_EQ(GRandom::Seed(), c.seed);
    }
}

TEST(GRandomTest, APrivateStreamStartsWhereTheGlobalOneDidWhateverDrawsCameBetween) {
    eng::test::EngineHarness h;
    GRandom::SetSeed(1);
    EXPECT_EQ(GRandom::NextInt(100, 5), 0);
    EXPECT_EQ(Draws(3, 100), (std::vector<int>{0, 1, 61}));
    // The stream of key 5 goes on with its own second value, 1, although three global draws came
    // between. With a shared state it would be further along.
    EXPECT_EQ(GRandom::NextInt(100, 5), 1);
    EXPECT_EQ(GRandom::NextInt(100, 9), 0) << "another key starts afresh";
    // Here the key comes first and the bound second, the reverse of NextInt. The call continues
    // the same private stream and gives its third value, 61.
    EXPECT_EQ(GRandom::GetSingleRandomInt(5, 100), 61);
    EXPECT_EQ(GRandom::GlobalCallCounter(), 3) << "private draws are not counted";
}

TEST(GRandomTest, ABoundOfZeroGivesZeroAndStillSteps) {
    eng::test::EngineHarness h;
    GRandom::SetSeed(1);
    EXPECT_EQ(GRandom::NextInt(0), 0);
    // The draw with bound 0 used up the first state. If it had not stepped, this one would be 0,
    // the first value for seed 1.
    EXPECT_EQ(GRandom::NextInt(100), 1);
}

// The bound is turned into thousandths, an integer is drawn below it, and the result is divided by
// 1000: a draw of 123 gives 0.123. In double precision 0.2f x 1000 lies just above 200 and would
// round up to 201.
TEST(GRandomTest, NextFloatRoundsTheBoundUpInSinglePrecision) {
    eng::test::EngineHarness h;
    GRandom::SetSeed(1);
    // 0.2f x 1000 is 200 in single precision; the worked draws with bound 200 are 0, 3, 123, 14.
    const float expected[] = {0.0f, 0.003f, 0.123f, 0.014f};
    for (float e : expected) {
        EXPECT_FLOAT_EQ(GRandom::NextFloat(0.2f), e);
    }
    // The same seed is drawn again as integers with bound 200, which shows where the thousandths
    // above come from.
    GRandom::SetSeed(1);
    const int bound200[] = {0, 3, 123, 14};
    for (int e : bound200) {
        EXPECT_EQ(GRandom::NextInt(200), e);
    }
    // The upper end is excluded: the largest draw is 199, which gives 0.199.
    for (int i = 0; i < 2000; ++i) {
        const float f = GRandom::NextFloat(0.2f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 0.2f);
    }
}

TEST(GRandomTest, BoundsBeyondTheIntegersSaturateInsteadOfOverflowing) {
    eng::test::EngineHarness h;
    GRandom::SetSeed(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(GRandom::NextFloat(nan), 0.0f) << "a NaN bound is 0";
    EXPECT_FALSE(GRandom::Probability(nan));
    const float huge = GRandom::NextFloat(1e30f);  // bound saturated to the int32 range
    EXPECT_GE(huge, 0.0f);
    // The largest int32 value, 2147483647, divided by 1000 is the upper limit here.
    EXPECT_LE(huge, 2147483.647f);
    // A chance this large must stay at the top of the range. If it wrapped to a negative number,
    // no draw could be below it and the call would fail.
    EXPECT_TRUE(GRandom::Probability(1e30f));
}

TEST(GRandomTest, ProbabilityRoundsDownAndGlobalProbabilityRoundsUp) {
    eng::test::EngineHarness h;
    GRandom::SetSeed(1);
    // Seed 1 begins 0, 1, ...: a 0 % chance fails even on the draw 0, a 1 % chance wins it.
    EXPECT_FALSE(GRandom::Probability(0.005f));
    // The seed is set again so that the next draw is 0 once more. The chance of 0.5 % rounds up to
    // 1, and 0 is below 1; the following draw, 1, would not be.
    GRandom::SetSeed(1);
    EXPECT_TRUE(GRandom::GlobalProbability(3, 0, 0.005f));
    // The limits hold for any draw from 0 to 99: a chance of 0 has no draw below it, and a chance
    // of 100 has all of them.
    for (int seed = 1; seed < 200; ++seed) {
        GRandom::SetSeed(static_cast<uint32_t>(seed));
        EXPECT_FALSE(GRandom::Probability(0.005f));
        EXPECT_TRUE(GRandom::Probability(1.0f));
        EXPECT_FALSE(GRandom::Probability(0.0f));
    }
}

// The block is measured in fighting time, which is read from the world's logic handler, so this
// test needs a battle. The time counts down, and the seconds passed are the stored time minus the
// current one.
TEST(GRandomTest, ASuccessBlocksItsKeyForDiffSecondsOfFightingWithoutDrawing) {
    eng::test::EngineHarness h;
    auto info = std::make_shared<BattleCreateInfo>();
    info->randomSeed = 1;
    BattleWorld::Create(info);
    ASSERT_NE(BattleWorld::Instance(), nullptr);
    BattleLogicHandler& logic = *BattleWorld::Instance()->LogicHandler();
    // Seeding after Create puts the counter and the stored success times back to their start,
    // whatever building the world did to them.
    GRandom::SetSeed(1);

    logic.SetFightCD(200);
    // The key is rounded up, from 7.2 to 8. That is why the stored time is read under 8 and a
    // later call with 8 meets the same block.
    ASSERT_TRUE(GRandom::GlobalProbability(7.2f, 5, 1.0f));  // key 8
    EXPECT_FLOAT_EQ(GRandom::GetGlobalRandomTime(8), 200.0f);
    // 200 - 196 is 4 seconds, less than the 5 required, so even a certain chance is refused.
    logic.SetFightCD(196);
    EXPECT_FALSE(GRandom::GlobalProbability(7.2f, 5, 1.0f));
    EXPECT_EQ(GRandom::GlobalCallCounter(), 1) << "a blocked call does not draw";
    EXPECT_TRUE(GRandom::GlobalProbability(4, 5, 1.0f)) << "other keys are free";
    // 200 - 194 is 6 seconds, so the key is free again. The new success then stores 194 as its
    // time.
    logic.SetFightCD(194);
    EXPECT_TRUE(GRandom::GlobalProbability(8, 5, 1.0f));
    EXPECT_EQ(GRandom::GlobalCallCounter(), 3);
    EXPECT_FLOAT_EQ(GRandom::GetGlobalRandomTime(8), 194.0f);
    BattleWorld::Destroy();
}

// Each round mixes three kinds of draw: the global stream, seven private keys that come back again
// and again, and a new key each time. Fifty rounds give 150 numbers.
TEST(GRandomTest, TheSameSeedTwiceGivesTheSameNumbersOnEveryStreamAndForgetsTheTables) {
    eng::test::EngineHarness h;
    auto run = [] {
        GRandom::SetSeed(777);
        std::vector<int> all;
        for (int i = 0; i < 50; ++i) {
            all.push_back(GRandom::NextInt(1000));
            all.push_back(GRandom::NextInt(1000, i % 7));
            all.push_back(GRandom::NextInt(1000, 5000 + i));
        }
        return all;
    };
    const std::vector<int> first = run();
    // A success time is planted so that the next run, which sets the seed, can be seen to drop it.
    // A key without a stored time reads as 0.
    GRandom::SetGlobalRandomTime(3, 12.5f);
    EXPECT_EQ(run(), first);
    EXPECT_EQ(GRandom::GetGlobalRandomTime(3), 0.0f);
    GRandom::Dispse();
    EXPECT_EQ(GRandom::GetGlobalRandomTime(3), 0.0f);
    EXPECT_EQ(run(), first) << "tables are made again after Dispse";
}

TEST(GRandomTest, TheSeedLineNamesTheFrameAndTheSeed) {
    eng::test::EngineHarness h;
    std::vector<std::string> lines;
    GRandom::SetSeedLineSink([&](const std::string& line) { lines.push_back(line); });
    GRandom::SetSeed(42);
    // No battle exists, so the frame in the line is 0.
    EXPECT_EQ(lines, (std::vector<std::string>{"===SetRandomSeed:Frame:[0]/42"}));
}

}  // namespace
}  // namespace wendle::test
