// The cloud transition and the waiting indicator.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UILoading.h"
#include "ui/framework/UIWaiting.h"
#include "util/time/GameTimer.h"

namespace wendle::test {
namespace {

constexpr double kStep = 0.02;  // frames of one fixed step each

class ScreensTest : public FrameworkTest {
protected:
    /// How far the first cloud is from its recorded position towards the origin (0..1).
    static float Closed(const UILoading& l) {
        const eng::Vector3 rec = l.cloudsOrginPos[0];
        const eng::Vector3 now = l.clouds[0]->transform().LocalPosition();
        // Compares distances from the origin in x and y only: a cloud recorded at (300, 400) and
        // now at (150, 200) gives 1 - 250/500 = 0.5. The recorded place must not be the origin
        // itself, or this divides by zero.
        return 1 - std::sqrt(now.x * now.x + now.y * now.y) / std::sqrt(rec.x * rec.x + rec.y * rec.y);
    }
};

// Steps the closing frame by frame and keeps each new position of the first cloud, so that both
// the number of moves and the frame of the callback can be checked.
TEST_F(ScreensTest, ClosingTheCloudsReachesTheOriginAtThe18thStepThenCallsTheAction) {
    int calledAt = -1;
    int frame = 0;
    // The callback reads the outer `frame`, which is why the loop below assigns that variable
    // instead of declaring its own.
    Global::coroutine()->Execute(UILoading::CloudsCLose([&] { calledAt = frame; }));
    std::vector<float> ts;
    int reachedAt = -1;
    for (frame = 1; frame <= 40 && calledAt < 0; ++frame) {
        h.Frame(kStep);
        UILoading* l = UILoading::instance();
        // Frames before the dialog has loaded and its clouds are active have no position to
        // measure.
        if (!l || !l->clouds[0] || !l->clouds[0]->ActiveSelf()) {
            continue;
        }
        const float t = Closed(*l);
        // A frame without a move adds nothing; the threshold is far below one step of about 0.057.
        if (ts.empty() || std::fabs(t - ts.back()) > 1e-4f) {
            ts.push_back(t);
            if (std::fabs(t - 1) < 1e-4f && reachedAt < 0) {
                reachedAt = frame;
            }
        }
    }
    ASSERT_GE(ts.size(), 2u);
    EXPECT_NEAR(ts[1], 0.02f / 0.35f, 1e-3f) << "the first step";
    // Seventeen steps give 0.34 / 0.35, about 0.971, and the eighteenth would pass 1, so it ends
    // exactly at the origin; with the starting place that makes 19 values.
    EXPECT_EQ(ts.size(), 19u) << "the recorded place, then 18 steps";
    EXPECT_FLOAT_EQ(ts.back(), 1);
    ASSERT_GT(reachedAt, 0);
    EXPECT_EQ(calledAt, reachedAt + 1) << "the action follows that step's wait";
    UILoading* l = UILoading::instance();
    EXPECT_TRUE(l->goCantInputMask->ActiveSelf());
    EXPECT_TRUE(l->IsShow());
}

TEST_F(ScreensTest, OpeningTheCloudsCallsTheActionBeforeAnyMoveAndHidesThemAtTheEnd) {
    // Starts as true, so the check below also fails if the action never runs.
    bool movedBeforeAction = true;
    bool done = false;
    UILoading* l = nullptr;
    Global::coroutine()->Execute(UILoading::CloudsCLose());
    // The predicate also stores the instance in `l`; the null test comes first because `Closed`
    // dereferences it.
    ASSERT_TRUE(h.RunUntil([&] { return (l = UILoading::instance()) && Closed(*l) > 0.999f; }, 100, kStep));
    // The closing still has a wait after its last move, so it gets two more frames to finish
    // before the opening starts.
    h.RunFrames(2, kStep);
    // The routine reaches its captures through this closure, so the closure is a named local that
    // outlives the run, not a temporary passed to `Execute`.
    auto open = [&]() -> eng::Routine {
        co_await UILoading::CloudsOpen([&] { movedBeforeAction = Closed(*l) < 0.999f; });
        done = true;
    };
    Global::coroutine()->Execute(open());
    ASSERT_TRUE(h.RunUntil([&] { return done; }, 100, kStep));
    EXPECT_FALSE(movedBeforeAction);
    EXPECT_NEAR(Closed(*l), 0, 1e-4f) << "back at the recorded places";
    for (const auto& c : l->clouds) {
        EXPECT_FALSE(c->ActiveSelf());
    }
    EXPECT_FALSE(l->goCantInputMask->ActiveSelf());
    EXPECT_TRUE(l->IsShow()) << "the dialog itself stays open";
}

TEST_F(ScreensTest, TwoWaitingCallsCloseTwoSecondsAfterTheFirstBecameVisible) {
    UIWaiting::Waiting("first", 2);
    ASSERT_TRUE(h.RunUntil([] { return UIWaiting::instance() && UIWaiting::instance()->IsShow(); }, 10));
    const float shownAt = GameTimer::time();
    h.RunFor(1.5);
    UIWaiting::Waiting("second", 2);
    EXPECT_EQ(UIWaiting::instance()->label->text(), "second");
    ASSERT_TRUE(h.RunUntil([] { return !UIWaiting::instance()->IsShow(); }, 300));
    // Time is only seen at frame ends, hence a tolerance of one and a half frames.
    EXPECT_NEAR(GameTimer::time() - shownAt, 2.0, 1.5 * eng::test::EngineHarness::kFrame);
    EXPECT_FALSE(UIWaiting::isShow());
}

TEST_F(ScreensTest, ClosingBeforeTheFirstLoadShowsTheIndicatorAtMostOneFrame) {
    UIWaiting::Waiting();
    UIWaiting::WaitingClose();
    int visibleFrames = 0;
    for (int i = 0; i < 10; ++i) {
        h.Frame();
        if (UIWaiting::instance() && UIWaiting::instance()->IsShow()) {
            ++visibleFrames;
        }
    }
    // Without a loaded dialog the count above would be 0 and prove nothing.
    ASSERT_TRUE(UIWaiting::instance()) << "the load finished";
    EXPECT_LE(visibleFrames, 1);
}

// The number does not appear in the text; the hint and the time limit are already in the context
// before the dialog has loaded.
TEST_F(ScreensTest, TheNumberedWaitingShowsTheFixedTextForTwoSeconds) {
    UIWaiting::Waiting(7);
    EXPECT_EQ(UIWaiting::ctx().hint, "测试，需要添加内容！");
    EXPECT_FLOAT_EQ(UIWaiting::ctx().maxWaitSec, 2);
    ASSERT_TRUE(h.RunUntil([] { return UIWaiting::instance() && UIWaiting::instance()->IsShow(); }, 10));
    EXPECT_EQ(UIWaiting::instance()->label->text(), "测试，需要添加内容！");
}

}  // namespace
}  // namespace wendle::test
