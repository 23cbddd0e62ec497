// The map records: a building's positions, click areas and footprint tests, a unit's moves,
// angle cache and server sync, the widget lists and the walker ids.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/editors/ArenaMapPoint.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapUnitData.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Transform.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "TestMap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// Runs the records against a TestMap whose views only record what they are told. Records find
// their views by id in the map's world, so a test that checks a view must register it there under
// the id of its record.
class MapRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ShowMap(map); }

    // The record is not entered in the map's building table; tests that look a building up by id
    // add it themselves. The packed position is set last, after the edge and side.
    std::shared_ptr<BaseMapBuildData> Building(int64_t id, int32_t model, int32_t side, eng::Vector2Int packed) {
        auto b = std::make_shared<BaseMapBuildData>();
        b->Id = id;
        b->ModelID = model;
        b->PixelEdge = side * 20;
        b->GridNumber = side;
        b->SetSPosition(packed);
        return b;
    }

    // A unit record whose view entity the test drives.
    std::shared_ptr<BaseMapUnitData> Unit(int64_t id, std::shared_ptr<RecordingView>& view) {
        // The server record has y 200, which the unit reports as -200, so tests on positions see
        // the sign turned.
        auto record = std::make_shared<CJsonUnit>();
        record->id = id;
        record->x = 100;
        record->y = 200;
        record->angle = 30;
        record->status = 4;
        auto unit = std::make_shared<BaseMapUnitData>(record, nullptr);
        view = std::make_shared<RecordingView>(static_cast<int32_t>(id));
        // View and unit are stored under the same id, the view in the world and the unit in the
        // map's table. The table also keeps the unit alive after the test drops its pointer.
        map->MapWorld()->Units().InsertOrAssign(id, view);
        map->MapUnitDic()[id] = unit;
        return unit;
    }

    void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }

    // Declared first and so destroyed last: the factory and this fixture's hold on the map go
    // before the harness.
    eng::test::EngineHarness harness;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<TestMap> map = std::make_shared<TestMap>(0, factory);
};

TEST_F(MapRecordsTest, ThePackedPositionGivesTheViewPositionAndTheFootprintCorners) {
    // An odd packed x is read as the next even number, 101 as 102, which gives 1.02 in view units.
    auto b = Building(1, 5, 3, {101, 200});
    EXPECT_NEAR(b->VPosition().x, 1.02f, 1e-5);
    EXPECT_NEAR(b->VPosition().y, 2.0f, 1e-5);
    b->PixelEdge = 60;
    // The far iso corner is 200 + 102 / 2 = 251 and 200 - 102 / 2 = 149. Taking the edge of 60
    // from both gives the near corner (191, 89).
    EXPECT_EQ(b->BoundingPoint(), (std::vector<eng::Vector2Int>{{191, 89}, {251, 149}}));
    // One cell along both iso axes moves the view 0.2 up.
    const eng::Vector2 shifted = BaseMapBuildData::OffsetViewPosition(*b, 1);
    // The two 20-pixel iso shifts cancel out in x and average to 20 in y, so x stays at 1.02.
    EXPECT_NEAR(shifted.x, 1.02f, 1e-5);
    EXPECT_NEAR(shifted.y, 1.8f, 1e-5);
}

TEST_F(MapRecordsTest, FootprintsCrossOnlyWhenTheyOverlap) {
    // Iso corners of a building at packed (0, y): a = b = y, so the footprint is [y - 60, y].
    auto a = Building(1, 5, 3, {0, 0});
    struct Case {
        eng::Vector2Int other;
        bool crosses;
    };
    // At y = -30 the other footprint is [-90, -30] and shares 30 pixels with [-60, 0]. At y = -60
    // it is [-120, -60] and shares only the edge, which does not count as crossing.
    const Case cases[] = {
        {{0, 0}, true},     // the same place
        {{0, -30}, true},   // half over it
        {{0, -60}, false},  // the corners meet
        {{0, 60}, false},   // the other side
        {{120, 0}, false},  // meets on one axis only
    };
    for (const Case& c : cases) {
        auto other = Building(2, 5, 3, c.other);
        EXPECT_EQ(a->RectCrossTest(*other), c.crosses) << c.other.x << "," << c.other.y;
        // The test must not depend on which building asks.
        EXPECT_EQ(other->RectCrossTest(*a), c.crosses);
    }
}

