// The own base's unit orders against the in-process local server: units walk into a bunker and
// are reported one by one when their walks end, a bunker's units come out around it, vehicles are
// scrapped when they reach the recycling station, and produced units walk out of their factory or
// in from the edge of the base.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../map/GameCamera.h"
#include "../map/HostMapServerTest.h"
#include "app/Boot.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "base/models/MapUIModel.h"
#include "base/models/MapUnitModel.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/app/Screen.h"
#include "engine/assets/Asset.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"

namespace wendle::test {
namespace {

// The fixture logs the building and unit managers in against a local server and opens the host map
// on the units and buildings it was sent. Most tests then select a building with some units, give
// an order through a model class and play the navigation agent by hand, setting `nav` on the
// recording view of a unit. Orders that involve a walk are expected to send their request only
// once the view reports Arrived, so a test first checks the silence, then sets the state, pumps
// the net and compares the request body and the map records.
class MapUnitOrdersServerTest : public HostMapServerTest {
protected:
    void SetUp() override {
        // Two bunkers of three places, the infantry factory, the recycling station, a hero base.
        AddRows<JCBuilding>("building.json", R"({"building": {
            "22": {"id": 22, "model": 22, "capacity": [3]},
            "29": {"id": 29, "model": 29},
            "9": {"id": 9, "model": 9},
            "43": {"id": 43, "model": 43}}})");
        // Besides id and model the two rows differ in group, 1 for infantry and 2 for tanks. The
        // tests select both kinds together and expect an order to take one and leave the other.
        AddRows<JCUnit>("unit.json", R"({"unit": {
            "301": {"id": 301, "model": 301, "group": 1},
            "302": {"id": 302, "model": 302, "group": 2}}})");
        // The numbers are the `model` values of the building rows above; the units' art follows
        // with theirs.
        for (int32_t kind : {22, 29, 9, 43}) {
            AddArt(kind, 40);
        }
        AddArt(301, 20);
        AddArt(302, 20);
        // The game camera over a ground the screen centre is found on.
        camera = MakeGameCamera();
        MakeMapGround();

        InstallBaseServices();

        ASSERT_TRUE(net.Start("base-unit-orders.json"));
        // Both managers are plugged in before LogIn, because the login data reaches them through
        // the plug.
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        ASSERT_TRUE(net.LogIn());

        // A fatal assertion inside a helper returns from that helper alone; this wrapper ends
        // SetUp as well, so the handler is not read from a map that failed to open.
        ASSERT_NO_FATAL_FAILURE(OpenHostMap());
        handler = map->Handler();
        ASSERT_NE(handler, nullptr);
        // Five is the two bunkers, the factory, the station and the hero base. The tests use
        // bunkers 11 and 12, factory 13 and station 14.
        ASSERT_EQ(map->PlacedCount(), 5);
        ASSERT_TRUE(map->GetMapUnitData(101) && map->GetMapUnitData(102) && map->GetMapUnitData(104));
        ASSERT_EQ(map->GetMapUnitData(103), nullptr) << "inside its bunker";
    }

    /// The building `id` selected with `units` (a mixed selection).
    void Select(int64_t id, const std::vector<int64_t>& units) {
        handler->SelectingBuild(id, false, false, false, true, true, true);
        ASSERT_NE(handler->SelectMapBuild(), nullptr);
        ASSERT_EQ(handler->SelectMapBuild()->Id, id);
        // With an empty list the mixed state is left alone and the building is selected by itself,
        // as the all-out order needs.
        if (!units.empty()) {
            handler->SetSelectMixUnitState(units);
        }
    }
    // Gives null both for a unit without a view in the map world and for a view of another class,
    // so tests assert the result before they touch `nav` or `moves`. The pointer is borrowed; look
    // it up again rather than keep it across a unit's removal.
    RecordingView* View(int64_t unitId) {
        const auto* view = map->MapWorld()->Units().Find(unitId);
        return view ? dynamic_cast<RecordingView*>(view->get()) : nullptr;
    }

    // Kept from SetUp so that the production test can read the zoom.
    eng::Camera* camera = nullptr;
    BaseMapHandler* handler = nullptr;
};

