// CurveLine: Hermite evaluation between frames, the ends, and conversion to and from engine curves.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/CurveLine.h"

namespace wendle {
namespace {

constexpr int64_t kOne = 1'000'000;

CurveFrame Frame(int64_t time, int64_t value, int64_t in = 0, int64_t out = 0) {
    CurveFrame f;
    f.Time = time;
    f.Value = value;
    f.InTangent = in;
    f.OutTangent = out;
    return f;
}

TEST(CurveLineTest, EvaluatesBetweenAndBeyondTheFrames) {
    CurveLine line;
    line.Frames = {Frame(0, 0), Frame(kOne, kOne)};
    struct Case {
        int64_t t, value;
    };
    const Case cases[] = {
        {500'000, 500'000}, {-5, 0}, {2'000'000, kOne}, {0, 0}, {kOne, kOne},
        {250'000, 156'250},  // 3 s² - 2 s³ at s = 0.25
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line.Evaluate(c.t), c.value) << c.t;
    }
    EXPECT_EQ(CurveLine().Evaluate(5), 0);  // no frames
}

TEST(CurveLineTest, TangentsAndTheFramePairAroundT) {
    CurveLine bump;
    bump.Frames = {Frame(0, 0, 0, kOne), Frame(kOne, 0, -kOne, 0)};
    EXPECT_EQ(bump.Evaluate(500'000), 250'000);  // (s - 2 s² + s³) m0 + (s³ - s²) m1 at s = 0.5

    CurveLine three;
    three.Frames = {Frame(0, 0), Frame(kOne, 10 * kOne), Frame(3 * kOne, 30 * kOne)};
    EXPECT_EQ(three.Evaluate(2 * kOne), 20 * kOne);  // midway between the second and third frames
    EXPECT_EQ(three.Evaluate(kOne), 10 * kOne);

    CurveLine repeated;
    repeated.Frames = {Frame(0, 0), Frame(kOne, 5), Frame(kOne, 9)};
    EXPECT_EQ(repeated.Evaluate(kOne), 5);  // the first frame at that time
    EXPECT_EQ(repeated.Evaluate(kOne + 1), 9);
}

TEST(CurveLineTest, ConvertsFromAndToEngineCurves) {
    eng::Keyframe k0(0.5F, 123.456F, -1.5F, 2.25F);
    k0.tangentMode = 3;
    const eng::AnimationCurve curve({k0, eng::Keyframe(1.0F, -2.0F)});

    CurveLine line;
    line.Frames = {Frame(1, 1), Frame(2, 2), Frame(3, 3)};  // a longer array is replaced
    line.CopyFromAnimationCurve(curve);
    ASSERT_EQ(line.Frames.size(), 2U);
    EXPECT_EQ(line.Frames[0].Time, 500'000);
    EXPECT_EQ(line.Frames[0].Value, 123'456'000);  // single-precision product
    EXPECT_EQ(line.Frames[0].InTangent, -1'500'000);
    EXPECT_EQ(line.Frames[0].OutTangent, 2'250'000);
    EXPECT_EQ(line.Frames[0].TargentMode, 3);
    EXPECT_EQ(line.Frames[1], Frame(kOne, -2 * kOne));

    const eng::AnimationCurve back = line.ToAnimationCurve();
    EXPECT_EQ(back.Keys(), curve.Keys());
    EXPECT_EQ(CurveLine().ToAnimationCurve().Length(), 0);

    line.CopyFromAnimationCurve(eng::AnimationCurve());
    EXPECT_TRUE(line.Frames.empty());
}

}  // namespace
}  // namespace wendle
