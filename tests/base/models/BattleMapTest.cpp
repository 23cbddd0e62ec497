// The battle, boss and tutorial maps: what of a base each loads, whether it copies the record,
// how it places, its grids and rectangle, its edge line and that it follows no live data.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapDefine.h"
#include "base/models/BattleMap.h"
#include "base/models/BossMap.h"
#include "base/models/GuideMap.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/tables/JCBuilding.gen.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/assets/Asset.h"
#include "engine/gfx/LineRenderer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// One number serves as record type, config row id and model, so a building made with kOil finds
// both its row and its art under 2; the trap base does the same under 51.
constexpr int32_t kOil = 2;
constexpr int32_t kTrapBase = 51;

class BattleMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json",
            JCManager::EncodeAsset(R"({"building": {"2": {"id": 2, "model": 2}, "51": {"id": 51, "model": 51}}})")));
        for (int32_t model : {kOil, kTrapBase}) {
            auto art = std::make_shared<Item>();
            art->id = model;
            // A cell is 20 of these units wide, so 40 covers two cells. Two factories at the same
            // x and y therefore claim the same cells.
            art->sizeX = 40;  // two cells
            Config::AddItem(model, art);
        }
        root = eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        // Init calls reach the maps through these hooks. Make builds the map and the hook then
        // sets the recording factory on it before handing it back, so views made after that come
        // from the test. The lambda captures the fixture and may be called only while that fixture
        // lives; the next SetUp replaces it.
        MapDefine::Variants().Battle = [this](const std::shared_ptr<CJsonPlayer>& info, int32_t mode) {
            MapVariant v = BattleMap::Make(info, mode);
            std::static_pointer_cast<BattleMap>(v.map)->viewFactory = factory;
            return v;
        };
        MapDefine::Variants().Guide = [this](const std::shared_ptr<CJsonPlayer>& info) {
            MapVariant v = GuideMap::Make(info);
            std::static_pointer_cast<GuideMap>(v.map)->viewFactory = factory;
            return v;
        };
        MapDefine::Variants().Boss = &BossMap::Make;
    }

    static std::shared_ptr<CJsonBuilding> Building(int64_t id, int32_t type, int32_t hitPoint, int32_t x, int32_t y) {
        auto b = std::make_shared<CJsonBuilding>();
        b->id = id;
        b->type = type;
        b->level = 1;
        // The sign decides whether the building stands: 100 and 0 pass BattleMap::FilterBuilding,
        // -1 does not.
        b->hit_point = hitPoint;
        b->x = x;
        b->y = y;
        return b;
    }
    // Two overlapping oil factories, a destroyed one and a super-trap base.
    static std::shared_ptr<CJsonPlayer> Defender() {
        auto p = std::make_shared<CJsonPlayer>();
        p->base2 = std::make_shared<CJsonBase>();
        p->building.InsertOrAssign(1, Building(1, kOil, 100, 100, 100));
        p->building.InsertOrAssign(2, Building(2, kOil, 0, 100, 100));  // on the same cells
        p->building.InsertOrAssign(3, Building(3, kOil, -1, 300, 100));
        p->building.InsertOrAssign(4, Building(4, kTrapBase, 100, 300, 300));
        return p;
    }

    eng::test::EngineHarness harness;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    MapDefine* root = nullptr;
};

TEST_F(BattleMapTest, TheFilterLeavesOutDestroyedBuildingsAndSuperTrapBasesAndKeepsTheRecord) {
    auto player = Defender();
    const auto standing = BattleMap::FilterBuilding(*player);
    EXPECT_EQ(standing.size(), 2u);
    EXPECT_TRUE(standing.Contains(1));
    EXPECT_TRUE(standing.Contains(2)) << "0 hit points still stands";
    EXPECT_FALSE(standing.Contains(3)) << "negative hit points";
    EXPECT_FALSE(standing.Contains(4)) << "a super-trap base";
    EXPECT_EQ(player->building.size(), 4u);
    EXPECT_TRUE(BattleMap::FilterBuilding(CJsonPlayer{}).empty());
}

TEST_F(BattleMapTest, ABattleMapPlacesWithoutTheOverlapTestShowsItsEdgeAndCopiesOnlyAReplay) {
    struct Case {
        int32_t mode;
        bool copied;
    };
    for (const Case c : {Case{1, false}, Case{BattleMap::kPlayback, true}}) {
        auto player = Defender();
        root->InitBattleMap(player, c.mode);
        auto* map = dynamic_cast<BattleMap*>(MapDefine::CurrentMap());
        ASSERT_NE(map, nullptr) << c.mode;
        EXPECT_TRUE(root->IsFightMode());
        EXPECT_EQ(map->battleMode(), c.mode);
        EXPECT_EQ(map->SelfMapType(), MapType::BattleMap);
        // Compares pointers: a different object means that the map copied the record, the same one
        // that it shares the caller's.
        EXPECT_EQ(map->player() != player, c.copied) << c.mode;
        ASSERT_NE(map->Grid(), nullptr);
        // The path grid is two cells larger than the map in each direction: 40 by 40 cells would
        // give 42 by 42.
        EXPECT_EQ(map->PathGrid()->MapSize(), (eng::Vector2Int{map->XNumber() + 2, map->YNumber() + 2}));
        // Four records go in; 3 falls out for its -1 hit points and 4 for its kind, which leaves 1
        // and 2.
        EXPECT_EQ(map->MapBuildDic().size(), 2u) << c.mode;
        // A building that holds cells has them in PlaceList; an empty list means that the map
        // knows the building but has not placed it.
        EXPECT_FALSE(map->MapBuildDic().at(1)->PlaceList.empty());
        EXPECT_FALSE(map->MapBuildDic().at(2)->PlaceList.empty()) << "placed over the first: no overlap test";
        EXPECT_TRUE(map->MapUnitDic().empty());
        EXPECT_TRUE(map->DisplayDic().empty()) << "no walkers in a battle";
        ASSERT_NE(root->lineRenderer.get(), nullptr);
        EXPECT_TRUE(root->lineRenderer->enabled()) << "the edge is shown";
    }
}

