// The home-screen base map: what each of its three modes loads, shows and follows, its build
// sequence, and the placement count of a build.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "base/buildings/BuildingData.h"
#include "base/input/HostMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// These are building types and art ids at once, as the rows below give each type a model equal to
// its id. The three differ in how the modes treat them: 24 is hidden for an observer, 51 is left
// out for an observer, and 2 is an ordinary building.
constexpr int32_t kOil = 2;
constexpr int32_t kMine = 24;
constexpr int32_t kTrapBase = 51;

constexpr const char* kRows = R"({"building": {
    "2": {"id": 2, "model": 2, "order": 5},
    "24": {"id": 24, "model": 24, "order": 6},
    "51": {"id": 51, "model": 51, "order": 7}
}})";

class HostMapTest : public ::testing::Test {
protected:
    // Tables and art come first, since loading a map looks up its buildings and units in them. The
    // unit table has the single type 301, so another type counts as unknown, which the last test
    // uses.
    void SetUp() override {
        auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "building.json",
                                                        JCManager::EncodeAsset(kRows));
        JCManager::Instance()->AddConfig<JCBuilding>(asset);
        JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "unit.json",
            JCManager::EncodeAsset(R"({"unit": {"301": {"id": 301, "model": 301, "group": 1}}})")));
        for (int32_t model : {kOil, kMine, kTrapBase}) {
            auto art = std::make_shared<Item>();
            art->id = model;
            art->sizeX = 40;  // two cells
            Config::AddItem(model, art);
        }
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        // Each host map made by MapDefine gets the recording factory here, so its views are
        // RecordingView objects and a test can read their visible flag.
        MapDefine::Variants().Host = [this](const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode) {
            MapVariant v = HostMap::Make(info, mode);
            std::static_pointer_cast<HostMap>(v.map)->viewFactory = factory;
            return v;
        };
    }

    static std::shared_ptr<CJsonBuilding> Building(int64_t id, int32_t type, int32_t level, int32_t x, int32_t y) {
        auto b = std::make_shared<CJsonBuilding>();
        b->id = id;
        b->type = type;
        b->level = level;
        b->x = x;
        b->y = y;
        return b;
    }
    // The buildings stand 200 apart and are 40 wide, so they never overlap and all four can be
    // placed on the own base. Building 2 has level 0 and building 4 is a trap base: these are the
    // two that the modes filter differently.
    static std::shared_ptr<CJsonPlayer> Player(int32_t expansion = 0) {
        auto p = std::make_shared<CJsonPlayer>();
        p->base2 = std::make_shared<CJsonBase>();
        p->base2->ex_pansion = expansion;
        p->building.InsertOrAssign(1, Building(1, kOil, 3, 100, 100));
        p->building.InsertOrAssign(2, Building(2, kOil, 0, 300, 100));  // being built
        p->building.InsertOrAssign(3, Building(3, kMine, 1, 100, 300));
        p->building.InsertOrAssign(4, Building(4, kTrapBase, 1, 300, 300));
        auto unit = std::make_shared<CJsonUnit>();
        unit->id = 7;
        unit->type = 301;
        unit->lev = 1;
        p->units.InsertOrAssign(7, unit);
        return p;
    }
    // A null player is allowed and goes on to the map as it is; one test depends on that.
    HostMap& Enter(const std::shared_ptr<CJsonPlayer>& player, HostMapMode mode) {
        MapDefine::Instance()->InitHostMap(player, mode);
        auto* map = dynamic_cast<HostMap*>(MapDefine::CurrentMap());
        EXPECT_NE(map, nullptr);
        return *map;
    }
    static void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }

    eng::test::EngineHarness harness;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
};

