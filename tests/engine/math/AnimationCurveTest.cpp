// AnimationCurve: keys kept in time order, insertion and removal.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"

namespace eng {
namespace {

std::vector<float> Times(const AnimationCurve& c) {
    std::vector<float> t;
    for (const Keyframe& k : c.Keys()) {
        t.push_back(k.time);
    }
    return t;
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve c({Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10), Keyframe(1, 11)});
    EXPECT_EQ(Times(c), (std::vector<float>{0, 1, 1, 2}));
    EXPECT_EQ(c.Keys()[1].value, 10);  // equal times keep their order
    EXPECT_EQ(c.Keys()[2].value, 11);
    EXPECT_EQ(c.Length(), 4);

    const float nan = std::numeric_limits<float>::quiet_NaN();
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
    EXPECT_EQ(c.AddKey(Keyframe(2, 20)), 1);
    EXPECT_EQ(c.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(2, 99)), -1);
    EXPECT_EQ(Times(c), (std::vector<float>{0, 1, 2, 3}));
    EXPECT_EQ(c.Keys()[2].value, 20);

    EXPECT_TRUE(c.RemoveKey(0));
    EXPECT_FALSE(c.RemoveKey(3));
    EXPECT_FALSE(c.RemoveKey(-1));
    EXPECT_EQ(Times(c), (std::vector<float>{1, 2, 3}));
}

}  // namespace
}  // namespace eng
