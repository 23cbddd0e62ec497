// The level editor's input: its subscriptions, insertion and its refusals, the records of new
// buildings and mines, moves into the level record, deletion order, the bindings on hero, turret
// and bunker bases with their messages, and ids that never repeat.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/MapBuildModel.h"
#include "base/weapons/TurretsData.h"
#include "engine/core/RandomSource.h"
#include "engine/json/RecordMapper.h"
#include "LevelEditingFixture.h"
#include "support/DebugSwitch.h"
#include "support/EventTap.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

using Info = UILevelEditing_InfoType;
using Names = std::vector<std::string>;

// Drives the level editor by firing the events its screen would send, then checks three places
// that must agree: the level record, the objects on the map and the messages shown. A test usually
// chooses an item, then inserts it or binds it to a building id, while event taps record which
// events follow and in what order. Insertions hold a flag that blocks the next one until it is
// cleared; bindings write straight into the record. The level is entered anew for each test, and
// again inside loops whose cases change it.
constexpr int32_t kError = static_cast<int32_t>(EMessageTipsStyle::ERROR);
constexpr int32_t kIdle = static_cast<int32_t>(EMessageTipsStyle::IDLE);

// Enters the standard level for each test and keeps plain pointers to the map and its handler.
// Neither is owned here, so a test that enters another level has to set both again.
class LevelEditingHandlerTest : public LevelEditingFixture {
protected:
    void SetUp() override {
        LevelEditingFixture::SetUp();
        map_ = &Enter(Level());
        handler_ = &HandlerOf(*map_);
    }
    static void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }
    // Selects by calling the handler directly rather than through pointer events, with the same
    // flags for all tests.
    void Select(int64_t buildingId) const {
        handler_->SelectingBuild(buildingId, false, false, false, true, true, false);
    }
    // Sends with no sender, as the handlers under test do not need one here.
    template <class E>
    static void Fire(const E& e) {
        CEventManager::FireEvent(nullptr, e);
    }
    static void Insert() { Fire(CEvent::InsertItem{}); }
    // Returns the live record of the level, not a copy, so a pointer taken early shows later
    // changes. An id the level does not hold gives null.
    [[nodiscard]] std::shared_ptr<CJsonBuilding> Record(int64_t id) const {
        auto* r = map_->player()->building.Find(id);
        return r ? *r : nullptr;
    }
    /// The ids of the level's buildings that the level did not hold at the start.
    [[nodiscard]] std::vector<int64_t> NewBuildings() const {
        // The unbuilt building's id is not excluded below. An empty result therefore also shows
        // that entering the level dropped it.
        std::vector<int64_t> out;
        for (const auto& [id, b] : map_->player()->building) {
            if (id != kOilId && id != kHeroBaseId && id != kBunkerId && id != kPlatformId) {
                out.push_back(id);
            }
        }
        return out;
    }

    LevelEditingMap* map_ = nullptr;
    LevelEditingHandler* handler_ = nullptr;
};

TEST_F(LevelEditingHandlerTest, TheHandlerStartsWithNothingChosenAndHearsItsOwnEventsOnly) {
    EXPECT_EQ(handler_->SelectType(), Info::none);
    EXPECT_FALSE(handler_->Inserting());
    // Pins the numbers of the enum's ends, so a value inserted between them or moved is noticed.
    EXPECT_EQ(static_cast<int32_t>(Info::none), -1);
    // Seventeen of the 28 are the editor's own, which leaves eleven from the map and the base. A
    // subscription added or lost at either level changes the count.
    EXPECT_EQ(static_cast<int32_t>(Info::mine), 6);
    // The map's pointer events, the base's placement and tip events and the editor's seventeen.
    EXPECT_EQ(CEventManager::RegisteredCount(handler_), 28u);
    Choose(Info::mine, kMine, 4);
    EXPECT_EQ(handler_->SelectType(), Info::mine);
    EXPECT_EQ(handler_->SelectConfigId(), kMine);
    EXPECT_EQ(handler_->LevelInfo(), 4);
}

