// The level editor's map: its build sequence on a copy of the level, the level-0 filter, what it
// follows, its per-frame step without any server report, units added at the pointer and the
// hero base's reviving heroes.
#include <memory>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/models/BehaviourTree.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/items/ItemLookups.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Transform.h"
#include "LevelEditingFixture.h"
#include "support/DebugSwitch.h"
#include "support/EventTap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// Adds a debug switch helper and a unit factory to the shared fixture. The tests get the level
// from Level() and build the map through Enter(), and after that they mostly act on it by firing
// events through CEventManager, so they check what the map itself subscribes to.
class LevelEditingMapTest : public LevelEditingFixture {
protected:
    static void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }
    // Builds a level 1 tank with the id stored both in the record and in the UnitData. Container 0
    // with status 0 stands for a free unit; the insertion test passes other values to get units
    // that must stay off the map.
    static std::shared_ptr<UnitData> Unit(int64_t id, int64_t container, int16_t status) {
        auto record = std::make_shared<CJsonUnit>();
        record->id = id;
        record->type = kTank;
        record->lev = 1;
        record->container = container;
        record->status = status;
        return std::make_shared<UnitData>(id, UnitMgr::Instance()->GetUnitConfig(kTank), record);
    }
};

TEST_F(LevelEditingMapTest, TheMapIsBuiltOnACopyOfTheLevelWithoutItsUnbuiltBuildings) {
    auto level = Level();
    LevelEditingMap& map = Enter(level);
    EXPECT_EQ(map.SelfMapType(), MapType::LevelEditingMap);
    EXPECT_EQ(static_cast<int32_t>(map.SelfMapType()), 4);
    EXPECT_EQ(map.ExpandNumber(), 1);
    ASSERT_NE(map.Grid(), nullptr);
    ASSERT_NE(map.PathGrid(), nullptr);
    // The expected sizes come from the map's own counts. The path grid has two more cells than the
    // building grid in both directions, so a building grid of 40 by 40 would need a path grid of
    // 42 by 42.
    EXPECT_EQ(map.Grid()->MapSize(), (eng::Vector2Int{map.XNumber(), map.YNumber()}));
    EXPECT_EQ(map.PathGrid()->MapSize(), (eng::Vector2Int{map.XNumber() + 2, map.YNumber() + 2}));
    EXPECT_NE(dynamic_cast<LevelEditingHandler*>(map.Handler()), nullptr);
    EXPECT_TRUE(map.MapActive());

    // Compares the pointers, not the contents: the editor must hold a different record object from
    // the one it was given.
    EXPECT_NE(map.player(), level) << "the editor works on its own copy";
    EXPECT_FALSE(map.player()->building.Contains(kUnbuiltId)) << "a level-0 building is left out";
    EXPECT_EQ(map.player()->building.size(), 4u);
    EXPECT_FALSE(map.MapBuildDic().count(kUnbuiltId));
    EXPECT_EQ(map.MapBuildDic().size(), 4u);
    // Level() supplies five buildings, one of them at level 0. The copy and the map dictionary
    // hold four, while the given record still holds five, so the filter must run after the copy is
    // taken.
    EXPECT_EQ(level->building.size(), 5u) << "the given record is not filtered";
    for (const auto& [id, build] : map.MapBuildDic()) {
        EXPECT_FALSE(build->PlaceList.empty()) << "building " << id << " is placed";
    }
    EXPECT_TRUE(map.MapHeroDic().count(kHeroId));
    EXPECT_TRUE(map.TurretsDic().Contains(kTurretId));
    EXPECT_FALSE(map.MapUnitDic().count(kInsideId)) << "a soldier inside a bunker is no map unit";
    EXPECT_TRUE(map.DisplayDic().empty()) << "the editor has no walkers";
}

TEST_F(LevelEditingMapTest, TheFilterDropsEveryLevelZeroBuildingAndNothingElse) {
    CJsonPlayer player;
    // Even ids get level 0 and odd ids level 2, so 2, 4 and 6 must go and 1, 3 and 5 stay. Good
    // and bad entries alternate, which would expose a loop that skips the neighbour of an erased
    // entry.
    for (int64_t id = 1; id <= 6; ++id) {
        player.building.InsertOrAssign(id, Building(id, kOil, id % 2 == 0 ? 0 : 2, 0, 0));
    }
    // The filter changes the record passed to it in place. A caller that still needs the unbuilt
    // buildings has to pass a copy.
    LevelEditingMap::FilterPlayerData(player);
    ASSERT_EQ(player.building.size(), 3u);
    for (const auto& [id, b] : player.building) {
        EXPECT_EQ(id % 2, 1) << id;
    }
}

