// The alliance city map: the own alliance's city shares the alliance's live building models,
// another alliance's gets models of its own; a pushed building reaches the map's model as a
// copy and refreshes its sparkle and time bar.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "app/ports/AlliancePort.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/input/AllianceMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/MapDefine.h"
#include "base/models/AllianceMap.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// The two building types. SetUp also uses each number as the art id and as the model id, so one
// constant finds all three.
constexpr int32_t kCenter = 151;
constexpr int32_t kTower = 152;
// The union id given to the own player. Tests get a foreign city by adding 1 to it.
constexpr int64_t kOwnAlliance = 900;

/// The alliance manager of the own alliance: its live building models and config rows.
class Alliance final : public AlliancePort {
public:
    // Looks the id up without inserting, so an unknown building gives null and leaves the map of
    // live models unchanged.
    std::shared_ptr<AllianceBuildingData> GetBuildingData(int64_t id) override {
        const auto it = live.find(id);
        return it == live.end() ? nullptr : it->second;
    }
    std::shared_ptr<JCBuildingData> GetBuildingConfig(int32_t type) override {
        const auto it = rows.find(type);
        return it == rows.end() ? nullptr : it->second;
    }
    std::unordered_map<int64_t, std::shared_ptr<AllianceBuildingData>> live;
    std::unordered_map<int32_t, std::shared_ptr<JCBuildingData>> rows;
};

// Fills only the identity, level and place; a test that needs a running upgrade sets begin_upgrade
// itself on the returned record.
std::shared_ptr<CJsonBuilding> Building(int64_t id, int32_t type, int32_t level, int64_t x, int64_t y) {
    auto b = std::make_shared<CJsonBuilding>();
    b->id = id;
    b->type = type;
    b->level = level;
    b->x = x;
    b->y = y;
    return b;
}

class AllianceMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        AlliancePort::Install(alliance);
        for (int32_t type : {kCenter, kTower}) {
            auto art = std::make_shared<Item>();
            art->id = type;
            // With this edge the map data gets a pixel edge of 40 and a grid number of 2, that is
            // 20 pixels to a cell.
            art->sizeX = 40;  // two cells
            Config::AddItem(type, art);
            auto row = std::make_shared<JCBuildingData>();
            row->id = type;
            row->model = type;
            // Indexed by the current level: a level 1 building reads entry 1 for its way to level
            // 2. Entry 0 stays at its defaults, and there is none for level 3.
            row->costs.resize(3);
            row->costs[1].time = 100;  // level 1 to 2
            row->costs[2].time = 100;  // level 2 to 3
            alliance->rows[type] = row;
        }
        // The player's union id is what the city's id is compared with to decide whether the city
        // is the own one, so it must be in place before a map is entered.
        auto self = std::make_shared<CJsonPlayer>();
        self->base2 = std::make_shared<CJsonBase>();
        self->base2->union_id = kOwnAlliance;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = self;
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        // Wraps the normal creation to hand the map the recording factory before the root enters
        // it, so that views are made by the test's factory from the start.
        MapDefine::Variants().Alliance = [this](const std::shared_ptr<CJsonAllianceInfo>& info) {
            MapVariant v = AllianceMap::Make(info);
            std::static_pointer_cast<AllianceMap>(v.map)->viewFactory = factory;
            return v;
        };
    }
    // A centre at level 1 and a tower at level 2. The different levels let a test notice when one
    // building's data ends up on the other.
    std::shared_ptr<CJsonAllianceInfo> City(int64_t unionId) {
        auto info = std::make_shared<CJsonAllianceInfo>();
        info->union_id = unionId;
        info->building.InsertOrAssign(1, Building(1, kCenter, 1, 200, 300));
        info->building.InsertOrAssign(2, Building(2, kTower, 2, 600, 300));
        return info;
    }
    // The alliance manager's own models of the own city.
    void LiveModels(const CJsonAllianceInfo& info) {
        for (const auto& [id, b] : info.building) {
            // Each live model gets a deep copy of the record, so the models and the city's record
            // share no building objects, and a test can tell by pointer which of them the map
            // took.
            alliance->live[id] = std::make_shared<AllianceBuildingData>(
                id, alliance->rows[b->type], std::make_shared<CJsonBuilding>(b->DeepClone()));
        }
    }
    // Enters the city through the root, as the game does, and returns the current map. The check
    // is an EXPECT because ASSERT cannot be used in a function that returns a value. Take a new
    // reference after each entry, since the next one replaces the current map.
    AllianceMap& Enter(const std::shared_ptr<CJsonAllianceInfo>& info) {
        MapDefine::Instance()->InitAllianceMap(info);
        auto* map = dynamic_cast<AllianceMap*>(MapDefine::CurrentMap());
        EXPECT_NE(map, nullptr);
        return *map;
    }

    eng::test::EngineHarness harness;
    std::shared_ptr<Alliance> alliance = std::make_shared<Alliance>();
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
};

