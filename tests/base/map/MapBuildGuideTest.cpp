// The tutorial's building operations on a real map (adding a building with its view, the
// selection arrows, the tutorial time bar) and the endless scale pulse of a view.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/MapMarkers.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "TestMap.h"

namespace wendle::test {
namespace {

// Runs the tutorial's `MapBuildModel` calls against a real map and follows their effects on the
// map, the player, the views and the widgets. The fixture loads one building row, enters a map
// whose views come from a recording factory, and hangs the input handler on it. The building test
// goes from adding through selection and time bar to removal, so its steps depend on each other.
// The pulse tests advance the harness's clock and read the scales a view was given; the running
// pulse is shared state, so starting one stops the one before.
constexpr int32_t kOil = 2;

// Gives the test a way to set the map's `_handler`, which is not reachable from outside the class.
class HandledMap final : public BaseMap {
public:
    void Own(std::shared_ptr<BaseMapHandler> handler) { _handler = std::move(handler); }
};

class MapBuildGuideTest : public ::testing::Test {
protected:
    // The config row and the art come first, since adding a building looks both up. The map gets
    // its size, grids, world and player before it is entered, and the handler is made last, over
    // the finished map.
    void SetUp() override {
        // The only building row is that of type 2. A record of another type, such as 3, therefore
        // has no row and cannot be added.
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json",
            JCManager::EncodeAsset(R"({"building": {"2": {"id": 2, "model": 2, "order": 5}}})")));
        auto art = std::make_shared<Item>();
        art->id = kOil;
        art->sizeX = 40;  // two cells
        Config::AddItem(kOil, art);
        // The arrows hang below an object named MapDefine under SceneObject, while the `MapDefine`
        // component sits on a separate MapRoot object.
        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", eng::SceneObject::Create("SceneObject"));
        arrows = eng::SceneObject::Create("SelectArrows", def)->AddComponent<SelectArrows>();
        map = std::make_shared<HandledMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        map->SetPlayer(player);
        map->InitLocalConfig();
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
        // The handler takes a plain pointer to the map, so the map has to outlive its use;
        // `TearDown` shuts the handler down while the map still exists.
        handler = std::make_shared<BaseMapHandler>(map.get());
        map->Own(handler);
    }
    void TearDown() override { handler->UnInitialize(); }
    static std::shared_ptr<CJsonBuilding> Record(int64_t id, int32_t type) {
        auto b = std::make_shared<CJsonBuilding>();
        b->id = id;
        b->type = type;
        b->level = 2;
        // The record's y is the negative of the map position's y, so it is negated here. With
        // that, the record lands on cell (10, 10) again when it is read back.
        const eng::Vector2Int at = MapBuildModel::MapXYToSPosition(10, 10);
        b->x = at.x;
        b->y = -at.y;
        return b;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<CJsonPlayer> player = std::make_shared<CJsonPlayer>();
    std::shared_ptr<HandledMap> map;
    std::shared_ptr<BaseMapHandler> handler;
    SelectArrows* arrows = nullptr;
};

// Follows building 7 from its record to its removal. The later calls with id 99 show that an
// unknown building changes nothing.
TEST_F(MapBuildGuideTest, ATutorialBuildingJoinsThePlayerOnceAndStandsWithItsView) {
    const auto info = Record(7, kOil);
    const auto record = MapBuildModel::AddGuideMapBuild(info);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(map->GetMapBuildData(7), record);
    // The art is 40 wide and a cell takes 20, so the building covers 2 cells on a side.
    EXPECT_EQ(record->GridNumber, 2);
    EXPECT_EQ(record->XY, (eng::Vector2Int{10, 10})) << "placed on its cell";
    EXPECT_FALSE(record->PlaceList.empty());
    EXPECT_EQ(record->buildingData->Level(), 2);
    ASSERT_TRUE(player->building.Contains(7));
    // Compares pointers: the player's entry is a different object, so a later change to `info`
    // does not reach it.
    EXPECT_NE(*player->building.Find(7), info) << "the player keeps a copy";
    ASSERT_EQ(factory->made.size(), 1u);
    EXPECT_TRUE(factory->made[0].inBattle);
    EXPECT_FLOAT_EQ(factory->made[0].position.x, static_cast<float>(info->x) * 0.01f);
    EXPECT_FLOAT_EQ(factory->made[0].position.y, static_cast<float>(-info->y) * 0.01f);

    // Once on the map it is not added again; without a row or a record nothing is.
    EXPECT_EQ(MapBuildModel::AddGuideMapBuild(info), nullptr);
    EXPECT_EQ(factory->made.size(), 1u);
    EXPECT_EQ(MapBuildModel::AddGuideMapBuild(Record(8, 3)), nullptr);
    EXPECT_EQ(map->GetMapBuildData(8), nullptr);
    EXPECT_EQ(MapBuildModel::AddGuideMapBuild(nullptr), nullptr);
    EXPECT_EQ(factory->made.size(), 1u);

    // The tutorial's arrows, time bar and removal.
    MapBuildModel::SelectMapBuild(7, true);
    EXPECT_TRUE(arrows->Shown());
    // Arrows 0 and 1 stand on opposite sides of the building, so their midpoint has to be the
    // centre of its click rectangle.
    EXPECT_NEAR((arrows->ArrowPosition(0).x + arrows->ArrowPosition(1).x) / 2, record->ClickRectCenter().x, 1e-4);
    EXPECT_NEAR((arrows->ArrowPosition(0).y + arrows->ArrowPosition(1).y) / 2, record->ClickRectCenter().y, 1e-4);
    MapBuildModel::SelectMapBuild(7, false);
    EXPECT_FALSE(arrows->Shown());
    MapBuildModel::SelectMapBuild(99, true);
    EXPECT_FALSE(arrows->Shown()) << "no such building";

    // The tap starts here, so only the events of the two calls below are counted: one for building
    // 7, none for 99.
    EventTap<CEvent::OpenGuideTimeBar> tap;
    MapBuildModel::ShowTimeBar(7, 30);
    ASSERT_EQ(tap.Size(), 1u);
    EXPECT_EQ(std::any_cast<const CEvent::OpenGuideTimeBar&>(tap.All()[0].payload).remainTime, 30);
    MapBuildModel::ShowTimeBar(99, 30);
    EXPECT_EQ(tap.Size(), 1u);
    eng::SceneObject* barObject = eng::SceneObject::Create("bar");
    auto* bar = barObject->AddComponent<BuildingTimeBar>();
    // The bar is tied to the building's record, which is how `SetTimeBar` with id 7 reaches it. A
    // time of 0 leaves it at 0 of 1, in guide mode.
    bar->Initialize(record.get());
    MapBuildModel::SetTimeBar(7, 0);
    EXPECT_EQ(bar->_maxValue, 1);
    EXPECT_EQ(bar->_curValue, 0);
    EXPECT_TRUE(bar->_guideMode);
    // Lets go of the record before the building is taken off the map.
    bar->UnInitialize();

    MapBuildModel::RemoveGuideMapBuild(7);
    EXPECT_EQ(map->GetMapBuildData(7), nullptr);
}

// One cycle is a second long: 1 to 1.5 in the first half, back to 1 in the second.
TEST_F(MapBuildGuideTest, APulseGrowsAndShrinksEveryHalfSecondUntilTheNextOneStopsIt) {
    auto first = std::make_shared<RecordingView>(1);
    auto second = std::make_shared<RecordingView>(2);
    MapBuildModel::DoScale(first);
    h.RunFor(0.5, 0.05);
    ASSERT_FALSE(first->scales.empty());
    // Takes the peak of all samples, as the last one need not fall exactly on the turning point.
    float largest = 0;
    for (const auto& s : first->scales) {
        largest = std::max(largest, s.x);
    }
    EXPECT_NEAR(largest, 1.5f, 0.05f) << "grown to 1.5 in half a second";
    h.RunFor(0.5, 0.05);
    EXPECT_NEAR(first->scales.back().x, 1.0f, 0.05f) << "back to 1 in the next half";
    // 0.3 s into the next growth an even pace would give 1 + 0.5 * 0.6 = 1.3; the bound of 1.1
    // leaves room for another curve.
    h.RunFor(0.3, 0.05);
    EXPECT_GT(first->scales.back().x, 1.1f) << "and again, without end";

    MapBuildModel::DoScale(second);
    // Counted after the second pulse has begun, so a scale written while the first is being
    // stopped would not fail the test.
    const size_t stopped = first->scales.size();
    h.RunFor(1.0, 0.05);
    EXPECT_EQ(first->scales.size(), stopped) << "the previous pulse stopped";
    EXPECT_FALSE(second->scales.empty());
}

// The running pulse is global state: a reset forgets it, so the pulse of the next start-up does
// not reach back for a tween of the last one.
TEST(MapBuildPulseTest, AResetOfTheGlobalStateForgetsTheRunningPulse) {
    eng::test::EngineHarness h;
    auto first = std::make_shared<RecordingView>(1);
    auto second = std::make_shared<RecordingView>(2);
    MapBuildModel::DoScale(first);
    h.RunFor(0.2, 0.05);
    ASSERT_FALSE(first->scales.empty());
    // The reset drops the reference to the running pulse but does not end the tween itself, so the
    // first view goes on receiving scales below.
    eng::ResetGlobalState();
    MapBuildModel::DoScale(second);
    // Counted after the second start: any growth from here on means that this start did not stop
    // the old pulse.
    const size_t before = first->scales.size();
    h.RunFor(0.2, 0.05);
    EXPECT_GT(first->scales.size(), before) << "the pulse from before the reset was not the one to stop";
    EXPECT_FALSE(second->scales.empty());
}

}  // namespace
}  // namespace wendle::test
