// The sea-map manager: the map is created once from its template and built when first shown, entering and
// leaving move the hall between home and sea (never from the world map), the port reaches the same manager,
// and the camera's size rules.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "app/HallState.h"
#include "app/ports/SessionMgrPorts.h"
#include "battle/seamap/ISeaMapView.h"
#include "battle/seamap/SeaMapMgr.h"
#include "engine/app/Screen.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

/// What the views of a test did, in order.
std::vector<std::string>& Calls() {
    // One log for the whole process, because the engine creates the view from the template and the
    // test can't hand it a log of its own. It outlives each test, so the fixture clears it first.
    static std::vector<std::string> calls;
    return calls;
}

/// A view that records the manager's calls; it builds itself when it first becomes active.
class RecordingSeaView final : public eng::Component, public ISeaMapView {
public:
    // A refresh that arrives before the first OnEnable leaves a different entry, so a wrong order
    // shows up in the compared lists.
    void RefreshSeaMap() override { Calls().push_back(built_ ? "refresh" : "refresh before build"); }
    void SetEnAbleToMovingCamera(bool canMoving) override { Calls().push_back(canMoving ? "move on" : "move off"); }
    void OnEventShakeLand() override { Calls().push_back("shake"); }
    [[nodiscard]] eng::Vector2 AIPositionToScreenPosition() const override { return {12, 34}; }

protected:
    // Runs at each activation, but only the first one logs a build; later entries must add nothing
    // but a refresh.
    void OnEnable() override {
        if (!built_) {
            built_ = true;
            Calls().push_back("build");
        }
    }

private:
    bool built_ = false;
};

using Calls_ = std::vector<std::string>;

class SeaMapMgrTest : public ::testing::Test {
protected:
    // The template names its component by text, so the view type is registered and the package
    // added before any test starts a load.
    SeaMapMgrTest() {
        Calls().clear();
        eng::UiTypeTable::Instance().Register<RecordingSeaView>("RecordingSeaView");
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        // The asset's key is built from the manager's own LoadMapObject, so the test follows that
        // path if it changes.
        pkg->Add("sea", std::string(SeaMapMgr::LoadMapObject) + ".layout",
                 R"({"name":"SeaMapTemplate","components":[{"type":"RecordingSeaView"}]})");
        eng::AssetSystem::Get().AddPackage(std::move(pkg));
        eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage");
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        HallState::CreateInstance();
        mgr = SeaMapMgr::Instance();
    }
    ~SeaMapMgrTest() override {
        // Takes away the port that a test may have installed, so it does not carry over into the
        // next one.
        SeaMapMgrPort::Install(nullptr);
        HallState::DestroyInstance();
    }

    /// Creates the map as the hall does (hidden at once) and steps until the template is loaded.
    void InitHidden() {
        mgr->InitSeaMap();
        // Called before any frame runs, so the map is already hidden when the template arrives and
        // the view is not enabled.
        mgr->EnterSeaMap(false);
        ASSERT_TRUE(h.RunUntil([this] { return mgr->seaMapView() != nullptr; }, 20));
    }
    static EMainState Hall() { return HallState::Instance()->CurState; }
    // Counts the scene's root objects by name, which would reveal a second map that the manager
    // itself no longer points to.
    static size_t Roots() {
        size_t n = 0;
        const eng::Scene* scene = eng::Scene::Current();
        for (size_t i = 0; i < scene->RootCount(); ++i) {
            n += scene->GetRoot(i)->name() == "SeaMap" ? 1 : 0;
        }
        return n;
    }

    // Declared first, so it is built before the object manager and the constructor's body, and
    // destroyed after them.
    eng::test::EngineHarness h;
    CObjectManager objs;
    // A plain pointer to the singleton; it dangles once DestroyInstance has been called.
    SeaMapMgr* mgr = nullptr;
};

TEST_F(SeaMapMgrTest, TheMapIsCreatedOnceAndBuiltWhenFirstShown) {
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->seaMap(), nullptr);
    InitHidden();
    ASSERT_NE(mgr->seaMap(), nullptr);
    EXPECT_EQ(mgr->seaMap()->name(), "SeaMap");
    // Still true although the view exists: the flag is not cleared when the load ends.
    EXPECT_TRUE(mgr->isLoadingSeaMap);
    EXPECT_FALSE(mgr->seaMap()->ActiveSelf());
    EXPECT_EQ(Calls(), Calls_{}) << "a hidden view does not build";
    mgr->InitSeaMap();
    // Gives a second load, had one been started, frames in which to add its object before the
    // roots are counted.
    h.RunFrames(3);
    EXPECT_EQ(Roots(), 1u) << "a second creation makes nothing";

    mgr->EnterSeaMap(true);
    // Showing the object enables the view, which builds, and only then does the manager ask for
    // the refresh.
    EXPECT_EQ(Calls(), (Calls_{"build", "refresh"}));
    mgr->EnterSeaMap(false);
    mgr->EnterSeaMap(true);
    EXPECT_EQ(Calls(), (Calls_{"build", "refresh", "refresh"})) << "built once";
}

