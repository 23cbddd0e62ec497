// RandomSource: seeded sequences, uniform draws over a half-open range, scripts for tests, and
// its life as an engine service.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RandomSource.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Each call moves the source on, so two calls on one source return consecutive stretches; runs are
// comparable only from equal starting states.
std::vector<int32_t> Draws(RandomSource& source, int n, int32_t min, int32_t max) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(source.Range(min, max));
    }
    return out;
}

TEST(RandomSourceTest, EqualSeedsGiveEqualSequences) {
    test::EngineHarness a;
    RandomSource& first = a.GetEngine().Get<RandomSource>();
    test::EngineHarness b;
    // Fetched from its own engine, because two engines are alive here and each test source needs a
    // state of its own.
    RandomSource& second = b.GetEngine().Get<RandomSource>();
    first.InitState(7);
    second.InitState(7);
    EXPECT_EQ(first.Seed(), 7U);
    const std::vector<int32_t> run = Draws(first, 50, INT32_MIN, INT32_MAX);
    EXPECT_EQ(run, Draws(second, 50, INT32_MIN, INT32_MAX));
    second.InitState(8);
    EXPECT_NE(run, Draws(second, 50, INT32_MIN, INT32_MAX));
    first.InitState(7);  // a restart replays the sequence
    EXPECT_EQ(run, Draws(first, 50, INT32_MIN, INT32_MAX));
    first.InitState(0);  // seed 0 does not stick at zero
    const std::vector<int32_t> zero = Draws(first, 20, 0, 1'000'000);
    // A single 0 is a legal draw from this range, so the whole run is compared with twenty zeros.
    EXPECT_NE(zero, std::vector<int32_t>(20, 0));
}

TEST(RandomSourceTest, DrawsAreUniformOverTheHalfOpenRange) {
    test::EngineHarness h;
    RandomSource& source = RandomSource::Current();
    // The fixed seed makes the counts repeat on each run, so the tolerance below cannot fail by
    // chance now and then.
    source.InitState(12'345);
    std::array<int, 6> counts{};
    constexpr int kDraws = 60'000;
    for (int i = 0; i < kDraws; ++i) {
        const int32_t v = source.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        // Maps -3..2 to the indices 0..5; the two ASSERTs leave the test before a stray value
        // could index outside the array.
        ++counts[static_cast<size_t>(v + 3)];
    }
    for (int c : counts) {
        EXPECT_NEAR(c, kDraws / 6, 500);  // about five standard deviations
    }
    // The widest range never reaches its excluded end; a range of one value always gives it.
    for (int i = 0; i < 1'000; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int32_t, so signed arithmetic on
        // it would overflow.
        ASSERT_NE(source.Range(INT32_MIN, INT32_MAX), INT32_MAX);
        ASSERT_EQ(source.Range(41, 42), 41);
    }
}

TEST(RandomSourceTest, EmptyRangesGiveTheMinimumWithoutADraw) {
    test::EngineHarness h;
    RandomSource& source = RandomSource::Current();
    const uint64_t before = source.Draws();
    EXPECT_EQ(source.Range(5, 5), 5);
    EXPECT_EQ(source.Range(5, -5), 5);
    EXPECT_EQ(source.Draws(), before);
    (void)source.Range(0, 2);
    // Shows that the counter does move for a non-empty range, which gives the unchanged count
    // above its meaning.
    EXPECT_EQ(source.Draws(), before + 1);
}

TEST(RandomSourceTest, ScriptedDrawsComeFirstAndLeaveTheSequenceAlone) {
    test::EngineHarness a;
    RandomSource& scripted = RandomSource::Current();
    scripted.InitState(99);
    scripted.Script({4, 15, -1});
    EXPECT_EQ(scripted.ScriptedLeft(), 3U);
    EXPECT_EQ(scripted.Range(0, 10), 4);
    // 15 wraps to 5, and the -1 after it to 9, where a plain % would leave -1.
    EXPECT_EQ(scripted.Range(0, 10), 5);  // wrapped into the range
    EXPECT_EQ(scripted.Range(0, 10), 9);
    EXPECT_EQ(scripted.ScriptedLeft(), 0U);
    EXPECT_EQ(scripted.Draws(), 3U);

    test::EngineHarness b;
    RandomSource& plain = RandomSource::Current();
    plain.InitState(99);
    // Scripted draws count in Draws() but use up nothing of the seeded sequence, so both sources
    // start here at its first value.
    EXPECT_EQ(Draws(scripted, 20, 0, 1'000), Draws(plain, 20, 0, 1'000));
}

TEST(RandomSourceTest, IsSeededFromTheClockAndGoesWithTheEngine) {
    test::EngineHarness h;
    h.time().SetWallUtcMicros(0x1'2345'6789);
    RandomSource& source = RandomSource::Current();
    // The seed is the low 32 bits of the clock, and the clock was set after the harness was built
    // but before the source was first asked for.
    EXPECT_EQ(source.Seed(), 0x2345'6789U);
    // Only one of the three values is used, so the restart has leftovers to drop.
    source.Script({1, 2, 3});
    (void)source.Range(0, 10);
    h.Restart();
    h.time().SetWallUtcMicros(0x0'0000'0042);
    // Fetched anew, since the old reference belongs to the engine that ended.
    RandomSource& fresh = RandomSource::Current();
    EXPECT_EQ(fresh.Seed(), 0x42U);
    EXPECT_EQ(fresh.ScriptedLeft(), 0U);
    EXPECT_EQ(fresh.Draws(), 0U);
}

TEST(RandomSourceTest, NeedsAnEngine) { EXPECT_THROW((void)RandomSource::Current(), std::logic_error); }

}  // namespace
}  // namespace eng