TEST_F(MapRecordsTest, TheMapBoundTestIsInclusive) {
    auto b = Building(1, 5, 3, {0, 0});  // corners (-60, -60) and (0, 0)
    // Bounds equal to the corners still contain the building; moving one bound inwards by a single
    // pixel, as in the next two checks, puts it outside.
    EXPECT_FALSE(b->OutMapBoundTest(-60, -60, 0, 0));
    EXPECT_TRUE(b->OutMapBoundTest(-59, -60, 0, 0));
    EXPECT_TRUE(b->OutMapBoundTest(-60, -60, 0, -1));
}

TEST_F(MapRecordsTest, MinesWallsAndTrapBasesAreTappedOnARaisedSideTwoArea) {
    // The first three models get the special click area; model 5 stands for a kind whose click
    // area equals its footprint.
    for (int32_t model : {17, 24, 51, 5}) {
        SCOPED_TRACE(model);
        auto b = Building(1, model, 4, {100, 200});
        // The footprint rectangle follows the footprint whatever the kind.
        EXPECT_NEAR(b->SelfRectSize.minX, 1.0f - 0.8f, 1e-5);
        EXPECT_NEAR(b->SelfRectSize.maxY, 2.0f, 1e-5);
        EXPECT_FLOAT_EQ(b->SelfRectSize.size, 4);
        ASSERT_EQ(b->ClickRects().size(), 1u);
        const ClickRect& r = b->ClickRects().front();
        const bool small = model != 5;
        EXPECT_FLOAT_EQ(r.size, small ? 2.0f : 4.0f);
        // The small area is lifted by 0.2, from 2.0 to 2.2. Its left edge is 1.0 - 2 * 0.2 = 0.6,
        // against 1.0 - 4 * 0.2 = 0.2 for the full side of 4.
        EXPECT_NEAR(r.maxY, small ? 2.2f : 2.0f, 1e-5);
        EXPECT_NEAR(r.minX, small ? 0.6f : 0.2f, 1e-5);
        // For the small area the point at 2.1 lies above the footprint's top of 2.0, so it is hit
        // only because the area is raised.
        EXPECT_EQ(b->PositionOnBuilding({1.0f, small ? 2.1f : 1.9f}), true);
        EXPECT_EQ(b->PositionOnBuilding({3.0f, 2.0f}), false);
    }
}

TEST_F(MapRecordsTest, ResetPositionRestoresTheCachedPlaceAndMovesTheView) {
    auto view = std::make_shared<RecordingView>(1);
    // ResetPosition() reaches the view through the world by building id, so the view is registered
    // under the id given to Building() below.
    map->MapWorld()->Buildings().InsertOrAssign(1, view);
    auto b = Building(1, 5, 3, {100, 200});
    b->XY = {10, 10};
    // Caches both the cell and the packed position. Both are changed afterwards, so restoring only
    // one of them would fail the test.
    b->CachePosition();
    b->XY = {12, 10};
    b->SetSPosition({140, 220});
    b->ResetPosition();
    EXPECT_EQ(b->XY, (eng::Vector2Int{10, 10}));
    EXPECT_EQ(b->SPosition(), (eng::Vector2Int{100, 200}));
    EXPECT_EQ(view->position, b->VPosition());
}

TEST_F(MapRecordsTest, TheNearestRingCellIsTheFirstOfEquals) {
    auto b = Building(1, 5, 3, {0, 0});
    b->XY = {10, 10};
    // The ring row y = 9 holds (9, 9), (8, 9), (7, 9): from (8, 12) the nearest is (8, 9) alone,
    // from (11, 11) the corner (9, 9).
    const std::pair<eng::Vector2Int, eng::Vector2Int> cases[] = {
        {{8, 12}, {8, 9}},
        {{11, 11}, {9, 9}},
        {{8, 8}, {8, 9}},  // the centre: (8, 9), (7, 8), (8, 7), (9, 8) tie; (8, 9) is listed first
        {{5, 8}, {7, 8}},
    };
    for (const auto& [from, nearest] : cases) {
        // The target is the middle of a cell while the answer is a cell's corner, so only this
        // side adds 0.5.
        const eng::Vector2 target =
            MapBuildModel::MapXYToWorldPosition(static_cast<float>(from.x) + 0.5f, static_cast<float>(from.y) + 0.5f);
        EXPECT_EQ(b->GetNearestAroundPosition(target),
                  MapBuildModel::MapXYToWorldPosition(static_cast<float>(nearest.x), static_cast<float>(nearest.y)))
            << from.x << "," << from.y;
    }
}