TEST_F(SeaMapMgrTest, EnteringAndLeavingMoveTheHallAndFireOnce) {
    InitHidden();
    // Set up after InitHidden, so the leave made there is not part of the counts.
    EventTap<CEvent::ChangeHallState> tap;
    mgr->EnterSeaMap(true);
    EXPECT_EQ(Hall(), EMainState::Sea);
    EXPECT_TRUE(mgr->UIBackToSeaMap);
    EXPECT_TRUE(mgr->seaMap()->ActiveSelf());
    EXPECT_EQ(tap.Count<CEvent::ChangeHallState>(), 1u);

    mgr->EnterSeaMap(false);
    EXPECT_EQ(Hall(), EMainState::Home);
    EXPECT_FALSE(mgr->seaMap()->ActiveSelf());
    EXPECT_TRUE(mgr->UIBackToSeaMap) << "leaving keeps the way back";
    // The count runs on from the entry: one event for entering and one for leaving.
    EXPECT_EQ(tap.Count<CEvent::ChangeHallState>(), 2u);
}

TEST_F(SeaMapMgrTest, NothingHappensOnTheWorldMapOrBeforeTheMapExists) {
    EventTap<CEvent::ChangeHallState> tap;
    mgr->EnterSeaMap(true);
    EXPECT_EQ(Hall(), EMainState::Home) << "no map yet";
    EXPECT_FALSE(mgr->UIBackToSeaMap);

    InitHidden();
    // Kept as a baseline, since the leave inside InitHidden may have fired events of its own; only
    // what follows matters.
    const size_t fired = tap.Count<CEvent::ChangeHallState>();
    // Set directly, without the manager, so that both directions are tried with the hall already
    // on the world map.
    HallState::Instance()->CurState = EMainState::SlgMap;
    for (bool enter : {true, false}) {
        mgr->EnterSeaMap(enter);
        EXPECT_EQ(Hall(), EMainState::SlgMap) << enter;
        EXPECT_FALSE(mgr->seaMap()->ActiveSelf()) << enter;
    }
    EXPECT_FALSE(mgr->UIBackToSeaMap);
    EXPECT_EQ(tap.Count<CEvent::ChangeHallState>(), fired);
    EXPECT_EQ(Calls(), Calls_{});
}

TEST_F(SeaMapMgrTest, AnEntryDuringTheLoadRefreshesOnceTheViewIsBuilt) {
    mgr->InitSeaMap();
    // The map object exists as soon as InitSeaMap returns, so the hall moves to the sea now; the
    // refresh has to wait for the view.
    mgr->EnterSeaMap(true);
    EXPECT_EQ(mgr->seaMapView(), nullptr) << "still loading";
    EXPECT_EQ(Hall(), EMainState::Sea);
    ASSERT_TRUE(h.RunUntil([this] { return mgr->seaMapView() != nullptr; }, 20));
    EXPECT_EQ(Calls(), (Calls_{"build", "refresh"}));
    // More frames, to catch a refresh that is repeated after the load.
    h.RunFrames(3);
    EXPECT_EQ(Calls(), (Calls_{"build", "refresh"})) << "once";
}

TEST_F(SeaMapMgrTest, AnEntryLeftBeforeTheLoadEndedRefreshesNothing) {
    mgr->InitSeaMap();
    mgr->EnterSeaMap(true);
    // Leaving hides the map again before the view is added, so the view is never enabled and the
    // refresh owed to the entry must be dropped.
    mgr->EnterSeaMap(false);
    ASSERT_TRUE(h.RunUntil([this] { return mgr->seaMapView() != nullptr; }, 20));
    EXPECT_EQ(Calls(), Calls_{});
}