TEST_F(MapUnitOrdersServerTest, GroundUnitsSentIntoABunkerAreReportedEachWhenItsWalkEnds) {
    // Infantry unit 101 and vehicle 104 are selected together, so the order itself has to tell
    // them apart.
    Select(12, {101, 104});
    MapUnitModel::EnterInfantryBunker();
    ASSERT_NE(View(101), nullptr);
    // The walking state is set within the order call, before any time has passed or anything was
    // sent.
    EXPECT_EQ(map->GetMapUnitData(101)->CurrentMoveState(), BaseMapUnitData::MoveState::EnterBuilding);
    EXPECT_EQ(map->GetMapUnitData(104)->CurrentMoveState(), BaseMapUnitData::MoveState::None) << "a vehicle";
    View(101)->nav = NavAgentStatus::State::Moving;
    // About 30 updates of 0.05 s with the agent still Moving, enough to show that time alone does
    // not trigger the report.
    h.RunFor(1.5, 0.05);
    EXPECT_EQ(net.Sent("game.enterBuilding"), 0u) << "nothing while the unit still walks";
    ASSERT_NE(map->GetMapUnitData(101), nullptr);

    View(101)->nav = NavAgentStatus::State::Arrived;
    // Pumping stops at the first request counted, and the unit's record is expected to be gone
    // from the map by then.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.enterBuilding") == 1u; }));
    EXPECT_EQ(net.Body("game.enterBuilding"), R"({"buildingId":12,"units":[101]})");
    EXPECT_EQ(map->GetMapUnitData(101), nullptr) << "gone into the bunker";

    // A second unit ordered later goes out in its own request when it arrives.
    Select(12, {102});
    MapUnitModel::EnterInfantryBunker();
    ASSERT_NE(View(102), nullptr);
    View(102)->nav = NavAgentStatus::State::Arrived;
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.enterBuilding") == 2u; }));
    // Index 1 picks the second request of this command; the call further up without an index reads
    // the first.
    EXPECT_EQ(net.Body("game.enterBuilding", 1), R"({"buildingId":12,"units":[102]})");
    EXPECT_EQ(map->GetMapUnitData(102), nullptr);
    // The vehicle was part of the first selection, yet it must still stand on the map without a
    // walk.
    ASSERT_NE(map->GetMapUnitData(104), nullptr);
    EXPECT_FALSE(map->GetMapUnitData(104)->IsMoving());
}

TEST_F(MapUnitOrdersServerTest, AllOutOfAnEmptyBunkerSendsNothingAndAFullOnesUnitsComeOutAroundIt) {
    // Bunker 12 holds nobody in the fixture, while unit 103 starts inside bunker 11.
    Select(12, {});
    MapUnitModel::LeaveInfantryBunker();  // empty: no request
    Select(11, {});
    MapUnitModel::LeaveInfantryBunker();
    // SetUp has checked that 103 has no map record, so a record appearing here means the bunker's
    // answer was handled.
    ASSERT_TRUE(net.Pump([&] { return map->GetMapUnitData(103) != nullptr; }));
    // Counted after both calls, so exactly one request also proves that the order on the empty
    // bunker stayed silent.
    ASSERT_EQ(net.Sent("game.leaveBuilding"), 1u) << "only the bunker with units asked";
    // The all-out order names no single unit: it carries id 0, and 103 comes out all the same.
    EXPECT_EQ(net.Body("game.leaveBuilding"), R"({"buildingId":11,"id":0})");

    const auto unit = map->GetMapUnitData(103);
    const auto bunker = map->GetMapBuildData(11);
    std::vector<eng::Vector2> around;
    // The cells are turned into world positions first, because the unit's position is in world
    // units and not in cells.
    for (const eng::Vector2Int cell : MapBuildModel::GetPlaceAroundList(*bunker)) {
        around.push_back(MapBuildModel::MapXYToWorldPosition(static_cast<float>(cell.x), static_cast<float>(cell.y)));
    }
    const eng::Vector2 at = unit->VPosition();
    // Any surrounding cell will do, as the test does not fix which one is taken; 1e-4 absorbs
    // float rounding.
    EXPECT_TRUE(
        std::any_of(around.begin(), around.end(),
                    [at](eng::Vector2 p) { return std::abs(p.x - at.x) < 1e-4f && std::abs(p.y - at.y) < 1e-4f; }))
        << "(" << at.x << ", " << at.y << ") is no place around the bunker";
    ASSERT_NE(View(103), nullptr);
    EXPECT_EQ(View(103)->position, at);
    EXPECT_TRUE(unit->Ready2Sync) << "its new place goes to the server with the next report";
    EXPECT_EQ(unit->CacheAngle, 90);
}

