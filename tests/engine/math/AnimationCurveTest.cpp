// AnimationCurve: keys kept in time order, insertion, removal and sampling.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"

namespace eng {
namespace {

// Builds small curves from literal keys and checks their order, the indices that inserting and
// removing report, and sampled values. Times reduces a curve to its key times, so one comparison
// covers both the order and the number of keys. Sampling goes through a table of curve, time and
// wanted value. NaN times appear in the ordering and the sampling tests, since a NaN compares
// false with every number and needs a place of its own.
std::vector<float> Times(const AnimationCurve& c) {
    std::vector<float> t;
    for (const Keyframe& k : c.Keys()) {
        t.push_back(k.time);
    }
    return t;
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    // The two keys at time 1 carry different values, so a sort that is not stable would show up as
    // 11 before 10.
    AnimationCurve c({Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10), Keyframe(1, 11)});
    EXPECT_EQ(Times(c), (std::vector<float>{0, 1, 1, 2}));
    EXPECT_EQ(c.Keys()[1].value, 10);  // equal times keep their order
    EXPECT_EQ(c.Keys()[2].value, 11);
    EXPECT_EQ(c.Length(), 4);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // SetKeys replaces the four earlier keys and sorts the new ones. The two NaN keys keep their
    // given order behind the timed ones, so value 4 ends up last.
    c.SetKeys({Keyframe(nan, 1), Keyframe(3, 2), Keyframe(-1, 3), Keyframe(nan, 4)});
    ASSERT_EQ(c.Length(), 4);
    EXPECT_EQ(c.Keys()[0].time, -1);
    EXPECT_EQ(c.Keys()[1].time, 3);
    EXPECT_TRUE(std::isnan(c.Keys()[2].time));  // keys without a time go last
    EXPECT_EQ(c.Keys()[3].value, 4);
}

TEST(AnimationCurveTest, AddKeyInsertsInPlaceAndRefusesATakenTime) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(Keyframe(1, 10)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(3, 30)), 1);
    // The answer is the index where the key landed: 2 goes between 1 and 3, so it gets index 1 and
    // the key at 3 moves to index 2.
    EXPECT_EQ(c.AddKey(Keyframe(2, 20)), 1);
    EXPECT_EQ(c.AddKey(Keyframe(0, 0)), 0);
    // A taken time gives -1 and leaves the curve as it was: the key at 2 still has value 20 below,
    // not 99.
    EXPECT_EQ(c.AddKey(Keyframe(2, 99)), -1);
    EXPECT_EQ(Times(c), (std::vector<float>{0, 1, 2, 3}));
    EXPECT_EQ(c.Keys()[2].value, 20);

    EXPECT_TRUE(c.RemoveKey(0));
    // Three keys remain after the first removal, so index 3 is one past the end and is refused, as
    // a negative index is.
    EXPECT_FALSE(c.RemoveKey(3));
    EXPECT_FALSE(c.RemoveKey(-1));
    EXPECT_EQ(Times(c), (std::vector<float>{1, 2, 3}));
}

TEST(AnimationCurveTest, EvaluateBlendsTheKeysAroundATimeAndHoldsTheEnds) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const AnimationCurve flat({Keyframe(0, 0), Keyframe(1, 1)});
    // The chord rises 4 over 2 seconds, a slope of 2, and the tangents match it. Tangents are per
    // second, so the blend has to scale them by the key distance: halfway this gives 0.125 * 4 +
    // 0.5 * 4 - 0.125 * 4 = 2.
    const AnimationCurve linear({Keyframe(0, 0, 2, 2), Keyframe(2, 4, 2, 2)});
    const AnimationCurve stepped({Keyframe(0, 1, 0, inf), Keyframe(1, 5)});
    const AnimationCurve three({Keyframe(0, 1), Keyframe(1, 3), Keyframe(2, -1), Keyframe(nan, 100)});
    const AnimationCurve single({Keyframe(4, 7)});
    const AnimationCurve none;
    struct Case {
        const AnimationCurve* curve;
        float time;
        float want;
        const char* what;
    };
    // With flat tangents the blend is 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    // Between the second and third key of the curve with three timed keys, the middle of 3 and -1
    // is 1.
    for (const Case& c : std::vector<Case>{
             {&flat, 0.5f, 0.5f, "flat tangents: the middle of the ease"},
             {&flat, 0.25f, 0.15625f, "flat tangents: the smooth start"},
             {&linear, 1.0f, 2.0f, "tangents along the chord over two seconds: a straight line"},
             {&linear, 0.5f, 1.0f, "the same line a quarter in"},
             {&flat, -3.0f, 0.0f, "before the first key: its value"},
             {&flat, 9.0f, 1.0f, "after the last key: its value"},
             {&flat, nan, 0.0f, "no time: the first key's value"},
             {&stepped, 0.5f, 1.0f, "an infinite tangent steps"},
             {&stepped, 1.0f, 5.0f, "and reaches the next key at its time"},
             {&three, 1.0f, 3.0f, "on a middle key: its value"},
             {&three, 1.5f, 1.0f, "between the second and the third key"},
             {&three, 5.0f, -1.0f, "a key without a time is ignored"},
             {&single, -1.0f, 7.0f, "one key: its value everywhere"},
             {&none, 0.5f, 0.0f, "no keys: 0"},
         }) {
        EXPECT_FLOAT_EQ(c.curve->Evaluate(c.time), c.want) << c.what;
    }
}

}  // namespace
}  // namespace eng