TEST_F(AllianceMapTest, TheOwnCitySharesTheLiveModelsAndStandsOnItsGrid) {
    auto info = City(kOwnAlliance);
    // Needed before the entry: an own city takes its models from the manager while the map is
    // being built.
    LiveModels(*info);
    AllianceMap& map = Enter(info);
    EXPECT_EQ(map.SelfMapType(), MapType::AllianceMap);
    EXPECT_NE(dynamic_cast<AllianceMapHandler*>(map.Handler()), nullptr);
    EXPECT_EQ(map.AllianceInfo(), info);
    ASSERT_NE(map.Grid(), nullptr);
    ASSERT_EQ(map.MapBuildDic().size(), 2u);
    const auto center = map.GetMapBuildData(1);
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->buildingData, alliance->live[1]) << "the live model itself";
    EXPECT_EQ(center->LocalConfigID, kCenter);
    EXPECT_EQ(center->ModelID, kCenter);
    EXPECT_EQ(center->PixelEdge, 40);
    // Two cells follow from the art's 40 pixels.
    EXPECT_EQ(center->GridNumber, 2);
    EXPECT_EQ(center->SPosition(), (eng::Vector2Int{200, -300})) << "the server's y is negated";
    EXPECT_EQ(center->CacheLevel, 1);
    EXPECT_EQ(map.GetMapBuildData(2)->CacheLevel, 2);
    EXPECT_TRUE(AllianceMapHandler::CheckIsMineAlliance());
}

TEST_F(AllianceMapTest, AnotherAlliancesCityMakesItsOwnModelsFromItsRecord) {
    auto info = City(kOwnAlliance + 1);
    // The ids 1 and 2 are the same in both places, so a lookup by id alone would wrongly succeed
    // here.
    LiveModels(*info);  // the manager's models must not be used for a foreign city
    AllianceMap& map = Enter(info);
    ASSERT_EQ(map.MapBuildDic().size(), 2u);
    const auto tower = map.GetMapBuildData(2);
    ASSERT_NE(tower, nullptr);
    auto* model = dynamic_cast<AllianceBuildingData*>(tower->buildingData.get());
    ASSERT_NE(model, nullptr);
    EXPECT_NE(tower->buildingData, alliance->live[2]);
    // Compares pointers: the model holds the record object from the city's data, not a copy of it.
    EXPECT_EQ(model->ServerData(), *info->building.Find(2)) << "the alliance record's own building";
    EXPECT_EQ(model->LocCfg(), alliance->rows[kTower]);
    EXPECT_EQ(model->Level(), 2);
    EXPECT_FALSE(AllianceMapHandler::CheckIsMineAlliance());

    // A player outside any alliance owns no city, even one whose record carries id 0.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 0;
    // Both ids are 0 now, so a plain comparison would call the city the player's own. Zero has to
    // count as no alliance.
    AllianceMap& none = Enter(City(0));
    ASSERT_NE(none.GetMapBuildData(1), nullptr);
    EXPECT_NE(none.GetMapBuildData(1)->buildingData, nullptr) << "a model of its own, not a missing live one";
    EXPECT_FALSE(AllianceMapHandler::CheckIsMineAlliance());
}

TEST_F(AllianceMapTest, ABuildingWithoutArtIsLeftOffAndANullRecordLeavesAnEmptyCity) {
    auto info = City(kOwnAlliance + 1);
    // Type 160 was given neither an art item nor a config row in SetUp. The building is skipped,
    // while the other two are still placed.
    info->building.InsertOrAssign(3, Building(3, 160, 1, 1000, 300));  // a city building without art
    AllianceMap& map = Enter(info);
    EXPECT_EQ(map.MapBuildDic().size(), 2u);
    EXPECT_EQ(map.GetMapBuildData(3), nullptr);

    // A null record still gives a current AllianceMap with a grid, but without buildings or an
    // entity world, so code using such a map has to expect a null MapWorld.
    AllianceMap& empty = Enter(nullptr);
    EXPECT_TRUE(empty.MapBuildDic().empty());
    EXPECT_EQ(empty.MapWorld(), nullptr);
    EXPECT_NE(empty.Grid(), nullptr) << "the build goes on without data";
}

