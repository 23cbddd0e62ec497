// The map input handler's requests against the local server: a pending move committed by a
// reset, a dropped move, and the confirm of a new building or mine field, asserted from the
// server's request log.
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingTip.h"
#include "base/ui/MapMarkers.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/app/LocalSettings.h"
#include "engine/assets/Asset.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/records/BaseRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

using Type = CEvent::MapMouseEvent::eType;
using State = MapHandleState;
// One number serves as model, config id and row key: Record copies it to both ModelID and
// LocalConfigID, and kRows lists its rows under it, so changing one of these constants means
// changing its row too.
constexpr int32_t kOil = 2;
constexpr int32_t kMine = 24;

// A small building table with rows for the two models these tests create. It is kept as plain JSON
// because SetUp passes it through JCManager::EncodeAsset before it becomes an asset.
constexpr const char* kRows = R"({"building": {
    "2": {"id": 2, "model": 2, "order": 5, "quantity": [2, 2, 4], "costs": [{"time": 60}, {"time": 600}]},
    "24": {"id": 24, "model": 24, "order": 6, "quantity": [10], "costs": [{"time": 10}]}
}})";

// Puts a real handler and home map in front of a local server started from the scenario
// buildings.json. Gestures and events go in through CEventManager, Pump runs the exchange until a
// condition holds, and the tests compare the logged request bodies with positions read from the
// records.
class BaseMapHandlerServerTest : public ::testing::Test {
protected:
    // The work is done here and not in a constructor because googletest's ASSERT macros need a
    // void function to return from. The handler comes last, when the map has been entered and oil
    // already stands on it.
    void SetUp() override {
        auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "building.json",
                                                        JCManager::EncodeAsset(kRows));
        JCManager::Instance()->AddConfig<JCBuilding>(asset);
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        eng::LocalSettings::Get().SetInt("_uBMaxLv_", 0);
        ASSERT_TRUE(net.Start("buildings.json"));
        // Plugged before the log-in, so the manager is already there for what the server sends.
        // The create test later reads building 9 from it.
        net.Plug<BuildingMgr>();
        ASSERT_TRUE(net.LogIn());

        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", eng::SceneObject::Create("SceneObject"));
        eng::SceneObject::Create("SelectArrows", def)->AddComponent<SelectArrows>();
        eng::SceneObject::Create("RallyFlag", def)->AddComponent<RallyFlag>();
        map = std::make_shared<BaseMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(std::make_shared<RecordingFactory>()));
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
        HallState::CreateInstance();
        // The id 2 happens to equal kOil, so a 2 in a request has to be read by its field: it is
        // the record's id in the moveBuilding data, but the model in buildingType.
        oil = Record(2, kOil, 10, 10);
        ASSERT_TRUE(map->AddBuilding(oil, nullptr));
        ASSERT_TRUE(map->TryPlaceBuilding(oil, false, true));
        handler = std::make_unique<BaseMapHandler>(map.get());
    }
    // googletest runs this even when an ASSERT in SetUp failed, and then the handler may not exist
    // yet, hence the check. The handler lets go before HallState is destroyed.
    void TearDown() override {
        if (handler) {
            handler->UnInitialize();
        }
        HallState::DestroyInstance();
    }

    // Makes a record that is not on the map yet; the caller adds it. buildingData is left unset,
    // so tests that depend on config or server fields fill it in themselves.
    static std::shared_ptr<BaseMapBuildData> Record(int64_t id, int32_t model, int32_t x, int32_t y) {
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = model;
        r->LocalConfigID = model;
        r->GridNumber = 2;
        r->PixelEdge = 40;
        r->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        return r;
    }
    // The half steps aim at the middle: Cell(35, 5) converts the map point (35.5, 5.5), so turning
    // the result back into a cell does not hang on rounding at an edge.
    static eng::Vector2 Cell(int32_t x, int32_t y) {
        return MapBuildModel::MapXYToWorldPosition(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
    // The tests read the handler's state right after this returns, so they rely on the event being
    // handled inside FireEvent and not queued.
    void Fire(Type type, eng::Vector2 at) {
        CEvent::MapMouseEvent e;
        e.type = type;
        e.worldPosition = at;
        CEventManager::FireEvent(nullptr, e);
    }
    // Selects the oil factory and drags it `dx` cells along x.
    void DragOil(int32_t dx) {
        Fire(Type::MouseDown, oil->ClickRectCenter());
        Fire(Type::MouseClick, oil->ClickRectCenter());
        // A failed ASSERT in this helper returns from DragOil alone; the calling test carries on
        // with its next line.
        ASSERT_EQ(handler->State, State::SelectingBuild);
        // The drag is counted from the cell under the press, not from oil->XY, because the centre
        // of the click rectangle need not lie in the building's own cell. The building then shifts
        // by the same `dx`.
        const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(oil->ClickRectCenter());
        // A second press is needed: the first one selected the building, and the drag has to begin
        // on a building that is already selected to move it.
        Fire(Type::MouseDown, oil->ClickRectCenter());
        Fire(Type::BeginDrag, oil->ClickRectCenter());
        Fire(Type::Drag, Cell(cell.x + dx, cell.y));
        Fire(Type::EndDrag, Cell(cell.x + dx, cell.y));
        ASSERT_TRUE(handler->HaveMoveHandle());
    }
    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }
    std::string Body(const char* command, size_t i = 0) const { return net.Body(command, i); }
    // Writes a position the way the requests carry it, with y negated: an SPosition of (120, -80)
    // becomes X 120 and Y 80.
    static std::string Packed(const BaseMapBuildData& r) {
        return "{\"X\":" + std::to_string(r.SPosition().x) + ",\"Y\":" + std::to_string(-r.SPosition().y) + "}";
    }

    // Declared first because `net` keeps a reference to it; members are destroyed in reverse
    // order, so the harness outlives the rest of the fixture.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    std::shared_ptr<BaseMap> map;
    std::shared_ptr<BaseMapBuildData> oil;
    // Built on the raw pointer from map.get(), so it has to go before the map does. Being the last
    // member, it is destroyed first.
    std::unique_ptr<BaseMapHandler> handler;
};