TEST_F(LevelEditingMapTest, ANullLevelIsLoggedAndLeavesAnEmptyMapWithGrids) {
    DebugOn();
    // The capture has to exist before Enter(), because the message is logged while the map is
    // being built.
    eng::test::LogCapture log;
    LevelEditingMap& map = Enter(nullptr);
    EXPECT_TRUE(log.Contains("地图初始化失败,主城玩家数据为空"));
    EXPECT_EQ(map.player(), nullptr);
    EXPECT_TRUE(map.MapBuildDic().empty());
    // Grids and handler do not depend on the player record. Code that reaches the map after a
    // failed start still finds them, but must expect player() to be null.
    EXPECT_NE(map.Grid(), nullptr);
    EXPECT_NE(map.Handler(), nullptr);
}

TEST_F(LevelEditingMapTest, UnitPositionsGoIntoTheLevelAndNeverToAServer) {
    LevelEditingMap& map = Enter(Level());
    int reports = 0;
    // The reporter is a hook shared by all maps and this lambda holds a reference to the local
    // counter. It is cleared at the end of the test so that no later map calls into a dead stack
    // frame.
    BaseMap::UnitsReporter() = [&](const MapUnitDictionary&) { ++reports; };
    auto record = std::make_shared<CJsonUnit>();
    record->id = 90;
    record->type = kTank;
    record->lev = 1;
    map.player()->units.InsertOrAssign(90, record);
    // The map unit gets a deep clone, so the level's entry and the unit's own record are separate
    // objects and a change to one does not show up in the other by itself.
    auto unit = std::make_shared<BaseMapUnitData>(std::make_shared<CJsonUnit>(record->DeepClone()), nullptr);
    unit->Id = 90;
    unit->SetSPosition({250, -130});
    ASSERT_TRUE(map.AddUnit(unit, nullptr));
    // A status change is what raises Ready2Sync. The next assertion makes sure there is something
    // to commit before the frames run.
    unit->SetStatus(1);
    ASSERT_TRUE(unit->Ready2Sync);
    // Far beyond the own base's report interval.
    harness.RunFrames(40, 0.5);
    EXPECT_EQ(reports, 0) << "the editor has no periodic unit report";
    EXPECT_FALSE(unit->Ready2Sync) << "committed into the records";
    EXPECT_EQ(unit->ServerRecord()->status, 1);
    // The flag is acted on in the map's frame step, not at once, so one more frame has to pass
    // before the unit is looked up.
    unit->Ready2Destroy = true;
    harness.Frame();
    EXPECT_FALSE(map.MapUnitDic().count(90)) << "a unit gone into a building leaves the map";
    BaseMap::UnitsReporter() = nullptr;
}