TEST_F(LevelEditingHandlerTest, AnInsertionThatIsABindingHintStaysUnderWayUntilItIsFinished) {
    struct Case {
        Info kind;
        const char* hint;
    };
    // Heroes and turrets are not placed freely: inserting one just shows a hint to bind it on a
    // base. The insertion still counts as under way, so the second attempt gets the message about
    // the unfinished item.
    for (const Case c : {Case{Info::hero, "创建一个英雄底座，在底座上进行绑定"},
                         Case{Info::turret, "创建一个爬塔底座，在底座上进行绑定"}}) {
        dialogs->calls.clear();
        // Id 1 has neither a hero row nor a unit row, yet the hint appears, so it depends on the
        // kind alone.
        Choose(c.kind, 1);
        Insert();
        EXPECT_TRUE(handler_->Inserting()) << c.hint;
        Insert();
        EXPECT_EQ(Messages(),
                  (std::vector<std::pair<std::string, int32_t>>{{c.hint, kError}, {"当前创建项还没完成", kError}}));
        // Nothing is placed for these kinds, so the flag is cleared by this event and not by a
        // building success.
        Fire(CEvent::InsertFinish{});
        EXPECT_FALSE(handler_->Inserting());
    }
}

TEST_F(LevelEditingHandlerTest, InsertingWithNothingChosenIsRefusedAndLeavesNoInsertionUnderWay) {
    Insert();
    EXPECT_FALSE(handler_->Inserting());
    Insert();
    // The same message twice is the point: had the first refusal left the flag set, the second
    // would report an unfinished item instead.
    EXPECT_EQ(Messages(), (std::vector<std::pair<std::string, int32_t>>{{"要先选中一个插入项才能进行插入", kError},
                                                                        {"要先选中一个插入项才能进行插入", kError}}))
        << "a refused insertion does not block the next one";
}

TEST_F(LevelEditingHandlerTest, AConfirmedMineKeepsItsChosenLevelAndIsFilledWhileOtherBuildingsStartAtOne) {
    struct Case {
        Info kind;
        int32_t type;
        int32_t wantLevel;
        int16_t wantFilled;
    };
    // Both cases choose level 4. The mine keeps it and is marked filled with 1, while the oil
    // building ignores it, starts at level 1 and stays at 0.
    for (const Case c : {Case{Info::mine, kMine, 4, 1}, Case{Info::building, kOil, 1, 0}}) {
        // Each case gets a fresh level, so NewBuildings finds the one building this case adds.
        map_ = &Enter(Level());
        handler_ = &HandlerOf(*map_);
        Choose(c.kind, c.type, 4);
        Insert();
        // Inserting a building creates a placeholder to be positioned. The level record gets its
        // entry on confirmation, not here.
        ASSERT_EQ(handler_->CurState(), MapHandleState::PreCreateBuilding) << c.type;
        const auto placeholder = handler_->SelectMapBuild();
        ASSERT_NE(placeholder, nullptr);
        // Opened after the insertion, so that the counts cover just what the confirmation causes.
        EventTap<CEvent::BuildingAdd, CEvent::BuildSuccess, CEvent::InsertFinish> tap;
        Fire(CEvent::ConfirmBuild(placeholder));
        // The map's building-add makes the success, which ends the insertion, inside the add.
        EXPECT_EQ(tap.Count<CEvent::BuildingAdd>(), 1u) << c.type;
        EXPECT_EQ(tap.Count<CEvent::BuildSuccess>(), 1u) << c.type;
        EXPECT_EQ(tap.Count<CEvent::InsertFinish>(), 1u) << c.type;

        const auto added = NewBuildings();
        ASSERT_EQ(added.size(), 1u) << c.type;
        const auto record = Record(added[0]);
        EXPECT_EQ(record->level, c.wantLevel) << c.type;
        EXPECT_EQ(record->is_filled, c.wantFilled) << c.type;
        EXPECT_EQ(record->type, c.type);
        EXPECT_EQ(record->x, placeholder->SPosition().x);
        EXPECT_EQ(record->y, -placeholder->SPosition().y) << "the server form negates y";
        // The id is the server time plus a draw, so subtracting the time gives the draw back, from
        // 1 up to 999'999.
        const int64_t drawn = added[0] - Utility::GetServerTime();
        EXPECT_GE(drawn, 1);
        EXPECT_LT(drawn, 1'000'000);
        const auto build = map_->GetMapBuildData(added[0]);
        // Compares the object itself: the placeholder is filed under the new id rather than
        // replaced, so pointers to it stay good.
        ASSERT_EQ(build, placeholder) << "the placeholder took the new id";
        EXPECT_FALSE(build->PlaceList.empty()) << "fixed on the grid";
        EXPECT_FALSE(map_->MapBuildDic().count(BaseMapBuildData::PlacingId));
        EXPECT_EQ(handler_->CurState(), MapHandleState::Nono);
        EXPECT_FALSE(handler_->Inserting());
    }
}

