// After-camera hooks: one call per enabled camera in draw order, the frame's screen-line list (a line
// drawn after several cameras once), removal (also from inside a callback) and the lines in the UI snapshot.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/CameraRenderHooks.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSnapshot.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Gives each test its own engine and a short way to make cameras at a chosen depth. The tests
// register callbacks, run whole frames through the harness and then read what was called or
// listed. Subscriptions are locals of the test bodies, so they are released before the harness
// member is torn down.
class CameraRenderHooksTest : public ::testing::Test {
protected:
    Camera* MakeCamera(const std::string& name, float depth) {
        Camera* c = SceneObject::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
    test::EngineHarness h_;
};

TEST_F(CameraRenderHooksTest, EachEnabledCameraGetsTheCallbacksInDrawOrderAfterTheRenderers) {
    // Created in the opposite order to their depths, so creation order cannot pass for draw order:
    // -1 draws before 5. The disabled camera's depth of 0 would put it between the two.
    MakeCamera("front", 5);
    MakeCamera("back", -1);
    Camera* off = MakeCamera("off", 0);
    off->SetEnabled(false);
    std::vector<std::string> calls;
    CameraRenderHooks* hooks = CameraRenderHooks::Current();
    ASSERT_NE(hooks, nullptr);
    Subscription a = hooks->AddAfterCamera([&](Camera& c) { calls.push_back("a " + c.GameObject().name()); });
    Subscription b = hooks->AddAfterCamera([&](Camera& c) { calls.push_back("b " + c.GameObject().name()); });
    h_.Frame();
    // Cameras form the outer loop and callbacks the inner one, in the order they were added.
    EXPECT_EQ(calls, (std::vector<std::string>{"a back", "b back", "a front", "b front"}));
    calls.clear();
    a.Reset();
    h_.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"b back", "b front"})) << "a released handle calls no more";
}

TEST_F(CameraRenderHooksTest, LinesLiveForOneFrameAndTheSnapshotListsThem) {
    MakeCamera("cam", 0);
    CameraRenderHooks* hooks = CameraRenderHooks::Current();
    // Captured by reference, so the second frame can stop drawing while the callback stays
    // registered. The list then empties because a new frame began, not because the hook was
    // removed.
    bool draw = true;
    Subscription s = hooks->AddAfterCamera([&](Camera&) {
        if (draw) {
            CameraRenderHooks::Current()->Line({1, 2}, {3, 4}, Color{0, 1, 0, 1});
        }
    });
    h_.Frame();
    ASSERT_EQ(hooks->Lines().size(), 1u);
    const UiSnapshot snap = UiSnapshot::Capture();
    ASSERT_EQ(snap.lines.size(), 1u);
    EXPECT_EQ(snap.lines[0].from, (Vector2{1, 2}));
    EXPECT_EQ(snap.lines[0].to, (Vector2{3, 4}));
    EXPECT_EQ(snap.lines[0].color.g, 1.0f);
    // Only the start of the entry is matched, which leaves the rest of the number formatting open.
    EXPECT_NE(snap.ToJson().find("\"lines\":[{\"from\":[1"), std::string::npos) << snap.ToJson();
    draw = false;
    h_.Frame();
    EXPECT_TRUE(hooks->Lines().empty()) << "the draw list is the frame's own";
    EXPECT_TRUE(UiSnapshot::Capture().lines.empty());
    // With no lines the key is left out altogether rather than written with an empty array.
    EXPECT_EQ(UiSnapshot::Capture().ToJson().find("\"lines\""), std::string::npos);
}

// The list is the screen's: a line drawn after each of two cameras is on the screen once; another line, or the same
// ends in another colour, is a line of its own.
TEST_F(CameraRenderHooksTest, ALineDrawnAfterEachCameraIsListedOnce) {
    MakeCamera("scene", 0);
    MakeCamera("ui", 1);
    CameraRenderHooks* hooks = CameraRenderHooks::Current();
    // Runs once for each camera, lower depth first. "scene" adds the green line; "ui" repeats it
    // and adds a red one and a reversed one, so four calls leave three entries, kept in the order
    // they were first drawn.
    Subscription s = hooks->AddAfterCamera([&](Camera& c) {
        hooks->Line({1, 2}, {3, 4}, Color{0, 1, 0, 1});
        if (c.GameObject().name() == "ui") {
            hooks->Line({1, 2}, {3, 4}, Color{1, 0, 0, 1});
            hooks->Line({3, 4}, {1, 2}, Color{0, 1, 0, 1});
        }
    });
    h_.Frame();
    ASSERT_EQ(hooks->Lines().size(), 3u);
    EXPECT_EQ(hooks->Lines()[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(hooks->Lines()[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(hooks->Lines()[2].from, (Vector2{3, 4})) << "the other way round is another line";
    EXPECT_EQ(UiSnapshot::Capture().lines.size(), 3u);
}

TEST_F(CameraRenderHooksTest, ACallbackMayReleaseItselfOrAddAnotherDuringThePass) {
    MakeCamera("one", 0);
    MakeCamera("two", 1);
    CameraRenderHooks* hooks = CameraRenderHooks::Current();
    int selfCalls = 0;
    int laterCalls = 0;
    // Both handles are declared ahead of the callback because it captures them by reference and
    // assigns or resets them while it runs.
    Subscription later;
    Subscription self;
    self = hooks->AddAfterCamera([&](Camera&) {
        ++selfCalls;
        // The next line still reads this lambda's captures, so the hooks have to keep a released
        // callable alive until its call returns.
        self.Reset();
        later = hooks->AddAfterCamera([&](Camera&) { ++laterCalls; });
    });
    h_.Frame();
    EXPECT_EQ(selfCalls, 1) << "released in its first call, so not called for the second camera";
    EXPECT_EQ(laterCalls, 0) << "added during the pass: from the next one on";
    h_.Frame();
    EXPECT_EQ(selfCalls, 1);
    // Two calls in one frame, one for each camera; the first frame added none.
    EXPECT_EQ(laterCalls, 2);
}

// Callbacks run per camera, not per frame, so a frame with no camera makes no call even though a
// hook is registered.
TEST_F(CameraRenderHooksTest, WithoutACameraNothingIsCalled) {
    int calls = 0;
    Subscription s = CameraRenderHooks::Current()->AddAfterCamera([&](Camera&) { ++calls; });
    h_.Frame();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace eng