TEST_F(BaseMapHandlerServerTest, AResetCommitsAPendingMoveAndTheReplyEndsIt) {
    const eng::Vector2Int start = oil->XY;
    DragOil(3);
    EXPECT_TRUE(net.server->RequestBodies("game.moveBuilding").empty()) << "nothing is sent before the commit";
    CEventManager::FireEvent(nullptr, CEvent::ResetSelectBuild{});
    ASSERT_TRUE(Pump([&] { return handler->State == State::Nono; }));
    // Packed reads the record after the reply, so this also shows that the position sent is the
    // one the building kept. The key "2" is the record's id.
    EXPECT_EQ(Body("game.moveBuilding"), "{\"data\":{\"2\":" + Packed(*oil) + "}}");
    EXPECT_EQ(oil->XY, (eng::Vector2Int{start.x + 3, start.y})) << "the server took the new place";

    // The second move is dropped: the lock runs out and the building goes back.
    const eng::Vector2Int moved = oil->XY;
    DragOil(2);
    Fire(Type::MouseDown, Cell(35, 5));
    Fire(Type::MouseClick, Cell(35, 5));  // the tap after the drag commits it
    EXPECT_EQ(handler->State, State::MoveBuilding) << "waiting for the reply";
    ASSERT_TRUE(Pump([&] { return handler->State == State::Nono; }));
    // Both commits reached the server, so it is the missing answer, not a missing request, that
    // sends the building back.
    EXPECT_EQ(net.server->RequestBodies("game.moveBuilding").size(), 2u);
    // It returns to where the first, accepted move left it, not to its place at the start of the
    // test.
    EXPECT_EQ(oil->XY, moved);
}

TEST_F(BaseMapHandlerServerTest, AConfirmAsksForTheBuildingAndOnlyItsOwnReplyPlacesIt) {
    // The placeholder is added to the map under PlacingId but not put through TryPlaceBuilding,
    // unlike the oil building in SetUp.
    auto ghost = Record(BaseMapBuildData::PlacingId, kOil, 30, 30);
    ASSERT_TRUE(map->AddBuilding(ghost, nullptr));
    handler->SetPreCreateBuildState(ghost);
    ASSERT_EQ(handler->State, State::PreCreateBuilding);
    // A creation announced before the confirm is not this handler's.
    CEventManager::FireEvent(nullptr, CEvent::BuildSuccess{});
    EXPECT_EQ(handler->State, State::PreCreateBuilding);

    EventTap<CEvent::BuildingAdd> added;
    CEvent::ConfirmBuild confirm;
    confirm.data = ghost;
    CEventManager::FireEvent(nullptr, confirm);
    // The confirm raises this flag, and it is what makes the later BuildSuccess count. The same
    // event fired above, with the flag down, changed nothing.
    EXPECT_TRUE(handler->ReqCreateBuild());
    // Nine is the id that the scenario's server gives the new building.
    ASSERT_TRUE(Pump([&] { return BuildingMgr::Instance()->GetBuilding(9) != nullptr; }));
    // This command spells its coordinates in lower case, while moveBuilding and setMineFields use
    // X and Y. The placeholder's id is not part of the request.
    EXPECT_EQ(Body("game.createBuilding"), "{\"buildingType\":2,\"x\":" + std::to_string(ghost->SPosition().x) +
                                               ",\"y\":" + std::to_string(-ghost->SPosition().y) + "}");
    CEvent::BuildSuccess built;
    built.buildingData = BuildingMgr::Instance()->GetBuilding(9);
    // Listening starts just before the success event, so the count below covers what that event
    // causes and nothing from the confirm.
    EventTap<CEvent::UnSelectBuild> unselect;
    CEventManager::FireEvent(nullptr, built);
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_FALSE(handler->ReqCreateBuild());
    EXPECT_EQ(ghost->Id, 9) << "the placeholder became the real building";
    // The same record is filed under the new id; no second one is made, so pointers held to the
    // placeholder stay good.
    EXPECT_EQ(map->GetMapBuildData(9), ghost);
    EXPECT_EQ(map->GetMapBuildData(BaseMapBuildData::PlacingId), nullptr);
    ASSERT_EQ(unselect.Count<CEvent::UnSelectBuild>(), 1u);
    EXPECT_EQ(unselect.Of<CEvent::UnSelectBuild>()[0].data, nullptr);
}