TEST_F(LevelEditingHandlerTest, ASuccessWhileAStandingBuildingIsSelectedLeavesItsIdAndRecord) {
    Select(kOilId);
    // Cloned because the id is changed next; writing 777 into the shared record would alter the
    // level itself.
    auto record = std::make_shared<CJsonBuilding>(Record(kOilId)->DeepClone());
    record->id = 777;
    // A success gives its id to a placeholder under placement. Here a standing building is
    // selected instead, so it must keep id 1, and 777 must appear neither on the map nor in the
    // level.
    Fire(CEvent::BuildSuccess(std::make_shared<BuildingData>(777, map_->GetBuildingConfig(kOil), record)));
    EXPECT_NE(map_->GetMapBuildData(kOilId), nullptr);
    EXPECT_EQ(map_->GetMapBuildData(777), nullptr);
    EXPECT_TRUE(NewBuildings().empty());
    EXPECT_EQ(handler_->CurState(), MapHandleState::SelectingBuild);
}

TEST_F(LevelEditingHandlerTest, ACancelledPlacementLeavesNothingBehindAndEndsTheInsertion) {
    Choose(Info::building, kOil);
    Insert();
    const auto placeholder = handler_->SelectMapBuild();
    ASSERT_NE(placeholder, nullptr);
    ASSERT_TRUE(handler_->Inserting());
    // The cancel has to undo three things: the placeholder on the map, the insertion flag and the
    // handler's state. A flag left set would block the next insertion.
    Fire(CEvent::CancelBuild(placeholder));
    EXPECT_FALSE(map_->MapBuildDic().count(BaseMapBuildData::PlacingId));
    EXPECT_TRUE(NewBuildings().empty());
    EXPECT_FALSE(handler_->Inserting());
    EXPECT_EQ(handler_->CurState(), MapHandleState::Nono);
}

TEST_F(LevelEditingHandlerTest, AMoveReachesTheLevelRecordOnlyWhenTheBuildingStandsSomewhereNew) {
    struct Case {
        const char* what;
        bool ontoHeroBase;
        eng::Vector2Int cells;
        bool moved;
    };
    // Starting from the record's (100, -100), the first two cases must leave it untouched and the
    // third must write the new place. Standing on its own cell is no move, and standing on the
    // hero base is not allowed.
    for (const Case c :
         {Case{"back onto its own cell", false, {0, 0}, false}, Case{"onto another building", true, {0, 0}, false},
          Case{"onto free cells", false, {0, 10}, true}}) {
        map_ = &Enter(Level());
        handler_ = &HandlerOf(*map_);
        const auto build = map_->GetMapBuildData(kOilId);
        ASSERT_NE(build, nullptr);
        const eng::Vector2Int home = build->SPosition();
        Select(kOilId);
        handler_->SetCurState(MapHandleState::MoveBuilding);
        if (c.ontoHeroBase) {
            const auto other = map_->GetMapBuildData(kHeroBaseId);
            // Grid cell and position are both copied, so the oil building lies exactly on the hero
            // base.
            build->XY = other->XY;
            build->SetSPosition(other->SPosition());
        } else {
            build->XY = {build->XY.x + c.cells.x, build->XY.y + c.cells.y};
            // The position is worked out again from the shifted cell, because the two have to
            // describe the same place.
            build->SetSPosition(MapBuildModel::MapXYToSPosition(build->XY.x, build->XY.y));
        }
        // Read before the move is ended, since a refused move sets the position back.
        const eng::Vector2Int target = build->SPosition();
        // Leaving the move state is what settles it: the handler either writes the record or
        // returns the building to its old place, and then goes idle.
        handler_->HandleLastState();
        const auto record = Record(kOilId);
        if (c.moved) {
            // Guards the checks after it, which would prove nothing if ten cells of shift had
            // given the same position.
            EXPECT_NE(target, home);
            EXPECT_EQ(record->x, target.x) << c.what;
            EXPECT_EQ(record->y, -target.y) << c.what;
            EXPECT_EQ(build->SPosition(), target) << c.what;
        } else {
            EXPECT_EQ(record->x, 100) << c.what;
            EXPECT_EQ(record->y, -100) << c.what;
            EXPECT_EQ(build->SPosition(), home) << c.what << ": back where it was";
        }
        EXPECT_EQ(handler_->CurState(), MapHandleState::Nono) << c.what;
    }
}

