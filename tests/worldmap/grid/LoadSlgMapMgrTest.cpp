// The world map's scene objects: the roots, the template loaded once per process, the binding at
// the end of the first load, and the switch between the home base and the map.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"
#include "worldmap/grid/LoadSlgMapMgr.h"

namespace wendle::test {
namespace {

class LoadSlgMapMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        // The flag is read during SetUp, so a derived fixture must clear it before it calls this.
        if (withTemplate) {
            pkg->Add("main", LoadSlgMapMgr::LoadMapObject, R"({"name":"MapTemplate"})");
        }
        // The load takes several frames, which lets a test enter the map while the template is
        // still on its way.
        pkg->SetLoadFrames(3);
        assets.AddPackage(std::move(pkg));
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        home = eng::SceneObject::Create("SceneObject");
        mgr = LoadSlgMapMgr::Instance();
    }
    size_t Maps() const { return mgr->Root() ? mgr->Root()->ChildCount() - 1 : 0; }  // beside "mapRoot"

    bool withTemplate = true;
    eng::test::EngineHarness h;
    // Members are built in the order they stand here, so the harness must come above the reference
    // taken from its engine.
    eng::AssetSystem& assets = h.GetEngine().Get<eng::AssetSystem>();
    CObjectManager objs;
    eng::SceneObject* home = nullptr;
    LoadSlgMapMgr* mgr = nullptr;
};

TEST_F(LoadSlgMapMgrTest, TheTemplateLoadsOnceAndTheFirstEntryBindsAtTheEndOfTheLoad) {
    mgr->EnterMap(true);
    EXPECT_FALSE(mgr->isEnterMap) << "nothing before the roots exist";

    mgr->InitMap();
    ASSERT_TRUE(mgr->Root());
    EXPECT_EQ(mgr->Root()->name(), "slgRoot");
    ASSERT_TRUE(mgr->MapRoot());
    EXPECT_EQ(mgr->Root()->FindChild("mapRoot"), mgr->MapRoot());
    EXPECT_TRUE(mgr->isLoadingMap);
    EXPECT_FALSE(mgr->isLoadedMap);

    // Entering does not wait for the template: the root is shown and the home base hidden at once,
    // while the binding is left to the end of the load.
    mgr->EnterMap(true);  // the template is still loading
    EXPECT_TRUE(mgr->isEnterMap);
    EXPECT_FALSE(home->ActiveSelf());
    EXPECT_TRUE(mgr->Root()->ActiveSelf());
    EXPECT_EQ(mgr->BoundMap(), nullptr);

    ASSERT_TRUE(h.RunUntil([&] { return mgr->isLoadedMap; }, 50));
    eng::SceneObject* map = mgr->Root()->FindChild("SlgMap");
    ASSERT_TRUE(map);
    EXPECT_EQ(mgr->BoundMap(), map) << "bound at the end of the load";

    mgr->InitMap();
    // The time run here gives a second load the chance to add a child, which Maps would count as
    // 2.
    h.RunFor(0.5);
    EXPECT_EQ(Maps(), 1u) << "a second call loads nothing";

    mgr->EnterMap(false);
    EXPECT_FALSE(mgr->isEnterMap);
    EXPECT_FALSE(mgr->Root()->ActiveSelf());
    EXPECT_TRUE(home->ActiveSelf());
    mgr->EnterMap(true);
    EXPECT_TRUE(mgr->Root()->ActiveSelf());
    EXPECT_FALSE(home->ActiveSelf());
    // Leaving and coming back keeps the same map object instead of binding a new one.
    EXPECT_EQ(mgr->BoundMap(), map);
}

class MissingMapTemplateTest : public LoadSlgMapMgrTest {
protected:
    void SetUp() override {
        withTemplate = false;
        LoadSlgMapMgrTest::SetUp();
    }
};

TEST_F(MissingMapTemplateTest, TheLoadStillEndsSoTheEntryDoesNotWaitForEver) {
    mgr->InitMap();
    mgr->EnterMap(true);
    // The loaded flag marks the end of the load, not its success: without the template it is set
    // too, while no map is added or bound and the root stays shown.
    ASSERT_TRUE(h.RunUntil([&] { return mgr->isLoadedMap; }, 50));
    EXPECT_EQ(Maps(), 0u);
    EXPECT_EQ(mgr->BoundMap(), nullptr);
    EXPECT_TRUE(mgr->Root()->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