TEST_F(BaseMapHandlerServerTest, AMineFieldIsAskedForAsAMineField) {
    auto ghost = Record(BaseMapBuildData::PlacingId, kMine, 30, 30);
    // This becomes the buildingId of the request: the field belongs to building 2, and the model
    // kMine is what selects setMineFields over createBuilding.
    ghost->ParentBuildingId = 2;
    ASSERT_TRUE(map->AddBuilding(ghost, nullptr));
    handler->SetPreCreateBuildState(ghost);
    CEvent::ConfirmBuild confirm;
    confirm.data = ghost;
    CEventManager::FireEvent(nullptr, confirm);
    ASSERT_TRUE(Pump([&] { return !net.server->RequestBodies("game.setMineFields").empty(); }));
    EXPECT_TRUE(net.server->RequestBodies("game.createBuilding").empty());
    EXPECT_EQ(Body("game.setMineFields"), "{\"X\":" + std::to_string(ghost->SPosition().x) +
                                              ",\"Y\":" + std::to_string(-ghost->SPosition().y) + ",\"buildingId\":2}");
}

TEST_F(BaseMapHandlerServerTest, AValidRallyPointIsSentAsTheFlagsPackedPosition) {
    auto cfg = std::make_shared<JCBuildingData>();
    cfg->model = 29;  // an infantry factory sends its units to the rally point
    auto svr = std::make_shared<CJsonBuilding>();
    // The record stores the point in hundredths with y negated: (100, 200) stands at (1, -2) in
    // the world, which is where the press below picks the flag up.
    svr->rally_point_x = 100;
    svr->rally_point_y = 200;
    auto factory = Record(5, 29, 30, 10);
    factory->buildingData = std::make_shared<BuildingData>(5, cfg, svr);
    ASSERT_TRUE(map->AddBuilding(factory, nullptr));
    ASSERT_TRUE(map->TryPlaceBuilding(factory, false, true));
    Fire(Type::MouseDown, factory->ClickRectCenter());
    Fire(Type::MouseClick, factory->ClickRectCenter());
    handler->SetRallyFlagState();
    ASSERT_EQ(handler->State, State::SetRallyFlag);
    // Both values are exact in binary, so scaling by 100 gives 150 and 225 with no rounding; with
    // y negated, the request carries 150 and -225.
    const eng::Vector2 to{1.5f, 2.25f};
    Fire(Type::MouseDown, {1, -2});
    Fire(Type::BeginDrag, {1, -2});
    Fire(Type::Drag, to);
    Fire(Type::EndDrag, to);
    ASSERT_TRUE(handler->HaveRallyHandle());
    Fire(Type::MouseDown, Cell(35, 5));
    Fire(Type::MouseClick, Cell(35, 5));
    // Committing the flag leads back to the selected factory, where committing a building move
    // ends in Nono.
    EXPECT_EQ(handler->State, State::SelectingBuild);
    ASSERT_TRUE(Pump([&] { return !net.server->RequestBodies("game.setUnitPostion").empty(); }));
    EXPECT_EQ(Body("game.setUnitPostion"), R"({"X":150,"Y":-225,"buildingId":5})");
}

TEST_F(BaseMapHandlerServerTest, ATapOnACollectTipCollectsInsteadOfSelecting) {
    auto cfg = std::make_shared<JCBuildingData>();
    cfg->model = kOil;
    oil->buildingData = std::make_shared<BuildingData>(2, cfg, std::make_shared<CJsonBuilding>());
    auto* tip = eng::SceneObject::Create("tip")->AddComponent<BuildingTip>();
    tip->TipType = UITipType::collectOil_000;
    tip->Initialize(oil.get());
    oil->AddUIData(tip);
    BagMgr::Instance()->SetR2Max(100);
    BagMgr::Instance()->SetR2(10);
    Fire(Type::MouseDown, oil->ClickRectCenter());
    Fire(Type::MouseClick, oil->ClickRectCenter());
    EXPECT_EQ(handler->State, State::Nono);
    // -1 means that no building is selected. The tap was used up by the tip, although it landed on
    // the building's click rectangle.
    EXPECT_EQ(handler->SelectId, -1);
    ASSERT_TRUE(Pump([&] { return !net.server->RequestBodies("game.collectResource").empty(); }));
    EXPECT_EQ(Body("game.collectResource"), R"({"buildingId":2})");
    tip->UnInitialize();  // the widget lets go of the record before the map goes
}

}  // namespace
}  // namespace wendle::test