TEST_F(LevelEditingHandlerTest, AGroupMoveWritesEveryBuildingOfTheGroup) {
    const auto oil = map_->GetMapBuildData(kOilId);
    const auto bunker = map_->GetMapBuildData(kBunkerId);
    // Remembers where each building stood before it is shifted, as a real group move would need
    // for going back.
    oil->CachePosition();
    bunker->CachePosition();
    for (const auto& b : {oil, bunker}) {
        // Both buildings shift by the same 12 cells, which keeps the group's layout.
        b->XY = {b->XY.x, b->XY.y + 12};
        b->SetSPosition(MapBuildModel::MapXYToSPosition(b->XY.x, b->XY.y));
    }
    handler_->SetCurState(MapHandleState::MoveBuildingList);
    // The group as the wall selection would hold it.
    handler_->SyncBuildingPosition({oil, bunker});
    EXPECT_EQ(Record(kOilId)->x, oil->SPosition().x);
    EXPECT_EQ(Record(kOilId)->y, -oil->SPosition().y);
    EXPECT_EQ(Record(kBunkerId)->y, -bunker->SPosition().y);
}

TEST_F(LevelEditingHandlerTest, WritingPositionsWithoutTheirRecordsIsLogged) {
    // The messages are looked for with the debug switch on.
    DebugOn();
    eng::test::LogCapture log;
    auto stray = std::make_shared<BaseMapBuildData>();
    // No building in the level has id 99, so the write finds no record and must name the id in the
    // log.
    stray->Id = 99;
    handler_->SyncBuildingPosition({stray});
    EXPECT_TRUE(log.Contains("关卡编辑异常，保存的建筑数据源中不存在移动的建筑：buildingId:99"));
    // Empties just the level record. An empty source has its own message, different from the one
    // for a single missing building.
    map_->player()->building.clear();
    handler_->SyncBuildingPosition({map_->GetMapBuildData(kOilId)});
    EXPECT_TRUE(log.Contains("关卡编辑异常，保存的建筑数据源为空"));
}

TEST_F(LevelEditingHandlerTest, DeletingAHeroBaseRemovesItsHeroFirst) {
    Select(kHeroBaseId);
    EventTap<CEvent::LevelHeroDelete, CEvent::HeroDelete, CEvent::RemoveBuildingUnit, CEvent::BuildingDelete> tap;
    CEventOwner watcher;
    bool heroGoneFirst = false;
    // The tap gives the order of events; this handler looks at the record at the moment the
    // building's deletion is heard, and so proves the hero was already gone by then.
    CEventManager::RegEventHandler<CEvent::BuildingDelete>(&watcher,
                                                           [&](const EventSender&, const CEvent::BuildingDelete&) {
                                                               heroGoneFirst = !map_->player()->hero.Contains(kHeroId);
                                                           });
    Fire(CEvent::DeleteItem{});
    // The hero's removal is made inside the base's own request, so it is seen first.
    EXPECT_EQ(tap.Names(), (Names{"HeroDelete", "LevelHeroDelete", "BuildingDelete"}));
    EXPECT_TRUE(heroGoneFirst);
    // The handler captures locals by reference, so it is unregistered before they go out of scope.
    CEventManager::UnregEventHandler(&watcher);
    EXPECT_FALSE(map_->player()->hero.Contains(kHeroId));
    EXPECT_FALSE(map_->player()->building.Contains(kHeroBaseId));
    EXPECT_FALSE(map_->MapBuildDic().count(kHeroBaseId));
    EXPECT_EQ(handler_->CurState(), MapHandleState::Nono);
    // The record changes at once, but the hero object leaves the map during an update, so a frame
    // has to run before the map is checked.
    harness.Frame();
    EXPECT_FALSE(map_->MapHeroDic().count(kHeroId)) << "the hero leaves the map on the next update";
}