TEST_F(HostMapTest, TheOwnBaseLoadsEverythingOnACopyAndPlacesItWithGridsOneCellLargerForPaths) {
    auto player = Player(2);
    HostMap& map = Enter(player, HostMapMode::hostMap);
    EXPECT_EQ(map.SelfMapType(), MapType::HostMap);
    EXPECT_EQ(map.ExpandNumber(), 2);
    ASSERT_NE(map.Grid(), nullptr);
    ASSERT_NE(map.PathGrid(), nullptr);
    EXPECT_EQ(map.Grid()->MapSize(), (eng::Vector2Int{map.XNumber(), map.YNumber()}));
    // The path grid has a border of one cell on every side, hence 2 more in each direction: a map
    // 50 cells wide gets a path grid of 52.
    EXPECT_EQ(map.PathGrid()->MapSize(), (eng::Vector2Int{map.XNumber() + 2, map.YNumber() + 2}));
    EXPECT_EQ(map.MapBuildDic().size(), 4u) << "the own base shows what is being built and the trap bases";
    EXPECT_EQ(map.PlacedCount(), 4);
    EXPECT_EQ(map.FailingCount(), 0);
    // The copy lets a mode filter its records without changing those of the caller.
    EXPECT_NE(map.player(), player) << "the map works on its own copy";
    EXPECT_EQ(map.player()->building.size(), 4u);
    EXPECT_EQ(map.DisplayDic().size(), 11u) << "ten miners and a tractor";
    // The cast checks the handler's real type, as a non-null handler alone could also be a more
    // general one.
    EXPECT_NE(dynamic_cast<HostMapHandler*>(map.Handler()), nullptr) << "the own base's handler";
    EXPECT_TRUE(map.MapActive());
}

TEST_F(HostMapTest, AnObservedBaseLacksUnbuiltAndTrapBasesHidesItsMinesAndHasNoWalkers) {
    auto player = Player();
    HostMap& map = Enter(player, HostMapMode::observer);
    EXPECT_TRUE(map.MapBuildDic().count(1));
    EXPECT_FALSE(map.MapBuildDic().count(2)) << "level 0";
    EXPECT_FALSE(map.MapBuildDic().count(4)) << "a super-trap base";
    ASSERT_TRUE(map.MapBuildDic().count(3));
    EXPECT_TRUE(map.DisplayDic().empty());
    // Buildings 2 and 4 are missing from the map, yet the given record still has all four, so the
    // filter ran on the map's own copy.
    EXPECT_EQ(player->building.size(), 4u) << "the given record is not filtered";
    ASSERT_TRUE(map.MapWorld()->Buildings().Contains(3));
    // The static cast is valid because SetUp made the recording factory the source of this map's
    // views. The mine stays in the dictionary and in the world and only its view is hidden, unlike
    // buildings 2 and 4, which are not there at all.
    auto mine = std::static_pointer_cast<RecordingView>(*map.MapWorld()->Buildings().Find(3));
    EXPECT_FALSE(mine->visible);
    auto oil = std::static_pointer_cast<RecordingView>(*map.MapWorld()->Buildings().Find(1));
    EXPECT_TRUE(oil->visible);
}

TEST_F(HostMapTest, TheEditorKeepsTrapBasesAndUnitRecordsButNotTheirEntities) {
    // The editor shares one rule with the observer, no building of level 0, and differs in the
    // other: trap bases stay. The unit keeps its record in the dictionary while the world has no
    // entity for it, so code for this mode cannot expect a view behind each unit record.
    HostMap& map = Enter(Player(), HostMapMode::battleEditor);
    EXPECT_FALSE(map.MapBuildDic().count(2));
    EXPECT_TRUE(map.MapBuildDic().count(4));
    ASSERT_TRUE(map.MapUnitDic().count(7));
    EXPECT_FALSE(map.MapUnitDic().at(7)->EditorTag);
    EXPECT_FALSE(map.MapWorld()->Units().Contains(7)) << "the entity is destroyed";
}

TEST_F(HostMapTest, OnlyTheOwnBaseFollowsBuildingEventsWhileEveryModeFollowsUnitSync) {
    struct Case {
        HostMapMode mode;
        bool followsBuildings;
    };
    for (const Case c : {Case{HostMapMode::hostMap, true}, Case{HostMapMode::observer, false},
                         Case{HostMapMode::battleEditor, false}}) {
        // Each mode starts from a new Player, since the own base really changes building 1 and the
        // next case must find it at level 3 again.
        HostMap& map = Enter(Player(), c.mode);
        int reports = 0;
        // The reporter is a static slot and its lambda refers to the local counter. It is
        // therefore emptied at the end of each round, before the counter goes out of scope.
        BaseMap::UnitsReporter() = [&](const MapUnitDictionary&) { ++reports; };
        CEventManager::FireEvent(nullptr, CEvent::UnitSync{});
        EXPECT_EQ(reports, 1) << HostMapModeName(c.mode);

        auto build = map.GetMapBuildData(1);
        ASSERT_NE(build, nullptr);
        // The level is raised on a copy. Changing the record the map holds would give 9 in all
        // three modes, and the test could no longer tell whether the event was followed.
        auto changed = std::make_shared<CJsonBuilding>(*build->buildingData->ServerData());
        changed->level = 9;
        auto data = std::make_shared<BuildingData>(1, map.GetBuildingConfig(kOil), changed);
        CEventManager::FireEvent(nullptr, CEvent::BuildingChange(data));
        // One comparison covers both outcomes: the level is 9 exactly when the mode follows
        // buildings, and otherwise it stays at 3.
        EXPECT_EQ(build->buildingData->ServerData()->level == 9, c.followsBuildings) << HostMapModeName(c.mode);
        BaseMap::UnitsReporter() = nullptr;
    }
}

