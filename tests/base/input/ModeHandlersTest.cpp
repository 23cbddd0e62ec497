// The handlers of the maps that are only looked at (a visited base, a battle, the boss and the
// tutorial): on a real home-base map, taps select nothing, every drag pans, and the building
// and reply events of the full handler are not heard. The tutorial's confirm and cancel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "app/HallState.h"
#include "base/buildings/BuildingData.h"
#include "base/input/BattleMapHandler.h"
#include "base/input/BossMapHandler.h"
#include "base/input/GuideMapHandler.h"
#include "base/input/ObserverHandler.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/MapMarkers.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using Type = CEvent::MapMouseEvent::eType;
using State = MapHandleState;
// Model id and config id of every building added here.
constexpr int32_t kWall = 17;

// Lets the fixture set the handler that BaseMap keeps in a member outside its public interface.
// The map then shares ownership with the fixture.
class HandledMap final : public BaseMap {
public:
    void Own(std::shared_ptr<BaseMapHandler> handler) { _handler = std::move(handler); }
};

using Maker = std::function<std::shared_ptr<BaseMapHandler>(IMapCommon*)>;
// One handler under test: the name marks failures in the trace, and the function builds the
// handler for a given map.
struct Kind {
    const char* name;
    Maker make;
};

// Holds one map with one wall, on which the tests swap handlers through Use. The recording views
// and the event tap live through all swaps, so effects of an earlier handler stay visible to later
// checks.
class ModeHandlersTest : public ::testing::Test {
protected:
    ModeHandlersTest() {
        eng::SceneObject* root = eng::SceneObject::Create("SceneObject");
        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", root);
        arrows = eng::SceneObject::Create("SelectArrows", def)->AddComponent<SelectArrows>();
        // Shown beforehand, so that a handler has something to hide when it is created.
        arrows->SetVisible(true);
        map = std::make_shared<HandledMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        // An empty player record, so that the tutorial test can enter a building in it and watch
        // the cancel take it out.
        map->SetPlayer(std::make_shared<CJsonPlayer>());
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);  // lays out the map's bounds
        HallState::CreateInstance();
        wall = Add(1, 10, 10);
    }
    ~ModeHandlersTest() override {
        if (handler) {
            handler->UnInitialize();
        }
        HallState::DestroyInstance();
    }
    // The old handler is taken down before the new one is made; otherwise both could answer the
    // same event. The map still shares the old one until Own replaces it.
    void Use(const Maker& make) {
        if (handler) {
            handler->UnInitialize();
        }
        handler = make(map.get());
        map->Own(handler);
    }
    // Every building gets its own recording view, kept in the order of adding, so views.back()
    // belongs to the latest building.
    std::shared_ptr<BaseMapBuildData> Add(int64_t id, int32_t x, int32_t y) {
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = kWall;
        r->LocalConfigID = kWall;
        r->GridNumber = 2;
        r->PixelEdge = 40;
        r->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        auto view = std::make_shared<RecordingView>(static_cast<int32_t>(id));
        views.push_back(view);
        EXPECT_TRUE(map->AddBuilding(r, view));
        EXPECT_TRUE(map->TryPlaceBuilding(r, false, true));
        return r;
    }
    void Fire(Type type, eng::Vector2 at) {
        CEvent::MapMouseEvent e;
        e.type = type;
        e.worldPosition = at;
        CEventManager::FireEvent(nullptr, e);
    }

    eng::test::EngineHarness h;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<HandledMap> map;
    std::shared_ptr<BaseMapHandler> handler;
    std::shared_ptr<BaseMapBuildData> wall;
    // Holds the views beyond their removal from the map, so a test can still read what was done to
    // them.
    std::vector<std::shared_ptr<RecordingView>> views;
    SelectArrows* arrows = nullptr;
    EventTap<CEvent::SelectBuild, CEvent::UnSelectBuild, CEvent::OpenConfirmBuildUI> tap;
};

// The order matters: the tutorial test picks its handler as entry 3.
const Kind kViewOnly[] = {
    {"observer", [](IMapCommon* m) { return std::make_shared<ObserverHandler>(m); }},
    {"battle", [](IMapCommon* m) { return std::make_shared<BattleMapHandler>(m); }},
    {"boss", [](IMapCommon* m) { return std::make_shared<BossMapHandler>(m); }},
    {"guide", [](IMapCommon* m) { return std::make_shared<GuideMapHandler>(m); }},
};