TEST_F(SeaMapMgrTest, ThePortReachesTheManager) {
    SeaMapMgr::InstallPort();
    const std::shared_ptr<SeaMapMgrPort> port = SeaMapMgrPort::Current();
    // Without a view there is no position to give, so the port answers with an empty optional
    // instead of a default point.
    EXPECT_EQ(port->AIPositionToScreenPosition(), std::nullopt) << "no view yet";
    port->SetSeaMapCameraType(1);
    port->ShakeIsland();
    EXPECT_EQ(Calls(), Calls_{}) << "nothing to move or shake yet";

    port->InitSeaMap();
    port->EnterSeaMap(false);
    ASSERT_TRUE(h.RunUntil([this] { return mgr->seaMapView() != nullptr; }, 20));
    // Starts after the port's first leave, so the two events expected at the end are the entry and
    // the leave below.
    EventTap<CEvent::ChangeHallState> tap;
    port->EnterSeaMap(true);
    EXPECT_EQ(Hall(), EMainState::Sea);
    EXPECT_TRUE(port->UIBackToSeaMap());
    // The port writes through to the manager's field, which the next line reads directly.
    port->SetUIBackToSeaMap(false);
    EXPECT_FALSE(mgr->UIBackToSeaMap);
    // Type 1 lets the camera move and type 0 stops it, as "move on" and "move off" in the log
    // show.
    port->SetSeaMapCameraType(1);
    port->SetSeaMapCameraType(0);
    port->ShakeIsland();
    EXPECT_EQ(Calls(), (Calls_{"build", "refresh", "move on", "move off", "shake"}));
    EXPECT_EQ(port->AIPositionToScreenPosition(), (eng::Vector2{12, 34}));
    port->EnterSeaMap(false);
    EXPECT_EQ(Hall(), EMainState::Home);
    EXPECT_EQ(tap.Count<CEvent::ChangeHallState>(), 2u);
}

TEST_F(SeaMapMgrTest, TheManagerGoingDuringTheLoadLeavesNothingBehind) {
    mgr->InitSeaMap();
    // The load is still under way here. The frames that follow let its remaining steps run with
    // the manager gone, and they must neither use it nor bring it back; `mgr` is not touched
    // again.
    SeaMapMgr::DestroyInstance();
    h.RunFrames(5);
    EXPECT_FALSE(SeaMapMgr::HasInstance());
}

TEST_F(SeaMapMgrTest, TheCameraViewMustStayInsideTheMap) {
    // Fixes the aspect at 16:9, on which the half width and the edges below depend.
    eng::Screen::Get().width = 1920;
    eng::Screen::Get().height = 1080;
    eng::SceneObject* obj = eng::SceneObject::Create("SeaMapCamera");
    eng::Camera* cam = obj->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 4;
    // Half extents: the orthographic size is half the height, 4, and the half width is 4 * 1920 /
    // 1080, about 7.111.
    const eng::Vector2 half = SeaMapMgr::CameraSize(*cam);
    EXPECT_NEAR(half.x, 4 * 1920.0f / 1080.0f, 1e-5f);
    EXPECT_FLOAT_EQ(half.y, 4);

    struct Case {
        float x, y, size;
        bool legal;
    };
    // The view's centre may go as far as the map's half width less the view's half width: 15.36 -
    // 7.111 = 8.249.
    const float edgeX = 15.36f - 4 * 1920.0f / 1080.0f;  // 8.24889
    // The centre plus the half extent must stay strictly inside 15.36 across and 10.24 up. At x
    // 8.2 the right side is at 15.311 and fits; at 8.3 it is at 15.411 and does not. At y 6.2 the
    // top is at 10.2, at 6.25 it is at 10.25. Size 7 at the centre is 12.444 wide to each side,
    // which still fits.
    const Case cases[] = {
        {0, 0, 4, true},
        {0, 0, 7, true},
        {0, 0, 10.3f, false},   // taller than the map
        {8.2f, 0, 4, true},     // near the right edge
        {8.3f, 0, 4, false},    // past it
        {-8.3f, 0, 4, false},   // past the left one
        {0, 6.2f, 4, true},     // near the top
        {0, 6.25f, 4, false},   // past it
        {0, -6.25f, 4, false},  // past the bottom
        {edgeX + 0.001f, 0, 4, false},
        {0, 10.24f - 4.0f, 4, false},  // touching the edge is refused too
    };
    for (const Case& c : cases) {
        // Only the position is changed; the camera's own size stays 4, so sizes 7 and 10.3 are
        // judged from the argument, before the camera takes them on.
        obj->transform().SetPosition({c.x, c.y, -10});
        EXPECT_EQ(SeaMapMgr::CheckCameraSizeIsLegal(*cam, c.size), c.legal) << c.x << ", " << c.y << " @ " << c.size;
    }
}

}  // namespace
}  // namespace wendle::test
