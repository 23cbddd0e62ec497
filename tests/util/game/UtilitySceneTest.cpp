// Safe destruction and activation of scene objects.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

class UtilitySceneTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    eng::Scene& scene = h.engine().Get<eng::Scene>();
};

TEST_F(UtilitySceneTest, TrySetActiveChangesOnlyALiveObjectWhoseFlagDiffers) {
    eng::SceneObject* dead = scene.CreateObject("dead");
    eng::DestroyImmediate(dead);
    struct Case {
        const char* what;
        bool startActive;
        bool state;
        bool result;
    };
    const Case cases[] = {
        {"active, set true", true, true, false},
        {"active, set false", true, false, true},
        {"inactive, set true", false, true, true},
        {"inactive, set false", false, false, false},
    };
    for (const Case& c : cases) {
        eng::SceneObject* o = scene.CreateObject(c.what);
        o->SetActive(c.startActive);
        EXPECT_EQ(Utility::TrySetActive(o, c.state), c.result) << c.what;
        EXPECT_EQ(o->activeSelf(), c.state) << c.what;
    }
    EXPECT_FALSE(Utility::TrySetActive(nullptr, true));
    EXPECT_FALSE(Utility::TrySetActive(dead, true));
}

TEST_F(UtilitySceneTest, SafeDestroyWaitsForTheEndOfTheFrame) {
    // Handles: the objects themselves are freed with the frame that buries them.
    eng::Ref<eng::SceneObject> o = scene.CreateObject("o");
    eng::Ref<eng::SceneObject> child = scene.CreateObject("child", o.get());
    eng::Ref<eng::SceneObject> holder = scene.CreateObject("holder");
    struct Part : eng::Component {};
    eng::Ref<Part> part = holder->AddComponent<Part>();
    Utility::SafeDestroy(o.get());
    Utility::SafeDestroy(part.get());
    Utility::SafeDestroy(static_cast<eng::SceneObject*>(nullptr));
    EXPECT_TRUE(o.IsAlive());
    EXPECT_TRUE(part.IsAlive());
    h.Frame();
    EXPECT_FALSE(o.IsAlive());
    EXPECT_FALSE(child.IsAlive());
    EXPECT_FALSE(part.IsAlive());
    EXPECT_TRUE(holder.IsAlive());
    eng::SceneObject* gone = scene.CreateObject("gone");
    eng::DestroyImmediate(gone);
    Utility::SafeDestroy(gone);  // already destroyed (not yet buried): nothing happens
    h.Frame();
}

}  // namespace
}  // namespace wendle