TEST_F(ModeHandlersTest, OnAMapThatIsOnlyLookedAtTapsSelectNothingAndEveryDragPans) {
    for (const Kind& kind : kViewOnly) {
        SCOPED_TRACE(kind.name);
        Use(kind.make);
        EXPECT_FALSE(arrows->Shown()) << "the markers start hidden";
        const eng::Vector2 on = wall->ClickRectCenter();
        // Copied before the drag, as the wall is shared by all rounds and must still be on this
        // cell at the end of each.
        const eng::Vector2Int cell = wall->XY;

        Fire(Type::MouseDown, on);
        Fire(Type::MouseClick, on);
        Fire(Type::MouseUp, on);
        EXPECT_EQ(handler->State, State::Nono);
        EXPECT_EQ(handler->SelectId, -1);
        // The tap also listens for the confirm window, so zero means that the taps neither
        // selected a building nor opened that window.
        EXPECT_EQ(tap.Size(), 0u);

        // A long press changes nothing either.
        Fire(Type::LongPress, on);
        EXPECT_EQ(handler->State, State::Nono);

        // A drag that starts on the building pans the camera and leaves the building.
        Fire(Type::MouseDown, on);
        Fire(Type::BeginDrag, on);
        Fire(Type::Drag, {on.x + 1, on.y});
        EXPECT_TRUE(handler->MovingCamera);
        Fire(Type::EndDrag, {on.x + 1, on.y});
        EXPECT_FALSE(handler->MovingCamera);
        EXPECT_FALSE(handler->HaveMoveHandle());
        EXPECT_EQ(wall->XY, cell);

        // A press always returns to looking, whatever the state was.
        handler->State = State::SelectingBuild;
        Fire(Type::MouseDown, on);
        EXPECT_EQ(handler->State, State::Nono);
        EXPECT_FALSE(handler->DragSelectedBuild());
    }
}

TEST_F(ModeHandlersTest, AMapThatIsOnlyLookedAtDoesNotHearTheBuildingEvents) {
    for (const Kind& kind : kViewOnly) {
        SCOPED_TRACE(kind.name);
        Use(kind.make);
        // Calls the selection directly, because taps select nothing on these maps. Together with
        // the cached position and the move flag below, this builds a pending move that a listening
        // handler would act on.
        handler->SelectingBuild(1, false, false, false, true, true, true);
        ASSERT_EQ(handler->State, State::SelectingBuild);
        wall->CachePosition();
        handler->SetHaveMoveHandle(true);
        // The full handler would commit the move here and report it unselected afterwards.
        CEventManager::FireEvent(nullptr, CEvent::ResetSelectBuild());
        EXPECT_EQ(handler->State, State::SelectingBuild);
        EXPECT_TRUE(handler->HaveMoveHandle());
        // Clears the selection and the pending move, so the next handler starts on the shared wall
        // without leftovers.
        handler->ResetHandleState();
    }
}

TEST_F(ModeHandlersTest, TheTutorialConfirmsWithoutARequestAndItsCancelRemovesTheBuilding) {
    Use(kViewOnly[3].make);
    auto ghost = Add(7, 30, 30);
    // The building is entered in the player's record as well as on the map, so that the cancel has
    // both to clear.
    map->player()->building.InsertOrAssign(7, std::make_shared<CJsonBuilding>());
    handler->SetPreCreateBuildState(ghost);
    EXPECT_EQ(handler->State, State::PreCreateBuilding);
    EXPECT_EQ(handler->SelectId, 7);
    ASSERT_EQ(tap.Of<CEvent::OpenConfirmBuildUI>().size(), 1u);
    // Compares the pointers, so the window must be given this very record and not an equal copy.
    EXPECT_EQ(tap.Of<CEvent::OpenConfirmBuildUI>()[0].data, ghost);
    EXPECT_TRUE(arrows->Shown());

    CEvent::ConfirmBuild confirm;
    confirm.data = ghost;
    CEventManager::FireEvent(nullptr, confirm);
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_FALSE(arrows->Shown());
    EXPECT_NE(map->GetMapBuildData(7), nullptr) << "the confirm leaves the building to the tutorial";

    // The confirm ended the placing state but left the building in place, so the same one can be
    // offered again for the cancel.
    handler->SetPreCreateBuildState(ghost);
    CEvent::CancelBuild cancel;
    cancel.data = ghost;
    CEventManager::FireEvent(nullptr, cancel);
    // The cancel has to clear four places, checked one by one: the map's data, the player's
    // record, the view and the world's list. A building left in any of them would live on there.
    EXPECT_EQ(map->GetMapBuildData(7), nullptr);
    EXPECT_EQ(map->player()->building.Find(7), nullptr);
    // The tutorial building was added last, so its view is the last in the list; the wall's view
    // comes before it.
    EXPECT_EQ(views.back()->hp, 0) << "the tutorial building's view is taken down";
    EXPECT_EQ(map->MapWorld()->Buildings().Find(7), nullptr);
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_FALSE(arrows->Shown());
}

}  // namespace
}  // namespace wendle::test
