// The subtractive generator: known sequences, the extreme seed, equal seeds and seconds, and the bounded draws.
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "legacy/HVRandom.h"
#include "legacy/LegacyTestSupport.h"

namespace wendle::legacy::test {
namespace {

// The fixture adds nothing of its own; it brings LegacyTest's virtual clock, which decides the
// seed of a generator that is constructed without a call to Init.
class HVRandomTest : public LegacyTest {};

// The generator comes by reference, so drawing moves it on and a second call continues the
// sequence rather than repeating it.
std::vector<int32_t> Draws(HVRandom& r, int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.NextInt());
    }
    return out;
}

TEST_F(HVRandomTest, KnownSeedsGiveTheirSequences) {
    struct Case {
        int32_t seed;
        std::vector<int32_t> first;
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {1, {534011718, 237820880, 1002897798}},
    };
    for (const Case& c : cases) {
        HVRandom r;
        r.Init(c.seed);
        // Both indexes are read before the first draw, because the values describe the state that
        // Init leaves behind.
        EXPECT_EQ(r.m_nInext, 0);
        EXPECT_EQ(r.m_nInextp, 21);
        EXPECT_EQ(Draws(r, 3), c.first) << c.seed;
    }
}

TEST_F(HVRandomTest, EqualSeedsGiveEqualSequencesTheExtremeSeedIncluded) {
    // The magnitude of INT32_MIN, 2147483648, does not fit in an int32_t, so Init cannot simply
    // negate it; INT32_MIN + 1 is the lowest seed whose negation fits.
    for (int32_t seed : {INT32_MIN, INT32_MIN + 1, -1, 7, 161803398, INT32_MAX}) {
        HVRandom a;
        // The two are built by different constructors on purpose: after Init only the seed may
        // decide the sequence.
        HVRandom b("battle");
        a.Init(seed);
        b.Init(seed);
        const std::vector<int32_t> drawn = Draws(a, 200);
        EXPECT_EQ(drawn, Draws(b, 200)) << seed;
        for (int32_t v : drawn) {
            ASSERT_GE(v, 0) << seed;
            ASSERT_LT(v, HVRandom::MBIG) << seed;
        }
    }
    HVRandom plus;
    HVRandom minus;
    plus.Init(12345);
    minus.Init(-12345);
    EXPECT_EQ(Draws(plus, 10), Draws(minus, 10)) << "a seed and its negation seed alike";
}

TEST_F(HVRandomTest, GeneratorsMadeWithinOneSecondDrawAlike) {
    h.time().SetWallUtcMicros(kWallMicros);
    HVRandom first;
    h.time().SetWallUtcMicros(kWallMicros + 700'000);  // .950 of the same second
    HVRandom second("battle");
    // The clock stands at .250 of a second, so adding 750'000 microseconds lands exactly on the
    // start of the next one, while the 700'000 above stays inside it. The clock has to be set
    // before each construction, since that is when the seed is taken.
    h.time().SetWallUtcMicros(kWallMicros + 750'000);  // the next second
    HVRandom third;
    const std::vector<int32_t> drawn = Draws(first, 20);
    EXPECT_EQ(drawn, Draws(second, 20));
    EXPECT_NE(drawn, Draws(third, 20));
    HVRandom seeded;
    // The integer division drops the quarter second and gives 1700000000, which still fits in an
    // int32_t.
    seeded.Init(static_cast<int32_t>(kWallMicros / 1'000'000));
    EXPECT_EQ(drawn, Draws(seeded, 20)) << "the seed is the Unix second";
}

TEST_F(HVRandomTest, BoundedDrawsTakeTheirBoundsInEitherOrderAndSign) {
    // Lambdas without captures convert to plain function pointers, so a row can hold two ways of
    // asking for the same draw.
    struct Case {
        const char* what;
        int32_t (*a)(HVRandom&);
        int32_t (*b)(HVRandom&);
    } cases[] = {
        {"bounds in either order", [](HVRandom& r) { return r.NextInt(20, 10); },
         [](HVRandom& r) { return r.NextInt(10, 20); }},
        {"a negative maximum", [](HVRandom& r) { return r.NextInt(-10); }, [](HVRandom& r) { return r.NextInt(10); }},
        {"the widest bounds", [](HVRandom& r) { return r.NextInt(INT32_MAX, INT32_MIN); },
         [](HVRandom& r) { return r.NextInt(INT32_MIN, INT32_MAX); }},
    };
    for (const Case& c : cases) {
        HVRandom x;
        HVRandom y;
        x.Init(99);
        y.Init(99);
        for (int i = 0; i < 100; ++i) {
            // Both generators advance in lockstep from seed 99; if one form used up more of the
            // sequence than the other, a later draw would differ even where the first agreed.
            ASSERT_EQ(c.a(x), c.b(y)) << c.what << " draw " << i;
        }
    }
}

TEST_F(HVRandomTest, BoundedDrawsStayInTheirRanges) {
    HVRandom r;
    r.Init(5);
    for (int i = 0; i < 1000; ++i) {
        const int32_t ten = r.NextInt(10);
        ASSERT_TRUE(ten >= 0 && ten < 10) << ten;
        const int32_t span = r.NextInt(-5, 5);
        ASSERT_TRUE(span >= -5 && span < 5) << span;
        const int32_t wide = r.NextInt(INT32_MIN);
        ASSERT_GE(wide, 0) << "the magnitude of the smallest int bounds the draw";
        // The span here is 4294967295, wider than an int32_t. Only the upper bound is checked, as
        // no int32_t lies below INT32_MIN.
        const int32_t widest = r.NextInt(INT32_MIN, INT32_MAX);
        ASSERT_LT(widest, INT32_MAX);
        const double d = r.NextDouble();
        ASSERT_TRUE(d >= 0 && d < 1) << d;
        const double large = r.GetSampleForLargeRange();
        ASSERT_TRUE(large >= 0 && large < 1) << large;
    }
    EXPECT_EQ(r.NextInt(0), 0);
    EXPECT_EQ(r.NextInt(7, 7), 7) << "equal bounds give the bound";
    EXPECT_TRUE(r.GetProbability(0, 0)) << "0 >= a draw of an empty span";
    // Draws start at 0, so a chance of -1 cannot reach one, and a chance of 100 covers the whole
    // of 0 to 99. One call each is enough, because the outcome does not depend on the draw.
    EXPECT_FALSE(r.GetProbability(-1, 100));
    EXPECT_TRUE(r.GetProbability(100, 100));
}

}  // namespace
}  // namespace wendle::legacy::test