TEST_F(MapRecordsTest, TheSelectionPulseIsSwitchedOnlyOnAChange) {
    auto b = Building(1, 5, 3, {0, 0});
    // Switching off a pulse that is not running is a call without a change and must leave the flag
    // alone.
    b->SetSelectTweenColor(false);
    EXPECT_FALSE(b->IsSelectingTweenColor);
    b->SetSelectTweenColor(true);
    EXPECT_TRUE(b->IsSelectingTweenColor);
    b->SetSelectTweenColor(false);
    EXPECT_FALSE(b->IsSelectingTweenColor);
}

TEST_F(MapRecordsTest, AMoveEndsOnArrivalOrAfterOneSecondIdle) {
    struct Case {
        NavAgentStatus::State nav;
        int framesToEnd;  // -1: never within the bound
    };
    // 60 frames a second: one second of idle frames is 60 frames (float steps may need one more).
    const Case cases[] = {
        {NavAgentStatus::State::Arrived, 1},
        {NavAgentStatus::State::None, 60},
        {NavAgentStatus::State::Moving, -1},
    };
    int64_t id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.nav));
        std::shared_ptr<RecordingView> view;
        auto unit = Unit(++id, view);
        // The recording view does not walk by itself, so the agent state is set by hand and stays
        // the same for the whole loop.
        view->nav = c.nav;
        view->position = {3.0f, 4.0f};
        unit->MoveTo({3.0f, 4.0f}, BaseMapUnitData::MoveState::None);
        ASSERT_EQ(view->moves.size(), 1u);
        int frames = 0;
        // The Moving case never ends by itself; 300 frames, five seconds, is well past the idle
        // limit of one second and stops the loop.
        while (unit->IsMoving() && frames < 300) {
            // The frame is advanced before Update(), so each update sees the time of one more
            // frame.
            harness.Frame();
            unit->Update();
            ++frames;
        }
        if (c.framesToEnd < 0) {
            EXPECT_TRUE(unit->IsMoving());
            EXPECT_FALSE(unit->Ready2Sync);
        } else {
            EXPECT_FALSE(unit->IsMoving());
            EXPECT_GE(frames, c.framesToEnd);
            EXPECT_LE(frames, c.framesToEnd + 1);
            EXPECT_TRUE(unit->Ready2Sync);
            // The end of the move caches the view's place in packed units: 3.0 * 100 and 4.0 *
            // 100.
            EXPECT_EQ(unit->CacheSPosition(), (eng::Vector2Int{300, 400}));
            EXPECT_EQ(unit->CacheStatus, 4);
        }
    }
}

TEST_F(MapRecordsTest, TheEndOfAMoveCachesTheAngleInOneTurn) {
    // Covers angles below zero, over one turn and several turns away: -90 + 360 = 270, 450 - 360 =
    // 90 and -720 + 2 * 360 = 0.
    const std::pair<int32_t, int32_t> cases[] = {{-90, 270}, {450, 90}, {0, 0}, {359, 359}, {-360, 0}, {-720, 0}};
    for (auto [angle, cached] : cases) {
        EXPECT_EQ(BaseMapUnitData::NormaliseAngle(angle), cached) << angle;
    }
    std::shared_ptr<RecordingView> view;
    auto unit = Unit(1, view);
    view->rotation = -90;
    view->nav = NavAgentStatus::State::Arrived;
    // Starts the moving state without a target; with the agent already at Arrived, the first
    // Update() ends the move and caches the angle.
    unit->StartMove(BaseMapUnitData::MoveState::None);
    unit->Update();
    EXPECT_EQ(unit->CacheAngle, 270);
}

TEST_F(MapRecordsTest, SyncOverWritesTheCacheIntoTheRecordOnceAndOnlyWhenReady) {
    std::shared_ptr<RecordingView> view;
    auto unit = Unit(1, view);
    const eng::Vector2Int before = unit->SPosition();
    // Nothing has been cached yet, so this call must not write an empty cache over the record.
    unit->SyncOver();
    EXPECT_EQ(unit->SPosition(), before);
    EXPECT_EQ(unit->ServerRecord()->angle, 30);

    unit->SetVPosition({2.0f, 3.0f});
    unit->SetStatus(7);  // caches the server place and angle with the new status
    EXPECT_TRUE(unit->Ready2Sync);
    // The place comes from the server record, not from the view just moved to (2, 3).
    EXPECT_EQ(unit->CacheSPosition(), (eng::Vector2Int{100, -200}));
    unit->SyncOver();
    EXPECT_FALSE(unit->Ready2Sync);
    EXPECT_EQ(unit->SPosition(), (eng::Vector2Int{100, -200}));
    EXPECT_EQ(unit->ServerRecord()->status, 7);
    // The sign is turned back on writing: the cached -200 is stored as 200 again.
    EXPECT_EQ(unit->ServerRecord()->y, 200);
    EXPECT_EQ(unit->CacheSPosition(), (eng::Vector2Int{}));
    EXPECT_EQ(unit->CacheStatus, 0);
    // A second call finds nothing ready.
    unit->ServerRecord()->status = 9;
    unit->SyncOver();
    EXPECT_EQ(unit->ServerRecord()->status, 9);
}