TEST_F(BattleMapTest, BattleAndTutorialMapsFollowNoLiveData) {
    for (bool guide : {false, true}) {
        auto player = Defender();
        guide ? root->InitGuideMap(player) : root->InitBattleMap(player, 1);
        BaseMap* map = dynamic_cast<BaseMap*>(MapDefine::CurrentMap());
        ASSERT_NE(map, nullptr);
        const eng::Vector2Int before = map->MapBuildDic().at(1)->SPosition();
        // The event names building 1, which the map does hold, at 500, 500 instead of 100, 100. A
        // map that followed live data would move it, so the position must stay as it was read
        // before the event.
        auto moved = std::make_shared<BuildingData>(1, nullptr, Building(1, kOil, 100, 500, 500));
        CEventManager::FireEvent(nullptr, CEvent::BuildingChange(moved));
        EXPECT_EQ(map->MapBuildDic().at(1)->SPosition(), before) << (guide ? "guide" : "battle");
    }
}

TEST_F(BattleMapTest, TheTutorialMapUsesTheGivenRecordAndPlacesWithTheOverlapTest) {
    auto player = Defender();
    root->InitGuideMap(player);
    auto* map = dynamic_cast<GuideMap*>(MapDefine::CurrentMap());
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(root->IsFightMode());
    // The tutorial map reports the same type as a battle map, so SelfMapType does not tell the two
    // apart; the cast above does.
    EXPECT_EQ(map->SelfMapType(), MapType::BattleMap);
    EXPECT_EQ(map->player(), player) << "no copy";
    EXPECT_EQ(map->MapBuildDic().size(), 4u) << "the tutorial filters nothing";
    // Buildings 1 and 2 claim the same cells and each blocks the other, so neither is placed,
    // while a battle map places both. Building 3 stands alone at 300, 100 and is placed in spite
    // of its -1 hit points.
    EXPECT_TRUE(map->MapBuildDic().at(1)->PlaceList.empty()) << "the overlap test keeps both off";
    EXPECT_TRUE(map->MapBuildDic().at(2)->PlaceList.empty()) << "the overlap test keeps both off";
    EXPECT_FALSE(map->MapBuildDic().at(3)->PlaceList.empty());
}

TEST_F(BattleMapTest, TheBossMapHasNoGridsNoBuildingsAndARectangleFromItsAnchor) {
    auto player = Defender();
    root->InitBossMap(player, 7, 2);
    auto* map = dynamic_cast<BossMap*>(MapDefine::CurrentMap());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->SelfMapType(), MapType::AllianceBossMap);
    EXPECT_EQ(map->battleMode(), 7);
    EXPECT_EQ(map->ExpandNumber(), 2);
    // Both grids are null on this map, so code working on the current map has to check before
    // using them.
    EXPECT_EQ(map->Grid(), nullptr);
    EXPECT_EQ(map->PathGrid(), nullptr);
    EXPECT_TRUE(map->MapBuildDic().empty());
    EXPECT_NE(map->player(), player) << "a copy";
    // The rectangle starts at the anchor and spans 0.2 per cell, so 50 cells would make it 10
    // wide.
    const eng::Rect rect = map->GridRect();
    EXPECT_FLOAT_EQ(rect.x, map->Anchor().x);
    EXPECT_FLOAT_EQ(rect.y, map->Anchor().y);
    EXPECT_FLOAT_EQ(rect.width, 0.2f * map->XNumber());
    EXPECT_FLOAT_EQ(rect.height, 0.2f * map->YNumber());
    EXPECT_GT(map->XNumber(), 44) << "sized for its expansion";
}

TEST_F(BattleMapTest, ANullRecordLeavesEachMapWithoutData) {
    root->InitBattleMap(nullptr, 1);
    // The map object is still made and becomes current; what is absent is its world. A non-null
    // CurrentMap therefore does not prove that there is data.
    ASSERT_NE(MapDefine::CurrentMap(), nullptr);
    EXPECT_EQ(MapDefine::CurrentMap()->MapWorld(), nullptr);
    EXPECT_TRUE(MapDefine::CurrentMap()->MapBuildDic().empty());
    root->InitGuideMap(nullptr);
    EXPECT_EQ(MapDefine::CurrentMap()->MapWorld(), nullptr);
    root->InitBossMap(nullptr, 7, 0);
    EXPECT_EQ(MapDefine::CurrentMap()->player(), nullptr);
}

}  // namespace
}  // namespace wendle::test