TEST_F(LevelEditingMapTest, AFreeUnitIsDroppedAtThePointerAndEndsTheInsertion) {
    // Turning a pointer position into a world position needs a screen size and a main camera, so
    // both are in place before the map receives its first unit.
    eng::Screen::Get().width = 1000;
    eng::Screen::Get().height = 1000;
    eng::SceneObject* cam = eng::SceneObject::Create("SceneCamera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographic = true;
    LevelEditingMap& map = Enter(Level());
    EventTap<CEvent::InsertFinish> tap;

    // Container 0 and status 0 make this a free unit. It must reach the level's records and the
    // map, and it must raise InsertFinish once.
    CEventManager::FireEvent(nullptr, CEvent::UnitAdd(Unit(91, 0, 0)));
    ASSERT_TRUE(map.player()->units.Contains(91));
    EXPECT_TRUE(map.MapUnitDic().count(91)) << "made on the map";
    EXPECT_EQ(tap.Count<CEvent::InsertFinish>(), 1u);

    struct Case {
        const char* what;
        int64_t id;
        int64_t container;
        int16_t status;
    };
    // Both units join the level's records but get no map unit, one because of its container and
    // the other because of status 101. The InsertFinish count checked after the loop is still 1,
    // so neither of them ends an insertion.
    for (const Case c : {Case{"in a bunker", 92, kBunkerId, 0}, Case{"lent", 93, 0, 101}}) {
        CEventManager::FireEvent(nullptr, CEvent::UnitAdd(Unit(c.id, c.container, c.status)));
        EXPECT_TRUE(map.player()->units.Contains(c.id)) << c.what << ": the record joins the level";
        EXPECT_FALSE(map.MapUnitDic().count(c.id)) << c.what << ": not on the map";
    }
    EXPECT_EQ(tap.Count<CEvent::InsertFinish>(), 1u);

    auto again = Unit(91, 0, 0);
    // Level 7 differs from the level 1 that Unit() gives, so a record overwritten under id 91
    // would show.
    again->ServerData()->lev = 7;
    CEventManager::FireEvent(nullptr, CEvent::UnitAdd(again));
    EXPECT_EQ((*map.player()->units.Find(91))->lev, 1) << "an entry already under that id stays";
}

TEST_F(LevelEditingMapTest, BuildingChangesAreFollowedUnlikeAnObservedBase) {
    LevelEditingMap& map = Enter(Level());
    auto build = map.GetMapBuildData(kOilId);
    ASSERT_NE(build, nullptr);
    // The change is made on a deep clone. Editing the live record would let the checks below pass
    // without the event being handled.
    auto changed = std::make_shared<CJsonBuilding>(build->buildingData->ServerData()->DeepClone());
    changed->level = 9;
    CEventManager::FireEvent(
        nullptr, CEvent::BuildingChange(std::make_shared<BuildingData>(kOilId, map.GetBuildingConfig(kOil), changed)));
    // The new level has to arrive in two places, the building on the map and the entry in the
    // level's record, or what is shown and what is kept would drift apart.
    EXPECT_EQ(build->buildingData->ServerData()->level, 9);
    EXPECT_EQ((*map.player()->building.Find(kOilId))->level, 9);
}

// Every hero takes ten minutes to repair.
class Repairs final : public ItemLookups {
public:
    int64_t GetHeroRepairTime(int32_t, int64_t) override { return 600; }
};

TEST_F(LevelEditingMapTest, AMovedHeroBaseTakesItsRevivingHeroAlongIdle) {
    // Installed before Enter(), because the map decides while it is built whether a hero is still
    // reviving. With the repair started at the current server time and 600 to go, this one is. The
    // lookup is shared, so the test takes it out again at the end.
    ItemLookups::Install(std::make_shared<Repairs>());
    auto level = Level();
    (*level->hero.Find(kHeroId))->start_repair_time = Utility::GetServerTime();
    LevelEditingMap& map = Enter(level);
    auto hero = map.GetMapHeroData(kHeroId);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->SelfBehaviourTree(), nullptr);
    EXPECT_FALSE(hero->SelfBehaviourTree()->Enable) << "a reviving hero waits at its base";
    // Switched on by hand. The tree is already off from the start, so without this the final check
    // would hold even if the move event did nothing.
    hero->SelfBehaviourTree()->Enable = true;
    CEvent::BuildingPositionChange e;
    // The oil building goes first as the counter-check: the handler must look at which building
    // moved and not stop the hero on just any move.
    e.build = map.GetMapBuildData(kOilId);
    CEventManager::FireEvent(nullptr, e);
    EXPECT_TRUE(hero->SelfBehaviourTree()->Enable) << "another building's move leaves it";
    e.build = map.GetMapBuildData(kHeroBaseId);
    CEventManager::FireEvent(nullptr, e);
    EXPECT_FALSE(hero->SelfBehaviourTree()->Enable);
    ItemLookups::Install(nullptr);
}

TEST_F(LevelEditingMapTest, ARecordWithMoreExpansionsLeavesTheGridsAsBuilt) {
    LevelEditingMap& map = Enter(Level());
    const eng::Vector2Int before = map.Grid()->MapSize();
    auto grown = Level();
    // Raises the expansion count on a second record and sends it as an update. The map keeps 1 as
    // its count, since XNumber and YNumber have to go on matching grids that are not rebuilt here.
    grown->base2->ex_pansion = 4;
    CEvent::EditingPlayerUpdate e;
    e.player = grown;
    CEventManager::FireEvent(nullptr, e);
    EXPECT_EQ(map.Grid()->MapSize(), before);
    EXPECT_EQ(map.ExpandNumber(), 1);
    EXPECT_EQ(map.Grid()->MapSize(), (eng::Vector2Int{map.XNumber(), map.YNumber()}))
        << "the counts stay with the grids";
}

}  // namespace
}  // namespace wendle::test
