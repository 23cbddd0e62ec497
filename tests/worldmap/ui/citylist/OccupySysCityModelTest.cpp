// The system-city target recommendation, called directly: the three nearest unlocked cities, the cities at and
// just above the highest level held, the declared ones during preparation and battle, the king city and a locked
// city only when declared, equal distances in table order, rows missing from the table skipped.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/citylist/OccupySysCityModel.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using M = OccupySysCityModel;
constexpr int64_t kNow = 1'800'000'000;

// Area 1 (unlocked) holds the ordinary cities, area 2 is locked, area 4 is the king's square. Cities 2 and 1 lie
// at the same distance from the leader at (0, 0), city 2 first in the table.
constexpr const char* kAreas = R"({"slg_map_base":{
  "1":{"id":1,"lv":1,"coords":[[0,0],[100,100]],"unlock_time":0},
  "2":{"id":2,"lv":2,"coords":[[100,0],[200,100]],"unlock_time":10},
  "4":{"id":4,"lv":4,"coords":[[240,240],[260,260]],"unlock_time":0}}})";
constexpr const char* kCities = R"({"slg_sys_city":{
  "2":{"id":2,"type":1,"lv":1,"coords":[5,0]},
  "1":{"id":1,"type":1,"lv":1,"coords":[3,4]},
  "3":{"id":3,"type":1,"lv":1,"coords":[10,10]},
  "4":{"id":4,"type":1,"lv":2,"coords":[20,0]},
  "5":{"id":5,"type":1,"lv":2,"coords":[30,30]},
  "6":{"id":6,"type":1,"lv":1,"coords":[150,10]},
  "7":{"id":7,"type":1,"lv":3,"coords":[40,40]},
  "50":{"id":50,"type":2,"lv":5,"coords":[250,250]}}})";
// Ten-minute windows from the season start: preparation, then battle.
constexpr const char* kSchedule = R"({"slg_time":{"1":{
  "1":{"id":1,"group":1,"type":9,"open_time":[[0,10]]},
  "2":{"id":2,"group":1,"type":7,"open_time":[[10,10]]}}}})";

int32_t ServerPos(int32_t x, int32_t y) { return x + y * 500; }

class OccupySysCityModelTest : public WorldMapUiTest {
protected:
    void SetUp() override {
        Utility::SetServerTime(kNow);
        previous = ActivityMgrPort::Current();
        ActivityMgrPort::Install(activities);
        AddTable<JCSlgMapbase>(kAreas);
        AddTable<JCSlgSystemCity>(kCities);
        AddTable<JCSlgTime>(kSchedule);
        SLGHelpMgr::DestroyInstance();
        SlgMapTileMgr::DestroyInstance();  // made again, it reads the area table above
        // The map's 500 cells a side turn server positions into cells.
        auto* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        model = canvas->AddComponent<M>();
    }
    void TearDown() override { ActivityMgrPort::Install(previous); }

    /// Puts now five minutes into the window that starts `minutes` after the season start; none: no season.
    void InPhase(std::optional<int64_t> minutes) {
        if (minutes) {
            activities->season = ActivityMgrPort::ServerTypeConfig{4001, kNow - (*minutes + 5) * 60};
        } else {
            activities->season.reset();
        }
    }
    /// The reply of an alliance whose leader sits at (0, 0), holding the cities at `held` and declared on `declared`.
    static MsgRspUnionSlgCity Reply(const std::vector<std::pair<int32_t, int32_t>>& held,
                                    const std::vector<int64_t>& declared) {
        MsgRspUnionSlgCity rsp;
        rsp.data = std::make_shared<UnitSlgCityData>();
        rsp.data->pos = ServerPos(0, 0);
        for (const auto& [x, y] : held) {
            auto unit = std::make_shared<ZoneUnitData>();
            unit->pos = ServerPos(x, y);
            rsp.data->units.push_back(unit);
        }
        rsp.data->declareWarCitys = declared;
        return rsp;
    }
    static std::vector<int32_t> Ids(const M::Cfgs& cfgs) {
        std::vector<int32_t> out;
        for (const auto* c : cfgs) {
            out.push_back(c->id);
        }
        return out;
    }
    static std::vector<int32_t> Ids(const std::shared_ptr<std::vector<std::shared_ptr<JCSlgSystemCityData>>>& cfgs) {
        std::vector<int32_t> out;
        for (const auto& c : cfgs ? *cfgs : std::vector<std::shared_ptr<JCSlgSystemCityData>>{}) {
            out.push_back(c->id);
        }
        return out;
    }

