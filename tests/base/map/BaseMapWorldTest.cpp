// The base-map entity world: which records get view entities and in what order, the by-id
// forwards and their defaults, the group operations and the teardown.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/map/BaseMapWorld.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "TestMap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// Checks how a base-map world turns player, alliance, unit and hero records into view entities,
// and how its by-id calls reach those views. The fixture shows a map whose views come from a
// `RecordingFactory`, so results are read from what the factory was asked for as well as from the
// world's dictionaries. Records hold positions in hundredths of a world unit with y the other way
// up: 100, 200 is expected at 1, -2. The tests of look-ups and group operations put
// `RecordingView`s straight into the dictionaries instead of starting from records.
std::shared_ptr<CJsonBuilding> BuildingRecord(int64_t id, int32_t type, int64_t x = 0, int64_t y = 0) {
    auto b = std::make_shared<CJsonBuilding>();
    b->id = id;
    b->type = type;
    b->x = x;
    b->y = y;
    b->level = 2;
    return b;
}

// The default container 0 and status 0 are the values that let a unit be shown; a test changes one
// of them to keep it out. The fixed place and angle give a shown unit the position (1.5, -2.5) and
// the rotation 270.
std::shared_ptr<CJsonUnit> UnitRecord(int64_t id, int32_t type, int64_t container = 0, int16_t status = 0) {
    auto u = std::make_shared<CJsonUnit>();
    u->id = id;
    u->type = type;
    u->container = container;
    u->status = status;
    u->x = 150;
    u->y = 250;
    u->angle = -90;
    return u;
}

// Members are destroyed in reverse order, so the map goes before the factory and the harness goes
// last. `map` has to stay below `factory`, because its initialiser reads it.
class BaseMapWorldTest : public ::testing::Test {
protected:
    void SetUp() override { ShowMap(map); }

    BaseMapWorld& World() { return *map->MapWorld(); }

    eng::test::EngineHarness harness;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<TestMap> map = std::make_shared<TestMap>(0, factory);
};

// The ids are inserted as 7, then 3, so the two orders differ: a battle makes 3 first, a host base
// makes 7 first.
TEST_F(BaseMapWorldTest, BattleBuildingsAreMadeInAscendingIdAndOthersInRecordOrder) {
    auto player = std::make_shared<CJsonPlayer>();
    player->building.InsertOrAssign(7, BuildingRecord(7, 1001, 100, 200));
    player->building.InsertOrAssign(3, BuildingRecord(3, 1002));
    World().InitBattle(player);
    ASSERT_EQ(factory->made.size(), 2u);
    EXPECT_EQ(factory->made[0].id, 3);
    EXPECT_EQ(factory->made[1].id, 7);
    EXPECT_TRUE(factory->made[1].inBattle);
    EXPECT_EQ(factory->made[1].position, (eng::Vector2{1.0f, -2.0f}));

    // A second map gives a world with no views yet; in the first one both ids are already shown
    // and would be skipped.
    auto host = std::make_shared<TestMap>(0, factory);
    ShowMap(host);
    // Only `made` is emptied. `views` keeps growing, so its last entry is still the newest view,
    // here that of building 3 at the origin.
    factory->made.clear();
    host->MapWorld()->InitHost(player);
    ASSERT_EQ(factory->made.size(), 2u);
    EXPECT_EQ(factory->made[0].id, 7);
    EXPECT_FALSE(factory->made[0].inBattle);
    EXPECT_EQ(factory->views.back()->position, (eng::Vector2{0, 0}));
}

// Inserting 9 before 4 tells list order from id order. The null entry is passed over, and a null
// city adds nothing to the two views already made.
TEST_F(BaseMapWorldTest, TheAllianceCityShowsItsBuildingsInListOrder) {
    auto city = std::make_shared<CJsonAllianceInfo>();
    city->building.InsertOrAssign(9, BuildingRecord(9, 2001, 100, 100));
    city->building.InsertOrAssign(4, BuildingRecord(4, 2002));
    city->building.InsertOrAssign(6, nullptr);  // a hole in the list
    World().InitAlliance(city);
    ASSERT_EQ(factory->made.size(), 2u);
    EXPECT_EQ(factory->made[0].id, 9);
    EXPECT_EQ(factory->made[1].id, 4);
    EXPECT_FALSE(factory->made[0].inBattle);
    World().InitAlliance(nullptr);
    EXPECT_EQ(factory->made.size(), 2u);
}

