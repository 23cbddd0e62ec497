// Loop objects: the hidden driver object, the forwarded engine calls, routines and disposal.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CCoroutineEngine.h"
#include "app/CLoopObject.h"
#include "app/CObjectManager.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Exercises the tie between a loop object and the driver object it owns in the scene. Looper
// appends the name of each forwarded engine call to its list, and the tests compare that list
// after frames, scene loads, a quit and a disposal. Most objects come from the fixture's manager,
// which holds a reference of its own until they are disposed; one is made directly to show what
// its destructor alone does. Routines are counted by a shared step counter, so a driver that is
// gone shows up as a counter that stands still.
class Looper final : public CLoopObject {
public:
    Looper() : CLoopObject(LoopName<Looper>()) {}

    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override { calls.push_back("LateUpdate"); }
    void OnLevelLoaded(const eng::Scene& scene, eng::LoadSceneMode mode, bool isReload) override {
        calls.push_back("Loaded " + scene.Name() + (mode == eng::LoadSceneMode::Additive ? " additive" : "") +
                        (isReload ? " reload" : ""));
    }
    void OnApplicationQuit() override { calls.push_back("Quit"); }

    std::vector<std::string> calls;
};

class CLoopObjectTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    CObjectManager mgr;
    eng::Scene& scene = h.GetEngine().Get<eng::Scene>();
};

TEST_F(CLoopObjectTest, TheDriverForwardsEveryFrameCallAndEachSceneLoadWithoutReload) {
    std::shared_ptr<Looper> looper = mgr.CreateSingleT<Looper>();
    h.Frame();
    EXPECT_EQ(looper->calls, (std::vector<std::string>{"Update", "LateUpdate"}));
    looper->calls.clear();
    // Frame calls were cleared above, so the list compared below holds just the two loads and the
    // quit. The additive load differs from the single one by its suffix alone.
    for (auto mode : {eng::LoadSceneMode::Single, eng::LoadSceneMode::Additive}) {
        scene.LoadScene("Home", mode);
    }
    h.GetEngine().Quit();
    EXPECT_EQ(looper->calls, (std::vector<std::string>{"Loaded Home", "Loaded Home additive", "Quit"}))
        << "isReload is always false";
}

TEST_F(CLoopObjectTest, TheDriverObjectIsNamedAfterTheClassAndSurvivesSceneLoads) {
    std::shared_ptr<CCoroutineEngine> engine = mgr.CreateSingleT<CCoroutineEngine>();
    std::shared_ptr<Looper> looper = mgr.CreateSingleT<Looper>();
    struct Case {
        const char* name;
        CLoopObject* owner;
    };
    for (const Case& c : {Case{"CCoroutineEngineLoop", engine.get()}, Case{"LooperLoop", looper.get()}}) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* driver = scene.Find(c.name);
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver, c.owner->GetGameObject());
        EXPECT_EQ(driver->parent(), nullptr);
        scene.LoadScene("World");
        EXPECT_EQ(scene.Find(c.name), driver) << "kept over a scene load";
        ASSERT_NE(c.owner->impl(), nullptr);
        // The cast matters because the interface may sit at another address inside the object than
        // the CLoopObject part, so the comparison is made on the interface pointer.
        EXPECT_EQ(c.owner->impl()->loop, static_cast<ILoopInterface*>(c.owner));
    }
}

TEST_F(CLoopObjectTest, RoutinesRunOnTheDriverAndEndWithItsDisposal) {
    std::shared_ptr<Looper> looper = mgr.CreateSingleT<Looper>();
    int steps = 0;
    // The routines reach the counter through this closure, so it has to outlive them. They are
    // stopped or disposed before the test body returns.
    auto body = [&]() -> eng::Routine {
        for (;;) {
            ++steps;
            co_await eng::NextFrame{};
        }
    };
    eng::RoutineHandle a = looper->StartCoroutine(body());
    eng::RoutineHandle b = looper->StartCoroutine(body());
    // A routine runs up to its first wait inside StartCoroutine, so two starts count 2 before any
    // frame has passed.
    EXPECT_EQ(steps, 2);
    h.Frame();
    EXPECT_EQ(steps, 4);
    looper->StopCoroutine(a);
    h.Frame();
    // One of the two routines is left after the stop, so this frame adds 1 to 4 instead of 2.
    EXPECT_EQ(steps, 5);
    looper->StopAllCoroutines();
    h.Frame();
    EXPECT_EQ(steps, 5);
    (void)b;

    // Starting again counts the sixth step at once. The frame after the disposal must leave it at
    // 6.
    looper->StartCoroutine(body());
    // A Ref turns false when its object is destroyed, which a raw pointer could not show.
    eng::Ref<eng::SceneObject> driver = looper->GetGameObject();
    looper->calls.clear();
    looper->Dispose();
    EXPECT_FALSE(driver) << "disposal destroys the driver object";
    EXPECT_EQ(looper->GetGameObject(), nullptr);
    EXPECT_EQ(looper->impl(), nullptr);
    h.Frame();
    EXPECT_EQ(steps, 6) << "its routines end with it";
    EXPECT_TRUE(looper->calls.empty()) << "no engine call reaches a disposed loop object";
    EXPECT_FALSE(looper->StartCoroutine(body())) << "no driver, no routine";
    EXPECT_EQ(mgr.GetSingleT<Looper>(), nullptr);
}

TEST_F(CLoopObjectTest, ALoopObjectThatGoesTakesItsDriverAlong) {
    eng::Ref<eng::SceneObject> driver;
    {
        std::shared_ptr<Looper> looper = mgr.CreateObjectT<Looper>("short");
        driver = looper->GetGameObject();
        ASSERT_TRUE(driver);
        looper->Dispose();
    }
    EXPECT_FALSE(driver);
    h.Frame();  // nothing is called on the freed object
    std::weak_ptr<Looper> gone;
    {
        // No manager shares this pointer, so the end of the scope drops the last reference and the
        // destructor has to remove the driver without a prior Dispose.
        auto looper = std::make_shared<Looper>();  // outside a manager
        gone = looper;
        driver = looper->GetGameObject();
    }
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(driver) << "the driver goes with the object";
    h.Frame();
}

}  // namespace
}  // namespace wendle::test
