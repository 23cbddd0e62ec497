// The press-to-hide component: any key, mouse button or finger on the screen hides its object.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"
#include "ui/common/media/ScreenPressHide.h"

namespace wendle {
namespace {

// Checks that ScreenPressHide deactivates its object while anything is pressed. Input is injected
// into the shared eng::Input and takes effect when the harness runs a frame, so each press or
// release is followed by a frame before the object's state is read. The last test makes the
// component from a layout by its type name.
class ScreenPressHideTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
};

TEST_F(ScreenPressHideTest, AnyPressHidesTheObjectInTheFrameThatSeesIt) {
    struct Case {
        // Lambdas without captures convert to plain function pointers, so each case can carry its
        // own press and release.
        void (*press)(eng::Input&);
        void (*release)(eng::Input&);
        const char* what;
    };
    for (const Case& c : std::vector<Case>{
             {[](eng::Input& in) {
                  in.InjectTouch(1, eng::TouchPhase::Began, {10, 10});
              },
              [](eng::Input& in) {
                  in.InjectTouch(1, eng::TouchPhase::Ended, {10, 10});
              },
              "a finger"},
             {[](eng::Input& in) { in.InjectMouseButton(0, true); },
              [](eng::Input& in) { in.InjectMouseButton(0, false); }, "a mouse button"},
             {[](eng::Input& in) { in.InjectKey(eng::KeyCode::Space, true); },
              [](eng::Input& in) { in.InjectKey(eng::KeyCode::Space, false); }, "a key"},
         }) {
        eng::SceneObject* tip = eng::SceneObject::Create("tip");
        tip->AddComponent<ScreenPressHide>();
        // A few idle frames first, to show that the component does not hide the object by itself.
        h.RunFrames(3);
        EXPECT_TRUE(tip->ActiveSelf()) << c.what << ": nothing pressed";
        c.press(eng::Input::Get());
        h.Frame();
        EXPECT_FALSE(tip->ActiveSelf()) << c.what;
        // Shown again while still held: hidden again in the next frame.
        tip->SetActive(true);
        // The component reacts to the held state as well as to the moment of pressing, so showing
        // the object is not enough while the press lasts.
        h.Frame();
        EXPECT_FALSE(tip->ActiveSelf()) << c.what << " still held";
        c.release(eng::Input::Get());
        // The release gets a frame of its own while the object is hidden; shown too early, the
        // object could be hidden by the old press.
        h.Frame();
        tip->SetActive(true);
        h.RunFrames(2);
        EXPECT_TRUE(tip->ActiveSelf()) << c.what << " released";
        // Each case makes its own object, and the press was released above, so nothing held
        // carries over into the next case.
        eng::Destroy(tip);
        h.Frame();
    }
}

TEST_F(ScreenPressHideTest, LayoutsKnowIt) {
    auto tree = eng::ParseLayout(R"({"name": "tip", "components": [{"type": "ScreenPressHide"}]})");
    ASSERT_TRUE(tree.ok()) << tree.error();
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, nullptr);
    ASSERT_TRUE(root);
    EXPECT_NE(root->GetComponent<ScreenPressHide>(), nullptr);
}

}  // namespace
}  // namespace wendle