// The building of type 51 gets no view of its own. The trap record that names it by `building_id`
// supplies the type, 9001, and the building supplies the place: 300, 400 becomes (3, -4).
TEST_F(BaseMapWorldTest, ATrapBaseInBattleGetsOnlyItsSuperTrap) {
    auto player = std::make_shared<CJsonPlayer>();
    player->building.InsertOrAssign(5, BuildingRecord(5, 51, 300, 400));
    auto trap = std::make_shared<CJsonSuperTrap>();
    trap->building_id = 5;
    trap->previous_type = 9001;
    trap->previous_level = 3;
    player->super_trap.InsertOrAssign(1, trap);
    auto stray = std::make_shared<CJsonSuperTrap>();
    stray->building_id = 99;  // on no trap base
    player->super_trap.InsertOrAssign(2, stray);
    World().InitBattle(player);
    EXPECT_TRUE(factory->made.empty());
    EXPECT_TRUE(World().Buildings().empty());
    ASSERT_EQ(factory->superTraps.size(), 1u);
    EXPECT_EQ(factory->superTraps[0].first, 9001);
    EXPECT_NEAR(factory->superTraps[0].second.x, 3.0f, 1e-5);
    EXPECT_NEAR(factory->superTraps[0].second.y, -4.0f, 1e-5);
}

// Units 1 to 4 each break one condition and unit 5 breaks none, so a single view proves all four
// exclusions.
TEST_F(BaseMapWorldTest, UnitsAndHeroesThatAreNotStandingInTheBaseGetNoView) {
    // Maps a unit type to its group: type 30 is in group 3 and type 50 in group 5. Type 10 has no
    // entry here.
    factory->groups = {{30, 3}, {50, 5}};
    eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>> units;
    units.InsertOrAssign(1, UnitRecord(1, 10, 77));      // in a container
    units.InsertOrAssign(2, UnitRecord(2, 30));          // air force
    units.InsertOrAssign(3, UnitRecord(3, 50));          // group 5
    units.InsertOrAssign(4, UnitRecord(4, 10, 0, 101));  // status 101
    units.InsertOrAssign(5, UnitRecord(5, 10));          // shown
    World().CreateUnit(units);
    ASSERT_EQ(factory->made.size(), 1u);
    EXPECT_EQ(factory->made[0].id, 5);
    ASSERT_TRUE(World().Units().Contains(5));
    EXPECT_EQ(World().GetUnitPosition(5), (eng::Vector2{1.5f, -2.5f}));
    // The record's -90 is answered as a positive angle: -90 + 360 = 270.
    EXPECT_EQ(World().GetRotation(5), 270);

    // A hero is shown by its `build_id`: 0 keeps it out, 40 lets it in. Its view is made with
    // `hero_type` as the config id.
    eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>> heroes;
    auto idle = std::make_shared<CJsonHero>();
    idle->build_id = 0;
    auto placed = std::make_shared<CJsonHero>();
    placed->build_id = 40;
    placed->hero_type = 6001;
    heroes.InsertOrAssign(11, idle);
    heroes.InsertOrAssign(12, placed);
    World().CreateHero(heroes);
    EXPECT_FALSE(World().Heroes().Contains(11));
    EXPECT_TRUE(World().Heroes().Contains(12));
    EXPECT_EQ(factory->made.back().configId, 6001);
}

TEST_F(BaseMapWorldTest, AnIdAlreadyShownIsSkippedBeforeAnyEntityIsMade) {
    World().CreateBuilding(*BuildingRecord(1, 1001), false);
    // The capture starts after the first creation, so the one error counted belongs to the
    // repeated id.
    eng::test::LogCapture log;
    World().CreateBuilding(*BuildingRecord(1, 1002), false);
    // Still one: the second record never reached the factory, so no entity is left over without a
    // dictionary entry.
    EXPECT_EQ(factory->made.size(), 1u);
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
    EXPECT_EQ(World().Buildings().size(), 1u);
}

// The two writes must pass without effect on an empty world, and each read gives the zero, `None`
// or null value of its type.
TEST_F(BaseMapWorldTest, LookUpsOfUnknownIdsDoNothingAndAnswerTheDefaults) {
    World().SetUnitPosition(1, {1, 1}, true);
    World().DestroyBuilding(1);
    EXPECT_EQ(World().GetUnitPosition(1), (eng::Vector2{}));
    EXPECT_EQ(World().GetHeroPosition(1), (eng::Vector2{}));
    EXPECT_EQ(World().GetDisplayPosition(1), (eng::Vector2{}));
    EXPECT_EQ(World().GetRotation(1), 0);
    EXPECT_EQ(World().UnitMoveState(1), NavAgentStatus::State::None);
    EXPECT_TRUE(World().GetBuildingEntity(1).IsNull());
}

TEST_F(BaseMapWorldTest, FindClickUnitAnswersMinusOneOverGroundAndTheUnitsIdOverIt) {
    // The view's number 4 differs from its key 8, so the answer 8 can only be the dictionary key.
    auto view = std::make_shared<RecordingView>(4);
    World().Units().InsertOrAssign(8, view);
    // Starts at neither expected value, so -1 shows that the call writes the result even when
    // nothing is hit.
    int64_t id = 0;
    World().FindClickUnit({0, 0}, id);
    EXPECT_EQ(id, -1);
    factory->clicked = view->GetEntity();
    World().FindClickUnit({0, 0}, id);
    EXPECT_EQ(id, 8);
}