TEST_F(MapRecordsTest, AUnitSentIntoABuildingTellsItOnArrivalUnlessTheMoveWasReset) {
    auto b = Building(50, 5, 3, {0, 0});
    b->XY = {10, 10};
    // EnterBuilding() looks its target up here by id; the id 999 below is missing, so that unit
    // gets no move.
    map->MapBuildDic()[50] = b;
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        std::shared_ptr<RecordingView> view;
        auto unit = Unit(reset ? 2 : 1, view);
        std::vector<std::pair<int64_t, int64_t>> told;
        unit->EnterBuilding(50, [&told](int64_t u, int64_t bid) { told.emplace_back(u, bid); });
        ASSERT_EQ(view->moves.size(), 1u);
        EXPECT_EQ(unit->CurrentMoveState(), BaseMapUnitData::MoveState::EnterBuilding);
        if (reset) {
            unit->ResetMoveState(BaseMapUnitData::MoveState::None);
            // The state is EnterBuilding again, but the callback went with the first reset.
            // Arrival then still ends the move and marks the unit for destruction, without telling
            // anyone.
            unit->ResetMoveState(BaseMapUnitData::MoveState::EnterBuilding);
        }
        view->nav = NavAgentStatus::State::Arrived;
        unit->Update();
        EXPECT_TRUE(unit->Ready2Destroy);
        EXPECT_EQ(unit->CurrentMoveState(), BaseMapUnitData::MoveState::None);
        if (reset) {
            EXPECT_TRUE(told.empty());
        } else {
            // Exactly one call, with the unit id first and the building id second.
            EXPECT_EQ(told, (std::vector<std::pair<int64_t, int64_t>>{{1, 50}}));
        }
    }
    // No such building: nothing moves.
    std::shared_ptr<RecordingView> view;
    auto unit = Unit(3, view);
    unit->RecycleUnit(999, [](int64_t, int64_t) {});
    EXPECT_TRUE(view->moves.empty());
    EXPECT_FALSE(unit->IsMoving());
}

TEST_F(MapRecordsTest, AWidgetIsAttachedOnceAndAMissingOneIsLogged) {
    DebugOn();
    auto* ui = eng::SceneObject::Create("tip")->AddComponent<MapSceneChildUI>();
    auto b = Building(1, 5, 3, {0, 0});
    ui->Initialize(b.get());
    b->AddUIData(ui);
    // The widget was handed to the building by Initialize() and AddUIData(), yet it counts once.
    EXPECT_EQ(b->UICount(), 1u);
    EXPECT_EQ(b->GetUIData<MapSceneChildUI>(), ui);

    std::shared_ptr<RecordingView> view;
    auto unit = Unit(1, view);
    eng::test::LogCapture log;
    unit->AddUIData(ui);
    // The second add is refused and logged, so the count stays at 1. Removal below works the same
    // way: the second remove only logs.
    unit->AddUIData(ui);
    EXPECT_EQ(unit->UICount(), 1u);
    EXPECT_TRUE(log.Contains("重复添加相同UI场景实例"));
    unit->RemoveUIData(ui);
    unit->RemoveUIData(ui);
    EXPECT_EQ(unit->UICount(), 0u);
    EXPECT_TRUE(log.Contains("移除失败，无法查到UI场景实例"));

    // Detaches the widget from the record given to Initialize(), the building, so its list becomes
    // empty.
    ui->UnInitialize();
    EXPECT_EQ(b->UICount(), 0u);
}