TEST_F(LevelEditingHandlerTest, DeletingABunkerRemovesEachSoldierBeforeTheBuilding) {
    // Adds a second soldier beside the one the level starts with, because the order among several
    // removals needs more than one.
    Choose(Info::soldier, kSoldier);
    Fire(CEvent::AddBuildingUnit(kBunkerId));
    ASSERT_EQ(Record(kBunkerId)->units.size(), 2u);
    std::vector<int64_t> soldiers;
    // The ids are copied now, since the entries vanish with the deletion. The record's own order
    // is also the order in which the removals are expected.
    for (const auto& [id, inside] : Record(kBunkerId)->units) {
        soldiers.push_back(id);
    }
    Select(kBunkerId);
    EventTap<CEvent::LevelHeroDelete, CEvent::RemoveBuildingUnit, CEvent::BuildingDelete> tap;
    Fire(CEvent::DeleteItem{});
    // One removal for each soldier, and then the building. Deleting the building first would leave
    // units whose container no longer exists.
    EXPECT_EQ(tap.Names(), (Names{"RemoveBuildingUnit", "RemoveBuildingUnit", "BuildingDelete"}));
    const auto removed = tap.Of<CEvent::RemoveBuildingUnit>();
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].unitId, soldiers[0]);
    EXPECT_EQ(removed[1].unitId, soldiers[1]);
    for (int64_t id : soldiers) {
        EXPECT_FALSE(map_->player()->units.Contains(id)) << id;
    }
    EXPECT_FALSE(map_->player()->building.Contains(kBunkerId));
}

TEST_F(LevelEditingHandlerTest, DeletingSelectedUnitsRemovesThemAndNothingIsDeletedWithoutASelection) {
    // Each tank needs a record in the level and a unit on the map. The unit gets a clone, so the
    // checks at the end see two separate removals.
    for (int64_t id : {80, 81}) {
        auto record = std::make_shared<CJsonUnit>();
        record->id = id;
        record->type = kTank;
        map_->player()->units.InsertOrAssign(id, record);
        auto unit = std::make_shared<BaseMapUnitData>(std::make_shared<CJsonUnit>(record->DeepClone()), nullptr);
        unit->Id = id;
        ASSERT_TRUE(map_->AddUnit(unit, nullptr));
    }
    EventTap<CEvent::UnitDelete, CEvent::BuildingDelete> tap;
    // With nothing selected the delete must fall through without touching the tanks just added.
    Fire(CEvent::DeleteItem{});
    EXPECT_TRUE(tap.All().empty()) << "nothing selected";
    // Two ids selected together must give two UnitDelete events, one for each, and no building
    // deletion.
    handler_->SetSelectMixUnitState(std::vector<int64_t>{80, 81});
    Fire(CEvent::DeleteItem{});
    EXPECT_EQ(tap.Names(), (Names{"UnitDelete", "UnitDelete"}));
    EXPECT_TRUE(map_->MapUnitDic().empty());
    EXPECT_FALSE(map_->player()->units.Contains(80));
    EXPECT_FALSE(map_->player()->units.Contains(81));
}

