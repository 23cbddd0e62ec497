// FastRandom: the xorshift64* step, seeding and reproducibility.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/FastRandom.h"

namespace wendle {
namespace {

TEST(FastRandomTest, StepAndSeeds) {
    EXPECT_EQ(FastRandom::RandomWithSeed(1), 5'180'492'295'206'395'165);
    // A zero state would repeat itself for ever, so InitSeed(0) below puts in the state of a fresh
    // generator instead.
    EXPECT_EQ(FastRandom::RandomWithSeed(0), 0);  // xorshift never leaves 0
    FastRandom r;
    EXPECT_EQ(r.CurrentSeed(), 0xFFFFFFFF00000000ULL);
    r.InitSeed(42);
    EXPECT_EQ(r.CurrentSeed(), 42U);
    r.InitSeed(0);
    EXPECT_EQ(r.CurrentSeed(), 0xFFFFFFFF00000000ULL);
}

TEST(FastRandomTest, EachDrawIsTheStatelessStepOfTheCurrentState) {
    FastRandom r;
    r.InitSeed(1);
    EXPECT_EQ(r.NextRandom(), 5'180'492'295'206'395'165);
    for (int i = 0; i < 1'000; ++i) {
        // The state must be read before the draw, because NextRandom advances it. Feeding the
        // saved state to RandomWithSeed then has to give the same value, which ties the member and
        // static forms together.
        const uint64_t before = r.CurrentSeed();
        const int64_t d = r.NextRandom();
        ASSERT_EQ(d, FastRandom::RandomWithSeed(before));
        ASSERT_GE(d, 0);  // the top bit is cleared
        ASSERT_NE(r.CurrentSeed(), before);
        ASSERT_NE(r.CurrentSeed(), 0U);
    }
}

TEST(FastRandomTest, SameSeedSameSequence) {
    FastRandom a;
    FastRandom b;
    FastRandom c;
    a.InitSeed(987'654'321);
    b.InitSeed(987'654'321);
    c.InitSeed(987'654'322);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const int64_t da = a.NextRandom();
        ASSERT_EQ(da, b.NextRandom());
        differences += da != c.NextRandom() ? 1 : 0;
    }
    // Seeds that differ by one must disagree at each of the 100 positions, not merely somewhere in
    // the sequence.
    EXPECT_EQ(differences, 100);
    // A fresh generator and one seeded with 0 run the same sequence.
    FastRandom fresh;
    FastRandom zero;
    zero.InitSeed(0);
    EXPECT_EQ(fresh.NextRandom(), zero.NextRandom());
}

}  // namespace
}  // namespace wendle