// An unknown unit leaves the caller's list as it was. A known one replaces it, so 42 is gone
// afterwards.
TEST_F(BaseMapWorldTest, FindKindsUnitKeepsTheListForAnUnknownUnitAndMatchesTypesOtherwise) {
    std::vector<int64_t> list = {42};
    World().FindKindsUnit(1, list);
    EXPECT_EQ(list, (std::vector<int64_t>{42}));

    for (int64_t id : {1, 2, 3}) {
        auto view = std::make_shared<RecordingView>(static_cast<int32_t>(id));
        World().Units().InsertOrAssign(id, view);
        // Units 1 and 2 share type 10 and unit 3 has type 20. The type comes from the map's unit
        // data, so each view needs an entry there too.
        map->MapUnitDic()[id] = std::make_shared<BaseMapUnitData>(UnitRecord(id, id == 3 ? 20 : 10), nullptr);
    }
    // The candidates come as 2, 3, 1. Dropping 3 for its type leaves 2, 1, which shows that this
    // order is kept and that the asked unit itself is included.
    factory->kinds = {World().Units().Find(2)->get()->GetEntity(), World().Units().Find(3)->get()->GetEntity(),
                      World().Units().Find(1)->get()->GetEntity()};
    World().FindKindsUnit(1, list);
    EXPECT_EQ(list, (std::vector<int64_t>{2, 1}));
}

TEST_F(BaseMapWorldTest, AGroupMoveStartsTheRecordsMovesAndSendsTheEntities) {
    for (int64_t id : {1, 2}) {
        World().Units().InsertOrAssign(id, std::make_shared<RecordingView>(static_cast<int32_t>(id)));
        map->MapUnitDic()[id] = std::make_shared<BaseMapUnitData>(UnitRecord(id, 10), nullptr);
    }
    // Id 9 is on no map and is skipped without stopping the ids after it, so two entities are
    // sent.
    World().UnitsMoveTo({2, 9, 1}, {1, 1});
    EXPECT_EQ(factory->moved.size(), 2u);
    EXPECT_TRUE(map->GetMapUnitData(1)->IsMoving());
    EXPECT_TRUE(map->GetMapUnitData(2)->IsMoving());
}

// `views` is indexed from 0 while the ids start at 1, so `views[1]` is building 2.
TEST_F(BaseMapWorldTest, SelectionKeepsExactlyTheNamedBuilding) {
    std::vector<std::shared_ptr<RecordingView>> views;
    for (int64_t id : {1, 2, 3}) {
        views.push_back(std::make_shared<RecordingView>(static_cast<int32_t>(id)));
        World().Buildings().InsertOrAssign(id, views.back());
    }
    World().SelectAllBuilding(true);
    World().UnSelectAllBuildingExcept(2);
    EXPECT_FALSE(views[0]->selected);
    EXPECT_TRUE(views[1]->selected);
    World().UnSelectAllBuildingExcept(99);  // no building: none stays selected
    for (const auto& v : views) {
        EXPECT_FALSE(v->selected);
    }
}

// The hit points drop to 0 and the entry leaves the dictionary, but the view is not told to
// destroy itself. The test's own pointer keeps it readable after that.
TEST_F(BaseMapWorldTest, AGuideBuildingIsForgottenAtZeroHitPointsNotDestroyed) {
    auto view = std::make_shared<RecordingView>(1);
    World().Buildings().InsertOrAssign(1, view);
    World().DestroyGuideBuilding(1);
    EXPECT_EQ(view->hp, 0);
    EXPECT_FALSE(view->destroyed);
    EXPECT_FALSE(World().Buildings().Contains(1));
}

TEST_F(BaseMapWorldTest, DisposeDestroysEveryViewEntity) {
    std::vector<std::shared_ptr<RecordingView>> views;
    // One view goes into each of the four dictionaries under the same key, so one that `Dispose`
    // passed over would show up as a view not destroyed.
    for (ViewEntityDictionary* dic : {&World().Buildings(), &World().Units(), &World().Heroes(), &World().Display()}) {
        views.push_back(std::make_shared<RecordingView>(static_cast<int32_t>(views.size() + 1)));
        dic->InsertOrAssign(1, views.back());
    }
    World().Dispose();
    for (const auto& v : views) {
        EXPECT_TRUE(v->destroyed);
    }
    EXPECT_TRUE(World().Buildings().empty() && World().Units().empty() && World().Heroes().empty() &&
                World().Display().empty());
}

// The expected text says that the player data is empty and that the world failed to initialise.
// Null data ends in this log line and no views, not in a crash.
TEST_F(BaseMapWorldTest, AHostWorldWithoutPlayerDataLogsAndMakesNothing) {
    ASSERT_TRUE(wendle::test::SetDebugSwitch(true));
    eng::test::LogCapture log;
    World().InitHost(nullptr);
    EXPECT_TRUE(log.Contains("玩家数据为空，world初始化失败"));
    EXPECT_TRUE(factory->made.empty());
}

}  // namespace
}  // namespace wendle::test