TEST_F(AllianceMapTest, APushedBuildingReachesTheMapAsACopyWithItsSparkleAndTimeBar) {
    auto info = City(kOwnAlliance);
    LiveModels(*info);
    AllianceMap& map = Enter(info);
    const auto record = map.GetMapBuildData(1);
    // Created after the entry, so events fired while the map was being built are not counted.
    EventTap<CEvent::OpenTwinkle, CEvent::OpenTimeBar> tap;

    // Level 2 arrives while the next upgrade already runs: 100 s from 10 s ago.
    auto pushed = Building(1, kCenter, 2, 200, 300);
    // The building is at level 2 now, so entry 2 of the costs applies: 100 s in all, 10 s gone, 90
    // s left.
    pushed->begin_upgrade = Utility::GetServerTime() - 10;
    // The push goes to the manager's model, not to the map. Setting the record fires the building
    // update event, and the map takes the change from there.
    alliance->live[1]->SetServerData(pushed);

    ASSERT_NE(record->buildingData->ServerData(), nullptr);
    EXPECT_NE(record->buildingData->ServerData(), pushed) << "the map's model holds a copy";
    EXPECT_EQ(record->buildingData->Level(), 2);
    EXPECT_EQ(record->CacheLevel, 2);
    EXPECT_EQ(alliance->live[1]->GetUpgradeRemainTime(), 90);
    const auto names = tap.Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "OpenTwinkle") << "the level-up sparkle once";
    // The level rose by one step, so exactly one sparkle is expected. For the time bar below it
    // only matters that it was opened, not how often.
    EXPECT_EQ(std::count(names.begin(), names.end(), "OpenTwinkle"), 1);
    EXPECT_NE(std::count(names.begin(), names.end(), "OpenTimeBar"), 0);

    // A building the alliance does not know changes nothing.
    const size_t before = tap.Size();
    // Fired directly, since there is no live model with this id whose setter could send it. The id
    // is missing from both the manager and the map.
    CEvent::AllianceBuildingUpdate unknown;
    unknown.BuildingId = 77;
    CEventManager::FireEvent(nullptr, unknown);
    EXPECT_EQ(tap.Size(), before);
}

TEST_F(AllianceMapTest, AnAllianceBuildingsUpgradeRunsOnTheServerClock) {
    auto row = alliance->rows[kCenter];
    struct Case {
        const char* name;
        int64_t beginAgo;  // seconds since the upgrade began; < 0: none runs
        int32_t expected;
    };
    const Case cases[] = {
        {"none running", -1, 0},
        {"just begun", 0, 100},
        {"half way", 50, 50},
        {"overdue", 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Building(1, kCenter, 1, 0, 0);
        // A start time of 0 is how a record says that no upgrade runs. A negative offset in the
        // table selects that case and is never subtracted from the clock.
        record->begin_upgrade = c.beginAgo < 0 ? 0 : Utility::GetServerTime() - c.beginAgo;
        AllianceBuildingData model(1, row, record);
        // The time left is the 100 s of the level 1 entry minus the time since the start: 50 s ago
        // leaves 50. At 500 s ago the result is held at 0 instead of going to -400.
        EXPECT_EQ(model.GetUpgradeRemainTime(), c.expected);
        // An upgrade whose time is up counts as no longer running, even though the record still
        // carries its start time.
        EXPECT_EQ(model.IsUpgrading(), c.expected > 0);
    }
    // A model may exist before its record arrives; without one, no time is left.
    AllianceBuildingData bare(1, row, nullptr);
    EXPECT_EQ(bare.GetUpgradeRemainTime(), 0);

    // The reload form holds the record without telling anyone.
    EventTap<CEvent::AllianceBuildingUpdate> tap;
    bare.SetSeverDataNotSendEvent(Building(1, kCenter, 3, 0, 0));
    EXPECT_EQ(bare.Level(), 3);
    EXPECT_EQ(tap.Size(), 0u);
    bare.SetServerData(Building(1, kCenter, 4, 0, 0));
    // An ASSERT, because the next lines read the first entry and must not run on an empty list.
    ASSERT_EQ(tap.Size(), 1u);
    EXPECT_EQ(std::any_cast<const CEvent::AllianceBuildingUpdate&>(tap.All()[0].payload).BuildingId, 1);
    EXPECT_EQ(std::any_cast<const CEvent::AllianceBuildingUpdate&>(tap.All()[0].payload).BType, kCenter);
    // Hands the model the very record object it already holds, which must not send the event a
    // second time.
    bare.SetServerData(bare.ServerData());
    EXPECT_EQ(tap.Size(), 1u) << "the record already held changes nothing";
}

}  // namespace
}  // namespace wendle::test