TEST_F(MapRecordsTest, AWidgetWhoseRecordIsReleasedKeepsItsPlaceAndDetachesFromNothing) {
    struct Case {
        const char* holder;
        // A function instead of a ready record: the record is made inside the loop, where the
        // local pointer is its only owner.
        std::function<std::shared_ptr<IMapUICtrl>()> make;
    };
    const Case cases[] = {
        {"building",
         [this] {
             return Building(1, 5, 3, {0, 0});
         }},
        {"unit", [] { return std::make_shared<BaseMapUnitData>(std::make_shared<CJsonUnit>(), nullptr); }},
        {"arena deploy point", [] { return std::make_shared<ArenaMapPoint>(); }},
    };
    for (const Case& c : cases) {
        auto* ui = eng::SceneObject::Create("tip")->AddComponent<MapSceneChildUI>();
        // The unit is built directly, not through Unit(), whose entry in the map's table would
        // keep it alive after reset().
        std::shared_ptr<IMapUICtrl> record = c.make();
        record->SetVPosition({1.5f, -2.0f});
        ui->Initialize(record.get());
        ASSERT_EQ(ui->Holder(), record.get()) << c.holder;
        record->SetVPosition({3.0f, 4.0f});
        // Pulls the new place from the record, so (3, 4) and not the initial (1.5, -2) is the last
        // place the widget knows.
        ui->UpdatePosition();
        record.reset();  // gone without closing its widgets, as a building removed while its tip is open

        EXPECT_EQ(ui->Holder(), nullptr) << c.holder;
        // With no holder left, the update has to keep the position instead of reading the released
        // record.
        ui->UpdatePosition();
        const eng::Vector3 at = ui->GameObject().transform().position();
        EXPECT_FLOAT_EQ(at.x, 3.0f) << c.holder << ": the last place is kept";
        EXPECT_FLOAT_EQ(at.y, 4.0f) << c.holder;
        // The handle can be asked about the widget after its destruction, when the raw pointer may
        // no longer be used.
        eng::Ref<MapSceneChildUI> handle(ui);
        eng::DestroyImmediate(&ui->GameObject());  // detaches from no record
        EXPECT_FALSE(handle.IsAlive()) << c.holder;
    }
}

TEST_F(MapRecordsTest, WalkerIdsRunOnOverTheWholeRun) {
    // The constructors do all the work checked here: they take the next id and make the view.
    // Miners and tractors draw on the same counter.
    MapMinerData first;
    MapMinerData second;
    MapTractorData third;
    EXPECT_EQ(first.Id, 1);
    EXPECT_EQ(second.Id, 2);
    EXPECT_EQ(third.Id, 3);
    EXPECT_EQ(third.SelfType, BaseMapDisplayData::DisplayType::Tractor);
    // Each made its view through the current map's world.
    EXPECT_EQ(map->MapWorld()->Display().size(), 3u);
    ASSERT_EQ(factory->made.size(), 3u);
    EXPECT_EQ(factory->made[2].configId, 301);
    // Another map does not start the count again.
    ShowMap(std::make_shared<TestMap>(0, factory));
    MapMinerData fourth;
    EXPECT_EQ(fourth.Id, 4);
}

}  // namespace
}  // namespace wendle::test

namespace wendle::test {
namespace {

TEST_F(MapRecordsTest, AHeroRestsAroundItsBuildingAndNowhereWithoutIt) {
    auto b = Building(40, 43, 3, {0, 0});
    b->XY = {10, 10};
    map->MapBuildDic()[40] = b;
    auto view = std::make_shared<RecordingView>(1);
    // RestPosition() moves the view registered under the hero's id, 5, while the building is found
    // through build_id, 40.
    map->MapWorld()->Heroes().InsertOrAssign(5, view);
    BaseMapHeroData hero;
    hero.Id = 5;
    hero.Hero = std::make_shared<CJsonHero>();
    hero.Hero->build_id = 40;
    hero.RestPosition(false);
    EXPECT_EQ(view->position, b->ClickRectCenter());
    // Scripts the random pick to index 2. The ring of a side 3 building at (10, 10) starts with
    // (9, 9), (8, 9), (7, 9), so the hero goes to (7, 9).
    eng::RandomSource::Current().Script({2});
    hero.RestPosition(true);
    EXPECT_EQ(view->position, MapBuildModel::MapXYToWorldPosition(7, 9));
    // Cleared as a marker: no building has id 41, so a view still at zero proves that the hero was
    // not moved.
    view->position = {};
    hero.Hero->build_id = 41;
    hero.RestPosition(true);
    EXPECT_EQ(view->position, (eng::Vector2{}));
}

}  // namespace
}  // namespace wendle::test