TEST_F(MapUnitOrdersServerTest, VehiclesScrappedAtTheStationAreReportedWhenTheyArrive) {
    // The same mixed selection as for the bunker, but here the vehicle obeys and the infantry unit
    // stays behind.
    Select(14, {101, 104});
    MapUIModel::ShowRecycleDialog();
    ASSERT_EQ(dialogs->Of("recycle").size(), 1u);
    // Opening the dialog is not yet the order; the walk starts with this button.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    EXPECT_EQ(map->GetMapUnitData(104)->CurrentMoveState(), BaseMapUnitData::MoveState::RecycleUnit);
    EXPECT_FALSE(map->GetMapUnitData(101)->IsMoving()) << "not a vehicle";
    h.RunFor(0.5, 0.05);
    EXPECT_EQ(net.Sent("game.recoveryUnits"), 0u) << "nothing before the vehicle arrives";

    ASSERT_NE(View(104), nullptr);
    View(104)->nav = NavAgentStatus::State::Arrived;
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.recoveryUnits") == 1u; }));
    EXPECT_EQ(net.Body("game.recoveryUnits"), R"({"buildingId":14,"ids":[104]})");
    EXPECT_EQ(map->GetMapUnitData(104), nullptr);
    EXPECT_NE(map->GetMapUnitData(101), nullptr);
    // The request being sent does not mean it was answered. Recycle() stays true until the reply,
    // so the test pumps on until it clears.
    ASSERT_TRUE(net.Pump([] { return !UnitMgr::Instance()->Recycle(); })) << "the reply ends the work";
}

TEST_F(MapUnitOrdersServerTest, ProducedUnitsWalkOutOfTheFactoryOrInFromTheEdgeOfTheBase) {
    UnitMgr::Instance()->ReqCompletedProduceUnit(13);
    // A single completion request for factory 13 brings both units, so the wait covers the two
    // records together.
    ASSERT_TRUE(net.Pump([&] { return map->GetMapUnitData(106) && map->GetMapUnitData(107); }));

    // Made in the base: out of the factory's place nearest its rally point, towards that point.
    const auto factoryRecord = map->GetMapBuildData(13);
    const eng::Vector2 rally = factoryRecord->buildingData->RallyPoints();
    ASSERT_NE(View(106), nullptr);
    EXPECT_EQ(View(106)->position, factoryRecord->GetNearestAroundPosition(rally));
    ASSERT_EQ(View(106)->moves.size(), 1u);
    // The target may lie up to half a unit from the rally point on each axis: a rally x of 3
    // accepts 2.5 to 3.5, plus 1e-4 for rounding.
    EXPECT_LE(std::abs(View(106)->moves[0].x - rally.x), 0.5f + 1e-4f);
    EXPECT_LE(std::abs(View(106)->moves[0].y - rally.y), 0.5f + 1e-4f);

    // From outside: in at the fixed point, with the camera closing in.
    ASSERT_NE(View(107), nullptr);
    // This start does not depend on the factory or its rally point, unlike that of unit 106.
    EXPECT_EQ(View(107)->position, (eng::Vector2{-8.58f, -5.28f}));
    EXPECT_EQ(View(107)->moves.size(), 1u);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
    // The size is at its final 6 already while the camera controller is still under way.
    EXPECT_TRUE(handler->GetMapCameraCtr()->IsMoving());
    EXPECT_TRUE(map->player()->units.Contains(106) && map->player()->units.Contains(107));
}

}  // namespace
}  // namespace wendle::test