TEST_F(LevelEditingHandlerTest, AHeroIsBoundOncePerBaseAndItsLevelAndStarAreSet) {
    Choose(Info::hero, kHeroType);
    // The hero base already holds hero 40, so the new one is refused and the level still has one
    // hero.
    Fire(CEvent::LevelHeroAdd(kHeroBaseId));
    EXPECT_EQ(LastMessage(), "底座绑定新英雄前，需要先删除绑定旧英雄");
    EXPECT_EQ(map_->player()->hero.size(), 1u);

    EventTap<CEvent::HeroAdd, CEvent::HeroChange> tap;
    // The oil building takes a hero as well: the binding goes by building id and does not insist
    // on a hero base.
    Fire(CEvent::LevelHeroAdd(kOilId));
    EXPECT_EQ(tap.Names(), (Names{"HeroAdd", "HeroChange"}));
    ASSERT_EQ(map_->player()->hero.size(), 2u);
    std::shared_ptr<CJsonHero> bound;
    for (const auto& [id, h] : map_->player()->hero) {
        // The new hero's id is drawn at random, so it is found as the one that is not 40.
        if (id != kHeroId) {
            bound = h;
        }
    }
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->build_id, kOilId);
    EXPECT_EQ(bound->hero_type, kHeroType);
    EXPECT_EQ(bound->level, 1);
    EXPECT_EQ(bound->hero_color, 1);
    EXPECT_TRUE(map_->MapHeroDic().count(bound->id)) << "the hero stands at its base";
    Fire(CEvent::LevelHeroAdd(kOilId));
    EXPECT_EQ(LastMessage(), "底座绑定新英雄前，需要先删除绑定旧英雄");

    // Hero 40 starts at level 5. The level goes to 7 and the star, stored as hero_color, to 3; the
    // level is checked again afterwards to show that setting the star leaves it alone.
    Fire(CEvent::LevelSetHeroLevel(kHeroBaseId, 7));
    EXPECT_EQ(LastMessage(), "设置等级成功:Lv.7");
    EXPECT_EQ((*map_->player()->hero.Find(kHeroId))->level, 7);
    Fire(CEvent::LevelSetHeroStar(kHeroBaseId, 3));
    EXPECT_EQ(Messages().back(), (std::pair<std::string, int32_t>{"设置等级成功:Star.3", kIdle}));
    EXPECT_EQ((*map_->player()->hero.Find(kHeroId))->hero_color, 3);
    EXPECT_EQ((*map_->player()->hero.Find(kHeroId))->level, 7);

    const size_t shown = Messages().size();
    // The bunker has no hero, so the count of messages must not grow. This request is dropped
    // silently, unlike the refusals above.
    Fire(CEvent::LevelSetHeroLevel(kBunkerId, 9));
    EXPECT_EQ(Messages().size(), shown) << "a base without hero: nothing";

    Fire(CEvent::LevelHeroDelete(kHeroBaseId));
    EXPECT_EQ(Messages().back(), (std::pair<std::string, int32_t>{"删除成功", kIdle}));
    EXPECT_FALSE(map_->player()->hero.Contains(kHeroId));
}

TEST_F(LevelEditingHandlerTest, ChangingATurretHeadKeepsItsLevelAndASecondHeadIsRefused) {
    Choose(Info::turret, kOtherHead);
    // The platform starts with head 350 at level 3. The change swaps in 351 and must carry the 3
    // over instead of starting again at 1.
    Fire(CEvent::LevelTurretChange(kPlatformId));
    EXPECT_EQ(Messages().back(), (std::pair<std::string, int32_t>{"炮头切换成功", kIdle}));
    const auto turret = map_->GetTurretsByBuildingId(kPlatformId);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->ServerData()->previous_type, kOtherHead);
    EXPECT_EQ(turret->ServerData()->previous_level, 3) << "the level is kept";
    // The turret on the map and the level record are checked apart, as both have to show the new
    // head.
    EXPECT_EQ((*map_->player()->turrets.Find(kTurretId))->previous_type, kOtherHead);

    Fire(CEvent::LevelTurretSetLevel(kPlatformId, 5));
    EXPECT_EQ(LastMessage(), "炮头设置等级成功:Level:5");
    EXPECT_EQ((*map_->player()->turrets.Find(kTurretId))->previous_level, 5);
    EXPECT_EQ((*map_->player()->turrets.Find(kTurretId))->previous_type, kOtherHead);

    // A base holds one head. Adding to an occupied base is refused with a pointer to the change
    // request, and the level still has one turret.
    Fire(CEvent::LevelTurretAdd(kPlatformId));
    EXPECT_EQ(LastMessage(), "基座已经绑定炮头，请点击[切换]进行炮头变更");
    EXPECT_EQ(map_->player()->turrets.size(), 1u);

    EventTap<CEvent::TurretAdd, CEvent::TurretChange> tap;
    // The oil building has no head yet, so the add goes through. A fresh head starts at level 1,
    // whereas a changed one keeps the level it had.
    Fire(CEvent::LevelTurretAdd(kOilId));
    EXPECT_EQ(tap.Names(), (Names{"TurretAdd", "TurretChange"}));
    EXPECT_EQ(Messages().back(), (std::pair<std::string, int32_t>{"添加炮头成功", kIdle}));
    const auto added = map_->GetTurretsByBuildingId(kOilId);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ServerData()->previous_type, kOtherHead);
    EXPECT_EQ(added->ServerData()->previous_level, 1);
    EXPECT_EQ(map_->player()->turrets.size(), 2u);

    const size_t shown = Messages().size();
    Fire(CEvent::LevelTurretChange(kBunkerId));
    EXPECT_EQ(Messages().size(), shown) << "a base without turret: nothing";
}

