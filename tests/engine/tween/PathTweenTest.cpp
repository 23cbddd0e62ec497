// The Catmull-Rom sampling and the tween that carries a transform along it, with its per-step call.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST(CatmullRomSamplesTest, PassesThroughEveryPointWithTheGivenStepsPerSegment) {
    const std::vector<Vector3> arc = {{0, 0, 0}, {5, 3, 1}, {10, 0, 2}};
    struct Case {
        int samples;
        size_t count;
    };
    for (const Case c : {Case{10, 21}, Case{1, 3}, Case{0, 3}, Case{-4, 3}, Case{4, 9}}) {
        const std::vector<Vector3> s = CatmullRomSamples(arc, c.samples);
        ASSERT_EQ(s.size(), c.count) << c.samples;
        EXPECT_EQ(s.front(), arc[0]);
        EXPECT_EQ(s.back(), arc[2]);
        const int steps = c.samples < 1 ? 1 : c.samples;
        EXPECT_EQ(s[static_cast<size_t>(steps)], arc[1]) << "the middle point is a sample, exactly";
    }
    // A curve, not the polyline: halfway along the first segment it rises above the chord's
    // midpoint (1.5) towards the apex, and it never leaves the points' z range.
    const std::vector<Vector3> s = CatmullRomSamples(arc, 10);
    EXPECT_GT(s[5].y, 1.5f);
    for (const Vector3& p : s) {
        EXPECT_GE(p.z, -1e-5f);
        EXPECT_LE(p.z, 2 + 1e-5f);
    }
    // Straight points give a straight curve, evenly spaced.
    const std::vector<Vector3> line = CatmullRomSamples(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 10);
    for (size_t i = 0; i < line.size(); ++i) {
        ExpectNear(line[i], {static_cast<float>(i) * 0.1f, 0, 0}, 1e-5f, "straight");
    }
    EXPECT_EQ(CatmullRomSamples(std::vector<Vector3>{{3, 4, 5}}, 10).size(), 1u);
    EXPECT_TRUE(CatmullRomSamples({}, 10).empty());
}

class PathTweenTest : public ::testing::Test {
protected:
    test::EngineHarness h_;
};

TEST_F(PathTweenTest, CarriesTheTransformAlongTheCurveAndCallsEveryStep) {
    SceneObject* o = SceneObject::Create("shell");
    const std::vector<Vector3> arc = {{0, 0, 0}, {5, 3, 0}, {10, 0, 0}};
    o->transform().SetPosition(arc[0]);
    std::vector<Vector3> seen;
    bool done = false;
    auto& tw = DOPath(o->transform(), arc, 1.0f);
    tw.SetEase(Ease::Linear);
    tw.OnUpdate([&] { seen.push_back(o->transform().position()); });
    tw.OnComplete([&] { done = true; });
    EXPECT_EQ(tw.Samples().size(), 21u) << "10 samples per segment by default";
    // Asked before the run: a completed tween is gone with its frame.
    EXPECT_NEAR(tw.PointAt(0.5f).x, 5, 1e-4f) << "a symmetric arc is halfway at its apex";
    EXPECT_NEAR(tw.PointAt(0.5f).y, 3, 1e-4f);
    ASSERT_TRUE(h_.RunUntil([&] { return done; }, 200));
    ExpectNear(o->transform().position(), arc[2], 1e-5f, "ends at the last point");
    ASSERT_GE(seen.size(), 50u) << "one call per frame of the second";
    EXPECT_EQ(seen.back(), o->transform().position()) << "the call sees the moved position";
    // Even speed along the curve: the linear ease's steps are about equally long.
    float shortest = 1e9f;
    float longest = 0;
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        const float d = Vector3::Distance(seen[i - 1], seen[i]);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    EXPECT_LT(longest - shortest, 0.05f * longest);
}

TEST_F(PathTweenTest, EndsSilentlyOnceItsTransformIsDestroyed) {
    SceneObject* o = SceneObject::Create("shell");
    int steps = 0;
    bool done = false;
    DOPath(o->transform(), std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1.0f)
        .OnUpdate([&] { ++steps; })
        .OnComplete([&] { done = true; });
    h_.RunFrames(3);
    EXPECT_GT(steps, 0);
    DestroyImmediate(o);
    const int before = steps;
    h_.RunFor(2);
    EXPECT_EQ(steps, before);
    EXPECT_FALSE(done);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

}  // namespace
}  // namespace eng