TEST_F(HostMapTest, OverlappingBuildingsAreCountedAsFailing) {
    DebugOn();
    auto player = Player();
    player->building.InsertOrAssign(5, Building(5, kOil, 1, 100, 100));  // on building 1
    eng::test::LogCapture log;
    HostMap& map = Enter(player, HostMapMode::hostMap);
    // Each of the five records ends up either placed or failing, so the sum shows that none is
    // lost. The log line then names the later id 5 as the one that did not fit, and not building 1
    // whose place it shares.
    EXPECT_EQ(map.PlacedCount() + map.FailingCount(), 5);
    EXPECT_GE(map.FailingCount(), 1);
    EXPECT_TRUE(log.Contains("+++++原始建筑数据不兼容[建筑相交或者出地图了]ID:5"));
}

TEST_F(HostMapTest, ANullRecordLeavesAnEmptyPlacedMapAndAnUnknownModeRaises) {
    DebugOn();
    eng::test::LogCapture log;
    // The load reports the null record and leaves the world unset, but the steps after it still
    // run, so the map has a grid and no buildings. Code that works on such a map has to expect a
    // null MapWorld.
    HostMap& map = Enter(nullptr, HostMapMode::hostMap);
    EXPECT_TRUE(log.Contains("地图初始化失败,主城玩家数据为空"));
    EXPECT_EQ(map.MapWorld(), nullptr);
    EXPECT_TRUE(map.MapBuildDic().empty());
    EXPECT_NE(map.Grid(), nullptr) << "the build goes on";

    HostMap odd;
    // Value 3 lies just past the three modes. SetMode accepts it silently, and the exception comes
    // from BuildHostMap, where the mode is used.
    odd.SetMode(static_cast<HostMapMode>(3));
    EXPECT_THROW(odd.BuildHostMap(Player(), 0, true), std::out_of_range);
}

TEST_F(HostMapTest, TheOwnBaseRebuildsInPlaceKeepingItsRecords) {
    HostMap& map = Enter(Player(), HostMapMode::hostMap);
    auto before = map.GetMapBuildData(1);
    // With true the map is rebuilt within this call: the checks below read the new grid and the
    // placement count without a further step.
    map.MapExpand(3, true);
    EXPECT_EQ(map.ExpandNumber(), 3);
    EXPECT_EQ(map.GetMapBuildData(1), before) << "the loaded records are placed again";
    EXPECT_EQ(map.Grid()->MapSize().x, map.XNumber());
    // The count is 4 again and not 8, so a rebuild starts counting anew.
    EXPECT_EQ(map.PlacedCount(), 4);
    ASSERT_FALSE(before->PlaceList.empty());
    const eng::Vector2Int cell = before->PlaceList.front().first;
    // The new grid starts without the tags of the old one, so placing the old records has to mark
    // their cells again. Otherwise the building would be in the dictionary while its cells counted
    // as free.
    EXPECT_EQ(map.Grid()->Item(map.Grid()->XYToIndex(cell.x, cell.y)).obstacle, 1) << "tagged on the new grid";
}

TEST_F(HostMapTest, AUnitOfATypeWithoutConfigIsLoggedAndLeftWithoutAViewInsteadOfEndingTheBuild) {
    auto player = Player();
    player->units.begin()->second->type = 0;      // no unit row
    // This replaces the wrapper from SetUp and has to happen before Enter, which calls the maker.
    // With the recording factory in use, the entity layer would not be asked for a view and the
    // failure could not show.
    MapDefine::Variants().Host = &HostMap::Make;  // the entity layer's own views
    eng::test::LogCapture log;
    HostMap& map = Enter(player, HostMapMode::hostMap);
    ASSERT_NE(map.MapWorld(), nullptr);
    EXPECT_FALSE(map.MapWorld()->Units().Contains(7));
    EXPECT_TRUE(log.Contains("BaseMapWorld: unit 7 has no view"));
    EXPECT_EQ(map.MapBuildDic().size(), 4u) << "the build went on";
}

}  // namespace
}  // namespace wendle::test