TEST_F(LevelEditingHandlerTest, SoldiersAreAddedLevelledAndRemovedInTheBunkerAndTheLevel) {
    Choose(Info::soldier, kSoldier);
    Fire(CEvent::AddBuildingUnit(kBunkerId));
    EXPECT_EQ(Messages().back(), (std::pair<std::string, int32_t>{"添加士兵成功", kIdle}));
    // Kept as a live record: the removal at the end of this test is checked through the same
    // pointer.
    const auto bunker = Record(kBunkerId);
    ASSERT_EQ(bunker->units.size(), 2u);
    int64_t added = 0;
    for (const auto& [id, inside] : bunker->units) {
        EXPECT_TRUE(inside);
        // Id 60 was inside from the start, so the other entry is the soldier just added.
        if (id != kInsideId) {
            added = id;
        }
    }
    ASSERT_TRUE(map_->player()->units.Contains(added));
    const auto soldier = *map_->player()->units.Find(added);
    // Both sides are written: the bunker lists the soldier's id, and the soldier names the bunker
    // as its container.
    EXPECT_EQ(soldier->container, kBunkerId);
    // A soldier inside a building has Source 0, while a tank inserted freely gets 1.
    EXPECT_EQ(soldier->Source, 0);
    EXPECT_EQ(soldier->lev, 1);
    EXPECT_EQ(soldier->type, kSoldier);
    EXPECT_FALSE(map_->MapUnitDic().count(added)) << "a soldier inside is no map unit";

    // The level is set for the bunker as a whole, so the soldier added at 1 and the one that began
    // at 2 both end at 6.
    Fire(CEvent::SetBuildingUnitLevel(kBunkerId, 6));
    EXPECT_EQ(LastMessage(), "修改士兵等级成功");
    EXPECT_EQ((*map_->player()->units.Find(added))->lev, 6);
    EXPECT_EQ((*map_->player()->units.Find(kInsideId))->lev, 6);

    // Takes one soldier out by id. The entry in the bunker and the unit record must both go, and
    // the other soldier must stay.
    Fire(CEvent::RemoveBuildingUnit(kBunkerId, kInsideId));
    EXPECT_EQ(LastMessage(), "移除士兵成功");
    EXPECT_FALSE(bunker->units.Contains(kInsideId));
    EXPECT_FALSE(map_->player()->units.Contains(kInsideId));
    EXPECT_TRUE(map_->player()->units.Contains(added));
}