    std::shared_ptr<FakeSeasonActivities> activities = std::make_shared<FakeSeasonActivities>();
    std::shared_ptr<ActivityMgrPort> previous;
    M* model = nullptr;
};

TEST_F(OccupySysCityModelTest, TheRecommendationFollowsThePhaseTheHoldingsAndTheDeclarations) {
    struct Case {
        const char* name;
        std::optional<int64_t> phase;
        std::vector<std::pair<int32_t, int32_t>> held;
        std::vector<int64_t> declared;
        std::vector<int32_t> recommend;
        std::vector<int32_t> occupied;
    };
    const std::vector<Case> cases{
        {"nothing held: the three nearest unlocked, in table order at equal distance", {}, {}, {}, {2, 1, 3}, {}},
        {"then the declared ones not yet listed; the king and a locked city only so",
         {},
         {},
         {6, 50, 1, 99},
         {2, 1, 3, 6, 50},
         {}},
        {"a level-1 city held: two unheld level-1 cities and one level-2 city, nearest first",
         {},
         {{3, 4}},
         {},
         {2, 3, 4},
         {1}},
        {"two level-1 cities held: the last unlocked level-1 city and one level-2 city",
         {},
         {{3, 4}, {5, 0}},
         {},
         {3, 4},
         {1, 2}},
        {"a held level-2 city lifts the level; a held cell without a row is skipped",
         {},
         {{20, 0}, {99, 99}},
         {7},
         {5, 7},
         {4}},
        {"preparation: the declared cities minus the held ones", 0, {{3, 4}}, {4, 1, 99}, {4}, {1}},
        {"battle without declarations: nothing", 10, {{3, 4}}, {}, {}, {1}},
        {"a held king city is among the held ones", {}, {{250, 250}}, {}, {}, {50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InPhase(c.phase);
        EventTap<CEvent::GetSysCityInfo> tap;
        model->GetUnionSlgCityInfo(Reply(c.held, c.declared));
        ASSERT_EQ(tap.Count<CEvent::GetSysCityInfo>(), 1u);
        const auto e = tap.Of<CEvent::GetSysCityInfo>()[0];
        EXPECT_EQ(Ids(e.recommend), c.recommend);
        EXPECT_EQ(Ids(e.occupied), c.occupied);
        ASSERT_TRUE(e.declareList);
        EXPECT_EQ(*e.declareList, c.declared);
        EXPECT_EQ(model->LeaderPosition(), (eng::Vector2Int{0, 0}));
    }
}

TEST_F(OccupySysCityModelTest, TheListFunctionsCalledDirectly) {
    InPhase({});
    EXPECT_EQ(Ids(M::GetSortedCfg({0, 0})), (std::vector<int32_t>{2, 1, 3, 4, 5, 7})) << "no king, no locked city";
    EXPECT_EQ(Ids(M::GetSortedCfg({40, 40})), (std::vector<int32_t>{7, 5, 3, 4, 1, 2}));
    EXPECT_EQ(Ids(M::NearestThreeCfgs({30, 30})), (std::vector<int32_t>{5, 7, 3}));
    EXPECT_EQ(M::GetCfgsMaxLevel({}), 1);
    EXPECT_EQ(M::GetCfgsMaxLevel(M::GetDeclareCfg({1, 7, 4})), 3);
    EXPECT_EQ(Ids(M::GetDeclareCfg({99, 5, 1LL << 40, 50})), (std::vector<int32_t>{5, 50}));
    EXPECT_EQ(M::Distance(3, 4, 0, 0), 25);
    EXPECT_EQ(M::Distance(-1, 2, 2, -2), 25);
    // Held: a level-1 city outside the list (locked). Three unheld level-1 cities lie nearer than any level-2 one:
    // the two nearest are taken, the third is refused, then one level-2 city.
    EXPECT_EQ(Ids(M::GreaterLevelThreeCfgs({0, 0}, M::GetDeclareCfg({6}))), (std::vector<int32_t>{2, 1, 4}));
    // The highest held level is 3: no unheld level-3 city is left and there is no level-4 city.
    EXPECT_TRUE(M::GreaterLevelThreeCfgs({0, 0}, M::GetDeclareCfg({7})).empty());
}

TEST_F(OccupySysCityModelTest, AReplyWithoutDataFiresNothing) {
    EventTap<CEvent::GetSysCityInfo> tap;
    model->GetUnionSlgCityInfo(MsgRspUnionSlgCity{});
    EXPECT_EQ(tap.Count<CEvent::GetSysCityInfo>(), 0u);
}

}  // namespace
}  // namespace wendle::test
