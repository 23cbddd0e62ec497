// EngineRandom: per-engine seeding from the local wall clock and the shift of the engine's draws.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/RandomSource.h"
#include "foundation/math/EngineRandom.h"
#include "foundation/math/RandomExtension.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

TEST(EngineRandomTest, SeedIsTheLowBitsOfLocalTicks) {
    {
        eng::test::ScopedTimeZone tz("UTC");
        EXPECT_EQ(EngineRandom::SeedAt(0), 4'155'867'136U);  // 621,355,968,000,000,000 ticks
    }
    eng::test::ScopedTimeZone tz("JST-9");  // nine hours ahead of UTC
    EXPECT_EQ(EngineRandom::SeedAt(0), 1'738'352'640U);
    EXPECT_EQ(EngineRandom::SeedAt(1'700'000'000'000'000), 1'489'741'824U);
}

TEST(EngineRandomTest, DefaultSeedsEachEngineOnceFromItsClock) {
    eng::test::ScopedTimeZone tz("JST-9");
    eng::test::EngineHarness h;
    h.time().SetWallUtcMicros(1'700'000'000'000'000);
    EngineRandom& first = EngineRandom::Default();
    EXPECT_EQ(eng::RandomSource::Current().Seed(), 1'489'741'824U);

    const int64_t d1 = first.NextRandom();
    h.time().SetWallUtcMicros(1'800'000'000'000'000);
    EngineRandom& again = EngineRandom::Default();
    EXPECT_EQ(&again, &first);                                       // one shared instance
    EXPECT_EQ(eng::RandomSource::Current().Seed(), 1'489'741'824U);  // not seeded a second time
    const int64_t d2 = again.NextRandom();

    // The same two draws come from a source seeded the same way.
    eng::test::EngineHarness other;
    eng::RandomSource::Current().InitState(1'489'741'824U);
    EXPECT_EQ(EngineRandom().NextRandom(), d1);
    EXPECT_EQ(EngineRandom().NextRandom(), d2);
}

TEST(EngineRandomTest, ANewEngineIsSeededAfresh) {
    eng::test::ScopedTimeZone tz("UTC");
    eng::test::EngineHarness h;
    h.time().SetWallUtcMicros(0);
    (void)EngineRandom::Default();
    EXPECT_EQ(eng::RandomSource::Current().Seed(), 4'155'867'136U);
    h.Restart();
    h.time().SetWallUtcMicros(1'700'000'000'000'000);
    (void)EngineRandom::Default();
    EXPECT_EQ(eng::RandomSource::Current().Seed(), EngineRandom::SeedAt(1'700'000'000'000'000));
}

TEST(EngineRandomTest, DrawsAreShiftedIntoTheNonNegativeRange) {
    eng::test::EngineHarness h;
    eng::RandomSource::Current().Script({INT32_MIN, -1, 0, INT32_MAX - 1});
    EngineRandom& r = EngineRandom::Default();  // seeding does not drop the script
    EXPECT_EQ(r.NextRandom(), 0);
    EXPECT_EQ(r.NextRandom(), 2'147'483'647);
    EXPECT_EQ(r.NextRandom(), 2'147'483'648);
    EXPECT_EQ(r.NextRandom(), 4'294'967'294);
    // The language tables' tip choice: NextInt(Default, 500) remainder 47.
    eng::RandomSource::Current().Script({-2'147'483'648 + 1'234});
    EXPECT_EQ(NextInt(r, 500) % 47, 1'234 % 500 % 47);
}

TEST(EngineRandomTest, NeedsAnEngine) {
    EXPECT_THROW((void)EngineRandom::Default(), std::logic_error);
    EXPECT_THROW((void)EngineRandom().NextRandom(), std::logic_error);
}

}  // namespace
}  // namespace wendle