TEST_F(LevelEditingHandlerTest, EveryBindingRefusesWithItsOwnMessageAndChangesNothing) {
    struct Case {
        const char* what;
        Info chosen;
        int32_t configId;
        std::function<void()> fire;
        std::string text;
        int32_t style;
    };
    // Three kinds of refusal are covered: the wrong kind of item chosen, id 7, which has no row in
    // the tables, and building 99, which the level does not hold. The texts and styles differ by
    // request, so each case states its own.
    const std::vector<Case> cases = {
        {"hero without a hero chosen", Info::soldier, kSoldier, [] { Fire(CEvent::LevelHeroAdd(kOilId)); },
         "添加前请先选择英雄", kError},
        {"hero without a row", Info::hero, 7, [] { Fire(CEvent::LevelHeroAdd(kOilId)); }, "配置表异常", kError},
        {"no hero to delete", Info::hero, kHeroType, [] { Fire(CEvent::LevelHeroDelete(kOilId)); }, "没有英雄可以删除",
         kIdle},
        {"turret without a turret chosen", Info::hero, kHeroType, [] { Fire(CEvent::LevelTurretAdd(kOilId)); },
         "添加前请先选择炮头", kError},
        {"turret without a row", Info::turret, 7, [] { Fire(CEvent::LevelTurretAdd(kOilId)); }, "配置表异常", kError},
        {"soldier without a soldier chosen", Info::tank, kTank, [] { Fire(CEvent::AddBuildingUnit(kBunkerId)); },
         "添加前请先选士兵类型 ", kError},
        {"soldier without a row", Info::soldier, 7, [] { Fire(CEvent::AddBuildingUnit(kBunkerId)); }, "配置表异常",
         kError},
        {"soldier into an unknown building", Info::soldier, kSoldier, [] { Fire(CEvent::AddBuildingUnit(99)); },
         "数据异常，为查找到对应建筑数据:99", kIdle},
        {"soldier out of an unknown building", Info::soldier, kSoldier,
         [] { Fire(CEvent::RemoveBuildingUnit(99, kInsideId)); }, "数据异常，没有查找到对应建筑数据:99", kIdle},
        {"soldier level in an unknown building", Info::soldier, kSoldier,
         [] { Fire(CEvent::SetBuildingUnitLevel(99, 3)); }, "数据异常，为查找到对应建筑数据:99", kIdle},
    };
    // The whole level as text, so that a change in a field nobody thought to check would still
    // show.
    const std::string before = eng::json::ToJson(*map_->player());
    for (const Case& c : cases) {
        // Messages are compared as a complete list, so those of the previous case have to go
        // first.
        dialogs->calls.clear();
        // The bindings read the chosen item when their event arrives, so the choice comes before
        // the request.
        Choose(c.chosen, c.configId);
        c.fire();
        EXPECT_EQ(Messages(), (std::vector<std::pair<std::string, int32_t>>{{c.text, c.style}})) << c.what;
        EXPECT_EQ(eng::json::ToJson(*map_->player()), before) << c.what;
    }
}

TEST_F(LevelEditingHandlerTest, StoringLoadingAndFixingLevelsAreTakenAndDoNothing) {
    const std::string before = eng::json::ToJson(*map_->player());
    Fire(CEvent::SaveLevelData("Level_1"));
    Fire(CEvent::LoadLevelData("Level_1"));
    Fire(CEvent::FixEditingLevel{});
    EXPECT_EQ(eng::json::ToJson(*map_->player()), before);
    EXPECT_TRUE(dialogs->calls.empty());
}

TEST_F(LevelEditingHandlerTest, TwoInsertedUnitsNeverShareAnIdEvenWhenTheDrawRepeats) {
    // The first unit becomes now + 5. The fives that follow would give the second unit the same
    // id, so it keeps drawing until the 9 and becomes now + 9.
    eng::RandomSource::Current().Script({5, 5, 5, 9});
    Choose(Info::tank, kTank);
    Insert();
    // A free unit needs no placing, so the next insertion can follow without an InsertFinish in
    // between.
    EXPECT_FALSE(handler_->Inserting()) << "the map ended the insertion";
    Insert();
    const int64_t now = Utility::GetServerTime();
    EXPECT_TRUE(map_->player()->units.Contains(now + 5));
    EXPECT_TRUE(map_->player()->units.Contains(now + 9)) << "the repeated draw was drawn again";
    // The two tanks and the soldier already in the bunker. Had the id repeated, the second tank
    // would have replaced the first and left two.
    EXPECT_EQ(map_->player()->units.size(), 3u);
    const auto unit = *map_->player()->units.Find(now + 9);
    EXPECT_EQ(unit->type, kTank);
    EXPECT_EQ(unit->lev, 1);
    EXPECT_EQ(unit->Source, 1);
    EXPECT_EQ(unit->container, 0);
}

TEST_F(LevelEditingHandlerTest, AFreeUnitWithoutARowIsNotInserted) {
    EventTap<CEvent::UnitAdd> tap;
    // Row 7 does not exist in the unit table, so the insertion has nothing to create.
    Choose(Info::airplane, 7);
    Insert();
    EXPECT_EQ(tap.Count<CEvent::UnitAdd>(), 0u);
    // The one unit left is the bunker's soldier.
    EXPECT_EQ(map_->player()->units.size(), 1u);
    EXPECT_TRUE(handler_->Inserting()) << "left under way until the screen finishes it";
}

}  // namespace
}  // namespace wendle::test
