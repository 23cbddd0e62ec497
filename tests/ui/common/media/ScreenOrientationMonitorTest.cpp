// The orientation monitor: made under "Boot" on first use, one call per change in the late frame
// that sees it, and listeners that remove themselves while it calls.
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"
#include "ui/common/media/ScreenOrientationMonitor.h"

namespace wendle {
namespace {

using eng::ScreenOrientation;

/// A listener that counts its calls and may take itself off the list when called.
struct Listener {
    int calls = 0;
    bool leaveWhenCalled = false;
    ScreenOrientationMonitor* monitor = nullptr;
    void OnChange() {
        ++calls;
        if (leaveWhenCalled) {
            monitor->OrientationChangeCallback.RemoveListener({this, &Listener::OnChange});
        }
    }
};

class ScreenOrientationMonitorTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
};

TEST_F(ScreenOrientationMonitorTest, FirstUseMakesItUnderBootWithTheCurrentOrientation) {
    eng::SceneObject* boot = eng::SceneObject::Create("Boot");
    eng::Screen::Get().orientation = ScreenOrientation::Portrait;
    EXPECT_FALSE(ScreenOrientationMonitor::HasInstance());
    ScreenOrientationMonitor* m = ScreenOrientationMonitor::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GameObject().name(), "ScreenOrientationMonitor");
    EXPECT_EQ(m->GameObject().parent(), boot);
    EXPECT_EQ(m->_curOrientation, ScreenOrientation::Portrait);
    EXPECT_EQ(ScreenOrientationMonitor::Instance(), m);
}

TEST_F(ScreenOrientationMonitorTest, EachChangeCallsEveryListenerOnceInTheFrameThatSeesIt) {
    ScreenOrientationMonitor* m = ScreenOrientationMonitor::Instance();
    ASSERT_NE(m, nullptr);
    Listener a, b;
    m->OrientationChangeCallback.AddListener({&a, &Listener::OnChange});
    m->OrientationChangeCallback.AddListener({&b, &Listener::OnChange});
    eng::Screen& screen = eng::Screen::Get();

    struct Step {
        ScreenOrientation set;  // the orientation before the frame
        int calls;              // each listener's calls so far after it
        const char* what;
    };
    for (const Step& s : std::vector<Step>{
             {ScreenOrientation::LandscapeLeft, 0, "no change"},
             {ScreenOrientation::LandscapeRight, 1, "turned over"},
             {ScreenOrientation::LandscapeRight, 1, "the next frame: no change"},
             {ScreenOrientation::Portrait, 2, "turned upright"},
             {ScreenOrientation::Portrait, 2, "still upright"},
         }) {
        screen.orientation = s.set;
        h.Frame();
        EXPECT_EQ(a.calls, s.calls) << s.what;
        EXPECT_EQ(b.calls, s.calls) << s.what;
    }
    // Turned and turned back between two frames: nothing to report.
    screen.orientation = ScreenOrientation::LandscapeLeft;
    screen.orientation = ScreenOrientation::Portrait;
    h.Frame();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(m->_curOrientation, ScreenOrientation::Portrait);
}

TEST_F(ScreenOrientationMonitorTest, AListenerMayRemoveItselfWhileCalled) {
    ScreenOrientationMonitor* m = ScreenOrientationMonitor::Instance();
    ASSERT_NE(m, nullptr);
    Listener leaving, staying;
    leaving.leaveWhenCalled = true;
    leaving.monitor = m;
    m->OrientationChangeCallback.AddListener({&leaving, &Listener::OnChange});
    m->OrientationChangeCallback.AddListener({&staying, &Listener::OnChange});
    for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft}) {
        eng::Screen::Get().orientation = o;
        h.Frame();
    }
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(staying.calls, 2) << "the listener after it is still called";
    EXPECT_EQ(m->OrientationChangeCallback.ListenerCount(), 1u);
}

}  // namespace
}  // namespace wendle
