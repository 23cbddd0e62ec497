// A whole own base against the in-process local server: the login's twenty buildings, units,
// heroes, turret and trap on the map, the periodic unit report, and the server's push of changed
// and removed buildings, units, turrets and traps kept in step by the map.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../map/HostMapServerTest.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/SuperTrapMgr.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"

namespace wendle::test {
namespace {

// Every kind the base holds; walls and mines take one cell, the others two.
constexpr int32_t kKinds[] = {1, 2, 6, 9, 10, 14, 17, 22, 24, 28, 43, 51};

class FullBaseServerTest : public HostMapServerTest {
protected:
    void SetUp() override {
        std::string rows = R"({"building": {)";
        for (int32_t kind : kKinds) {
            const std::string id = std::to_string(kind);
            rows += (kind == kKinds[0] ? "" : ",") + ("\"" + id + "\": {\"id\": " + id + ", \"model\": " + id + "}");
            AddArt(kind, kind == 17 || kind == 24 ? 20 : 40);
        }
        AddRows<JCBuilding>("building.json", rows + "}}");
        // Ground units, a kind of group 3, two turret kinds and a trap kind.
        AddRows<JCUnit>("unit.json", R"({"unit": {
            "301": {"id": 301, "model": 301, "group": 1},
            "302": {"id": 302, "model": 302, "group": 3},
            "310": {"id": 310, "model": 350},
            "311": {"id": 311, "model": 351},
            "501": {"id": 501, "model": 501}}})");
        AddRows<JCHero>("hero.json", R"({"hero": {"6001": {"id": 6001}}})");
        for (int32_t id : {301, 302, 6001}) {
            AddArt(id, 20);
        }
        InstallBaseServices();

        ASSERT_TRUE(net.Start("full-base.json"));
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        net.Plug<TurretsMgr>();
        net.Plug<SuperTrapMgr>();
        ASSERT_TRUE(net.LogIn());

        ASSERT_NO_FATAL_FAILURE(OpenHostMap());
    }
};

TEST_F(FullBaseServerTest, TheLoginsBaseStandsWholeOnTheMap) {
    EXPECT_EQ(map->MapBuildDic().size(), 20u);
    EXPECT_EQ(map->PlacedCount(), 20);
    EXPECT_EQ(map->FailingCount(), 0) << "every building on its own cells";
    // Only the two free ground units stand on the map; the player copy keeps all five.
    EXPECT_EQ(map->MapUnitDic().size(), 2u);
    EXPECT_TRUE(map->MapUnitDic().count(101));
    EXPECT_TRUE(map->MapUnitDic().count(102));
    EXPECT_EQ(map->player()->units.size(), 5u);
    // The hero without a building is not placed.
    EXPECT_EQ(map->MapHeroDic().size(), 1u);
    EXPECT_TRUE(map->MapHeroDic().count(201));
    // The platform carries its turret, the trap base its trap.
    ASSERT_NE(map->GetMapBuildData(3), nullptr);
    ASSERT_NE(map->GetMapBuildData(3)->turretData, nullptr);
    EXPECT_EQ(map->GetMapBuildData(3)->turretData->TurretsId(), 1);
    EXPECT_EQ(map->GetMapBuildData(4)->turretData, nullptr);
    ASSERT_NE(map->GetTrapDataByBuildingId(5), nullptr);
    EXPECT_EQ(map->GetTrapDataByBuildingId(5)->TrapId(), 1);
    EXPECT_NE(map->player(), SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData) << "a copy of its own";
}

TEST_F(FullBaseServerTest, TheUnitReportGoesOutAndTheServersPushIsFollowed) {
    EventTap<CEvent::BuildingChange, CEvent::BuildingDelete, CEvent::UnitChange, CEvent::UnitAdd, CEvent::UnitDelete,
             CEvent::TurretChange, CEvent::TurretAdd, CEvent::TrapChange>
        tap;
    map->unitsSyncInterval = 0.5f;
    auto moved = map->GetMapUnitData(101);
    ASSERT_NE(moved, nullptr);
    moved->SetStatus(3);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.setUnitsData") >= 1u; })) << "the periodic report";
    EXPECT_EQ(net.Body("game.setUnitsData"), R"({"units":{"101":{"x":100,"y":300,"angle":0,"state":3}}})");
    // The reply comes with the server's push of what changed meanwhile.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::UnitDelete>() >= 1u; }));

    // A changed building: the map's model and its player copy.
    EXPECT_EQ(tap.Count<CEvent::BuildingChange>(), 1u);
    ASSERT_NE(map->GetMapBuildData(6), nullptr);
    EXPECT_EQ(map->GetMapBuildData(6)->buildingData->Level(), 4);
    EXPECT_EQ((*map->player()->building.Find(6))->level, 4);
    EXPECT_EQ(tap.Count<CEvent::BuildingDelete>(), 1u);
    // Units: the moved one is copied, the new one joins the player copy and walks out onto the own
    // base, the removed one goes.
    EXPECT_EQ(tap.Count<CEvent::UnitChange>(), 1u);
    EXPECT_EQ(map->GetMapUnitData(101)->ServerRecord()->x, 160);
    EXPECT_EQ((*map->player()->units.Find(101))->x, 160);
    EXPECT_EQ(tap.Count<CEvent::UnitAdd>(), 1u);
    EXPECT_TRUE(map->player()->units.Contains(106));
    ASSERT_NE(map->GetMapUnitData(106), nullptr);
    EXPECT_EQ(map->GetMapUnitData(106)->ServerRecord()->type, 301);
    EXPECT_EQ(map->GetMapUnitData(102), nullptr);
    EXPECT_FALSE(map->player()->units.Contains(102));
    // Turrets: the level change and the new turret on the second platform.
    EXPECT_EQ(tap.Count<CEvent::TurretChange>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::TurretAdd>(), 1u);
    EXPECT_EQ(map->GetTurretsByBuildingId(3)->Level(), 2);
    ASSERT_NE(map->GetTurretsByBuildingId(4), nullptr);
    EXPECT_EQ(map->GetTurretsByBuildingId(4)->TurretsId(), 2);
    EXPECT_TRUE(map->player()->turrets.Contains(2));
    // The trap's change reaches the player copy the trap model is read from.
    EXPECT_EQ(tap.Count<CEvent::TrapChange>(), 1u);
    EXPECT_EQ((*map->player()->super_trap.Find(1))->previous_level, 2);
    EXPECT_EQ(map->GetTrapDataByBuildingId(5)->Level(), 2);
}

}  // namespace
}  // namespace wendle::test
