// The tutorial's actions: the one-step contract, unit, hero and building creation, the battle orders, the map and
// camera edits, the curtain and the messages, and the side table of the units they made.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/LauncherPort.h"
#include "config/ConfigExtends.h"
#include "engine/app/Screen.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "guide/tutorial/GuideActions.gen.h"
#include "guide/tutorial/GuideUnitCache.h"
#include "GuidePortFakes.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {
namespace {

class GuideActionsTest : public ::testing::Test {
protected:
    GuideActionsTest() {
        // The member initialisers have already run, so these are finished fakes. No launcher is
        // installed here; the fixture for pinned elements adds its own.
        BattleWorldPort::Install(battle);
        MapDefinePort::Install(map);
        BuildingGatePort::Install(buildings);
        BattleMgrPort::Install(session);
        DialogsPort::Install(dialogs);
        // A fixed seed makes the drawn unit offsets the same in every run. The hero test also
        // relies on no number having been drawn between here and its end.
        eng::RandomSource::Current().InitState(1234);
    }
    ~GuideActionsTest() override {
        // The ports outlive the fixture, so they are emptied here; otherwise a later test could
        // reach the fakes of this one.
        BattleWorldPort::Install(nullptr);
        MapDefinePort::Install(nullptr);
        BuildingGatePort::Install(nullptr);
        BattleMgrPort::Install(nullptr);
        DialogsPort::Install(nullptr);
    }

    /// Steps the action's routine by hand until it ends (at most `maxSteps`); the number of steps it took.
    static int Steps(IDataSet& action, int maxSteps = 20) {
        // The routine is driven without a scheduler: whatever it waits for is ignored, and a wait
        // of 1.5 seconds costs one step like a wait of one frame. The action must outlive the
        // routine, which the reference from the caller ensures.
        eng::Routine r = action.Action();
        int n = 0;
        while (n < maxSteps) {
            // Counted before stepping, so the step that reports the end is included: an action
            // that works, waits one frame and ends gives 2.
            ++n;
            if (!r.Step()) {
                return n;
            }
        }
        // Still running after maxSteps; no finished routine can give -1, so a comparison with an
        // expected count fails instead of the test hanging.
        return -1;
    }

    eng::test::EngineHarness h;
    // One log shared by the battle, map, building and session fakes, so the order of calls across
    // different ports can be checked. It must be declared before them because their initialisers
    // take it. The dialogs keep their own list.
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<RecordingBattle> battle = std::make_shared<RecordingBattle>(log);
    std::shared_ptr<RecordingMap> map = std::make_shared<RecordingMap>(log);
    std::shared_ptr<RecordingBuildings> buildings = std::make_shared<RecordingBuildings>(log);
    std::shared_ptr<RecordingBattleMgr> session = std::make_shared<RecordingBattleMgr>(log);
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
};

TEST_F(GuideActionsTest, AnInstantActionDoesItsWorkInTheFirstStepAndEndsOnTheSecond) {
    // Unit 5 attacks and unit 6 defends in the cases below; 99 and the largest id are left
    // unrecorded on purpose.
    GuideUnitCache::SetAttacker(5, true);
    GuideUnitCache::SetAttacker(6, false);
    struct Case {
        const char* name;
        // A factory instead of a finished action, so the action is made after the log was cleared
        // and building it can be shown to call nothing.
        std::function<std::shared_ptr<IDataSet>()> make;
        CallLog calls;  // what the first step does
    };
    // Fields a case does not set keep their defaults, and some cases test just that: "resume" is a
    // pause action whose IsPause was left false.
    const std::vector<Case> cases = {
        {"pause",
         [] {
             auto a = std::make_shared<GBattlePause>();
             a->IsPause = true;
             return a;
         },
         {"PauseGame halt"}},
        {"resume", [] { return std::make_shared<GBattlePause>(); }, {"PauseGame run"}},
        {"auto",
         [] {
             auto a = std::make_shared<GBattleAuto>();
             a->IsAutoBattle = true;
             return a;
         },
         {"SetAutoMode on"}},
        {"clear", [] { return std::make_shared<GDestroyAllObj>(); }, {"ClearAll"}},
        {"phase",
         [] {
             auto a = std::make_shared<GChangePhase>();
             a->phase = 2;
             return a;
         },
         {"Phase 2"}},
        {"select building",
         [] {
             auto a = std::make_shared<GBuildingSetSel>();
             a->BuildingId = 7;
             a->IsSelect = true;
             return a;
         },
         {"SelectMapBuild 7 on"}},
        {"show time",
         [] {
             auto a = std::make_shared<GBuildingShowTime>();
             a->BuildingId = 7;
             a->RemainTime = 30;
             return a;
         },
         {"ShowTimeBar 7 30"}},
        {"set time",
         [] {
             auto a = std::make_shared<GBuildingSetTime>();
             a->BuildingId = 7;
             a->RemainTime = 4;
             return a;
         },
         {"SetTimeBar 7 4"}},
        {"give back",
         [] {
             auto a = std::make_shared<GBuildingGiveBack>();
             a->TypeId = 10;
             return a;
         },
         {"GiveBack 10"}},
        {"camera glides even when asked to jump",
         [] {
             auto a = std::make_shared<SetScreenPos>();
             a->PosX = 1.5f;
             a->PosY = -2;
             return a;
         },
         {"MoveCameraTo 1.5 -2 glide"}},
        {"camera control",
         [] {
             // CanScale is left at false and is still sent: the action sets both switches every
             // time, so a caller who wants only to move the camera also turns scaling off.
             auto a = std::make_shared<SetScreenCtrl>();
             a->CanMove = true;
             return a;
         },
         {"CanMove 1", "CanScale 0"}},
        {"hp on the cached sides, unknown ids defending",
         [] {
             // 99 has no recorded side, so the cache answers false and the order goes to the
             // defending side.
             auto a = std::make_shared<GSetUnitHp>();
             a->UnitIds = {5, 6, 99};
             a->HP = 3;
             return a;
         },
         {"SetHp 5 3 att", "SetHp 6 3 def", "SetHp 99 3 def"}},
        {"untargetable",
         [] {
             auto a = std::make_shared<GSetUnitGod>();
             a->UnitIds = {5};
             a->IsGod = true;
             return a;
         },
         {"SetUnitNotAsGoal 5 att"}},
        {"targetable",
         [] {
             auto a = std::make_shared<GSetUnitGod>();
             a->UnitIds = {6};
             return a;
         },
         {"CancelUnitNotAsGoal 6 def"}},
        {"destroy by id, no alive test",
         [] {
             // No unit is marked alive anywhere in this test, yet both calls come. The hit points
             // go to 0 before the unit is destroyed, and each unit is finished before the next.
             auto a = std::make_shared<GDestroyBattleObj>();
             a->ObjIds = {5, 6};
             return a;
         },
         {"SetHp 5 0 att", "Destroy 5 att", "SetHp 6 0 def", "Destroy 6 def"}},
        {"destroy a run of ids rising",
         [] {
             // Start 5 with count 2 covers ids 5 and 6, each looked up on its own cached side.
             auto a = std::make_shared<GDestroyBattleObjByCount>();
             a->ObjStartId = 5;
             a->ObjCount = 2;
             return a;
         },
         {"SetHp 5 0 att", "Destroy 5 att", "SetHp 6 0 def", "Destroy 6 def"}},
        {"a run that would leave the id range stops at its end",
         [] {
             // The start is already the largest int64_t, so the second id of the three would
             // overflow; the run ends after the one id that exists.
             auto a = std::make_shared<GDestroyBattleObjByCount>();
             a->ObjStartId = std::numeric_limits<int64_t>::max();
             a->ObjCount = 3;
             return a;
         },
         {"SetHp 9223372036854775807 0 def", "Destroy 9223372036854775807 def"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        std::shared_ptr<IDataSet> action = c.make();
        // Creating the routine runs none of its body, so the check after this line separates calls
        // made by Action itself from those made by the first step.
        eng::Routine r = action->Action();
        EXPECT_TRUE(log->empty()) << "nothing before the first step";
        ASSERT_TRUE(r.Step());
        EXPECT_EQ(*log, c.calls);
        // The work is done, but the action still holds the sequence for one frame before the
        // second step ends it.
        EXPECT_EQ(r.Pending().kind, eng::WaitKind::NextFrame);
        EXPECT_FALSE(r.Step()) << "the second step ends it";
        EXPECT_EQ(*log, c.calls) << "and does nothing more";
    }
}

TEST_F(GuideActionsTest, OneRecordRunsAnyNumberOfTimes) {
    // The same object is run twice. Each Action call starts a fresh routine and the record itself
    // is not used up, so both runs send the default "off".
    GBattleAuto a;
    EXPECT_EQ(Steps(a), 2);
    EXPECT_EQ(Steps(a), 2);
    EXPECT_EQ(*log, (CallLog{"SetAutoMode off", "SetAutoMode off"}));
}

TEST_F(GuideActionsTest, UnitsAreMadeFromTheStartIdAroundThePointAndCachedOnTheirSide) {
    // Type, level and side are left unset, so the checks below also fix the defaults: config 302,
    // level 1, attacking.
    GUnitAdd a;
    a.Count = 3;
    a.StartUnitId = 100;
    a.PosX = 10;
    a.PosY = -4;
    EXPECT_EQ(Steps(a), 2);
    ASSERT_EQ(battle->created.size(), 3u);
    // Becomes true when at least one unit is off the exact point. A single coordinate could by
    // chance be drawn as 0, so no unit is required to be displaced on its own.
    bool offset = false;
    for (size_t i = 0; i < 3; ++i) {
        const BattleUnitOrder& s = battle->created[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(s.instanceId, 100 + static_cast<int64_t>(i));
        EXPECT_EQ(s.configId, 302);
        EXPECT_EQ(s.level, 1);
        EXPECT_TRUE(s.isAttacker);
        // Each axis may differ by up to 0.2, so x lies between 9.8 and 10.2. The extra 1e-5
        // absorbs float rounding at the ends of that range.
        EXPECT_LE(std::fabs(s.x - 10), 0.2f + 1e-5f);
        EXPECT_LE(std::fabs(s.y + 4), 0.2f + 1e-5f);
        offset = offset || s.x != 10 || s.y != -4;
        EXPECT_EQ(s.defaultState, "static");
        EXPECT_EQ(s.sortingLayer, "Default");
        EXPECT_EQ(s.angle, 0);
        EXPECT_EQ(s.order, 0);
        EXPECT_TRUE(GuideUnitCache::GetAttacker(s.instanceId));
    }
    EXPECT_TRUE(offset) << "the offsets are drawn";
    EXPECT_EQ(*log, (CallLog{"Create 100 302 att", "Create 101 302 att", "Create 102 302 att"}))
        << "an attacker gets no guard place and no order";
}

TEST_F(GuideActionsTest, TheOffsetsComeFromTheGeneralRandomSourceSoEqualSeedsPlaceUnitsAlike) {
    GUnitAdd a;
    a.Count = 2;
    a.StartUnitId = 1;
    Steps(a);
    // A copy, because the recorded list is emptied before the second run.
    const std::vector<BattleUnitOrder> first = battle->created;
    battle->created.clear();
    // Back to the seed of the fixture's constructor. Without this the second run would go on with
    // later numbers of the sequence and place the units elsewhere.
    eng::RandomSource::Current().InitState(1234);
    Steps(a);
    ASSERT_EQ(battle->created.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality is right here: the same draws go through the same arithmetic, so no
        // rounding difference can arise.
        EXPECT_EQ(battle->created[i].x, first[i].x);
        EXPECT_EQ(battle->created[i].y, first[i].y);
    }
    // Equal places alone would also follow from offsets that were never drawn; the count shows
    // that this source was used.
    EXPECT_GT(eng::RandomSource::Current().Draws(), 0u);
}

TEST_F(GuideActionsTest, EnemyUnitsGuardTheirOwnPlaceAndAnArmyTypeTakesTheActionsOrder) {
    GUnitAdd a;
    a.Count = 3;
    a.StartUnitId = 100;
    a.IsEnemy = true;
    // Sent with each unit of an army type and seen at the end of its "DefenseOrder" line.
    a.order = 2;
    Steps(a);
    ASSERT_EQ(battle->created.size(), 3u);
    CallLog expected;
    for (size_t i = 0; i < 3; ++i) {
        const BattleUnitOrder& s = battle->created[i];
        EXPECT_FALSE(s.isAttacker);
        EXPECT_FALSE(GuideUnitCache::GetAttacker(s.instanceId));
        // The fake names units e1, e2, e3 in the order they were made, so handle and instance id
        // differ: id 100 is e1.
        const std::string e = "e" + std::to_string(i + 1);
        expected.push_back("Create " + std::to_string(100 + i) + " 302 def");
        // The expected place is read back from the created unit because it includes the random
        // offset. The unit guards where it stands, not the point given to the action.
        expected.push_back("GuardPlace " + e + " nohero " + RecordingBattle::Num(s.x) + " " +
                           RecordingBattle::Num(s.y) + " 0 0");
        expected.push_back("DefenseOrder " + e + " 2");
    }
    // Comparing the whole log also fixes the order: one unit is created, placed and ordered before
    // the next is created.
    EXPECT_EQ(*log, expected);
}

TEST_F(GuideActionsTest, AnEnemyOfNoArmyTypeGetsNoOrderAndAnUnknownConfigIdEndsTheActionAtItsFirstUnit) {
    GUnitAdd building;
    building.TypeId = 14;
    building.IsEnemy = true;
    building.StartUnitId = 1;
    Steps(building);
    // Count was not set either, so the two lines belong to a single unit: "Create" and
    // "GuardPlace".
    EXPECT_EQ(log->size(), 2u) << "created and guarding, no order";

    log->clear();
    battle->created.clear();
    GUnitAdd unknown;
    unknown.TypeId = 201;
    unknown.Count = 3;
    unknown.StartUnitId = 50;
    unknown.IsEnemy = true;
    // Stepped by hand instead of through Steps, because the state of the routine after the
    // exception is checked too.
    eng::Routine r = unknown.Action();
    EXPECT_THROW(r.Step(), ConfigIdError);
    EXPECT_TRUE(r.Done());
    // The error comes after the unit was created, so unit 50 exists while 51 and 52 are never
    // made. A caller that catches the error has to reckon with that one unit.
    ASSERT_EQ(battle->created.size(), 1u) << "no later unit is made";
    EXPECT_EQ(battle->created[0].instanceId, 50);
}

TEST_F(GuideActionsTest, TheCheckVariantsAddOnlyWhileTheCheckedUnitIsNotAliveOnItsCachedSide) {
    GuideUnitCache::SetAttacker(7, true);
    GUnitCheckAdd units;
    units.CheckUnitId = 7;
    units.StartUnitId = 300;
    GHeroCheckAdd hero;
    hero.CheckUnitId = 7;
    hero.HeroId = 400;
    GBuildingCheckAdd building;
    building.CheckUnitId = 7;

    // Pairs of side and id, true being the attacking side. Unit 7 is cached as attacking, so this
    // entry is the one the check finds.
    battle->alive = {{true, 7}};
    Steps(units);
    Steps(hero);
    Steps(building);
    EXPECT_TRUE(log->empty()) << "alive: nothing";

    battle->alive = {{false, 7}};  // alive on the other side only
    Steps(units);
    Steps(hero);
    Steps(building);
    // With the check negative, the three act like their plain versions. The ids 302, 6008 and 0
    // are defaults, since no type or building id was set.
    EXPECT_EQ(*log, (CallLog{"Create 300 302 att", "Create 400 6008 att", "AddGuideMapBuild 0"}));
}

TEST_F(GuideActionsTest, AHeroStandsExactlyAtItsPointAndAnEnemyHeroGuardsItWithoutAnOrder) {
    GHeroAdd a;
    a.HeroId = 9;
    // 1.25 and 2.5 are exact in binary, so the position can be compared without tolerance and
    // prints the same in the log.
    a.PosX = 1.25f;
    a.PosY = 2.5f;
    a.IsEnemy = true;
    Steps(a);
    ASSERT_EQ(battle->created.size(), 1u);
    EXPECT_EQ(battle->created[0].configId, 6008);
    EXPECT_EQ(battle->created[0].x, 1.25f);
    EXPECT_EQ(battle->created[0].y, 2.5f);
    // Two lines and no "DefenseOrder": an enemy hero gets a guard place only, unlike an enemy unit
    // of an army type.
    EXPECT_EQ(*log, (CallLog{"Create 9 6008 def", "GuardPlace e1 nohero 1.25 2.5 0 0"}));
    EXPECT_EQ(eng::RandomSource::Current().Draws(), 0u) << "no random offset";
}

TEST_F(GuideActionsTest, ABuildingRecordTruncatesItsPositionAndNarrowsItsTypeTo16Bits) {
    struct Case {
        float x, y;
        int32_t type;
        int64_t wantX, wantY;
        int32_t wantType;
    };
    // Positions are cut towards zero, so -56.7 becomes -56 and not -57; NaN becomes 0 and 1e30
    // stops at the largest int64_t. Types keep their low 16 bits as a signed number: 40000 - 65536
    // = -25536, 65536 gives 0, and 32767 still fits.
    const Case cases[] = {
        {1234.9f, -56.7f, 14, 1234, -56, 14},
        {0.5f, -0.5f, 40000, 0, 0, -25536},
        {-1.0f, 3.0f, 32767, -1, 3, 32767},
        {std::nanf(""), 1e30f, 65536, 0, std::numeric_limits<int64_t>::max(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        map->buildings.clear();
        GBuildingAdd a;
        // The action comes with a data record of its own, so its fields can be set without
        // creating one.
        a.data->PosX = c.x;
        a.data->PosY = c.y;
        a.data->TypeId = c.type;
        a.data->BuildingId = 77;
        a.data->Level = 3;
        Steps(a);
        ASSERT_EQ(map->buildings.size(), 1u);
        const CJsonBuilding& b = map->buildings[0];
        EXPECT_EQ(b.x, c.wantX);
        EXPECT_EQ(b.y, c.wantY);
        EXPECT_EQ(b.type, c.wantType);
        EXPECT_EQ(b.id, 77);
        EXPECT_EQ(b.level, 3);
        EXPECT_EQ(b.hit_point, 0);
    }
}

TEST_F(GuideActionsTest, SeveralBuildingsGoInOrderAndAMissingOneIsSkipped) {
    GBuildingAddMore a;
    // The ids are deliberately unsorted, so the log shows list order and not id order. The null
    // entry sits between 1 and 2, which proves that the entries after it are still handled.
    for (int64_t id : {3, 1, 2}) {
        auto d = std::make_shared<BuildingAddData>();
        d->BuildingId = id;
        a.data.push_back(d);
        if (id == 1) {
            a.data.push_back(nullptr);
        }
    }
    EXPECT_EQ(Steps(a), 2);
    EXPECT_EQ(*log, (CallLog{"AddGuideMapBuild 3", "AddGuideMapBuild 1", "AddGuideMapBuild 2"}));
    GBuildingAdd none;
    // A missing record adds nothing, which leaves the log at three entries, but the action still
    // takes its two steps.
    none.data = nullptr;
    EXPECT_EQ(Steps(none), 2);
    EXPECT_EQ(log->size(), 3u);
}

TEST_F(GuideActionsTest, TurretsAreRecordedInOrderBeforeAPlatformThatFollowsThem) {
    GTurretSet turrets;
    auto t = std::make_shared<TurretAddData>();
    // Both values exceed 16 bits: 40000 is stored as -25536, and 70000 as 70000 - 65536 = 4464.
    t->TypeID = 40000;
    t->Level = 70000;
    t->ServerId = 12;
    t->BuildingId = 34;
    // The null after the turret is skipped, so one turret is recorded.
    turrets.data = {t, nullptr};
    GBuildingAdd platform;
    platform.data->BuildingId = 34;
    Steps(turrets);
    Steps(platform);
    // Both entries land in one log only because the fakes share it; the link between the two is
    // the building id 34.
    EXPECT_EQ(*log, (CallLog{"AddTurret 12", "AddGuideMapBuild 34"}));
    ASSERT_EQ(map->turrets.size(), 1u);
    EXPECT_EQ(map->turrets[0].id, 12);
    EXPECT_EQ(map->turrets[0].building_id, 34);
    EXPECT_EQ(map->turrets[0].previous_type, -25536);
    EXPECT_EQ(map->turrets[0].previous_level, static_cast<int16_t>(70000));
    EXPECT_EQ(map->turrets[0].producing_type, 0);
}

TEST_F(GuideActionsTest, AnAttackIsOrderedOnlyBetweenTwoLivingUnitsAndAlwaysOnTheAttackingSide) {
    GuideUnitCache::SetAttacker(1, true);
    GuideUnitCache::SetAttacker(900, false);
    GSetAttackGoal a;
    a.AttackerId = 1;
    a.TargetId = 900;
    struct Case {
        const char* name;
        // Side and id of each living unit, true for attacking. A unit alive under the wrong side
        // counts as dead for the action.
        std::set<std::pair<bool, int64_t>> alive;
        CallLog calls;
    };
    // The first case shows that the order carries "att" although the target defends. In the last,
    // 900 is alive as an attacker but cached as a defender, so it is not found and nothing is
    // ordered.
    const std::vector<Case> cases = {
        {"both alive: looked up on the attacking side", {{true, 1}, {false, 900}}, {"SetGoal 1 900 att"}},
        {"attacker dead", {{false, 900}}, {}},
        {"target dead", {{true, 1}}, {}},
        {"target alive only on the side it is not cached on", {{true, 1}, {true, 900}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        battle->alive = c.alive;
        Steps(a);
        EXPECT_EQ(*log, c.calls);
    }
}

TEST_F(GuideActionsTest, SelectionAndMovesSkipUnitsThatAreNotAlive) {
    GuideUnitCache::SetAttacker(1, true);
    GuideUnitCache::SetAttacker(2, true);
    battle->alive = {{true, 1}};
    GSelectUnit select;
    // The dead unit comes first here and last in the move below, so skipping it is shown not to
    // stop the rest of the list.
    select.UnitIds = {2, 1};
    Steps(select);
    GUnitMoveToWaitTime move;
    move.UnitIds = {1, 2};
    move.WPos = {3, 4};
    EXPECT_EQ(Steps(move), 2) << "no time: one frame";
    EXPECT_EQ(*log, (CallLog{"SelectUnit 1 att", "MoveTo 1 3 4 att"}));
}

TEST_F(GuideActionsTest, AMoveWithAWaitingTimeWaitsThatTimeThenOneFrame) {
    // No units are given, so only the waiting is tested; the wait does not depend on anything
    // having been moved.
    GUnitMoveToWaitTime move;
    move.WaitTime = 1.5f;
    eng::Routine r = move.Action();
    ASSERT_TRUE(r.Step());
    // The waiting time comes first and the usual frame after it: three steps in all, against two
    // when there is no time to wait.
    EXPECT_EQ(r.Pending().kind, eng::WaitKind::Seconds);
    EXPECT_DOUBLE_EQ(r.Pending().seconds, 1.5);
    ASSERT_TRUE(r.Step());
    EXPECT_EQ(r.Pending().kind, eng::WaitKind::NextFrame);
    EXPECT_FALSE(r.Step());
    move.WaitTime = -2;
    EXPECT_EQ(Steps(move), 2) << "a negative time waits one frame";
}

TEST_F(GuideActionsTest, AMoveThatNeedNotArriveEndsOnItsThirdStep) {
    GuideUnitCache::SetAttacker(1, true);
    battle->alive = {{true, 1}};
    // State 4 means still moving. It never changes in this test, so the action can end only
    // because it does not ask about arrival.
    battle->moves[{true, 1}] = 4;
    GUnitMoveTo move;
    move.UnitIds = {1};
    move.WPos = {5, 6};
    // One step more than an instant action even with IsNeedArrived left false.
    EXPECT_EQ(Steps(move), 3);
    EXPECT_EQ(*log, (CallLog{"MoveTo 1 5 6 att"}));
}

TEST_F(GuideActionsTest, AMoveThatMustArriveWaitsWhileALivingUnitIsMoving) {
    GuideUnitCache::SetAttacker(1, true);
    GuideUnitCache::SetAttacker(2, false);
    battle->alive = {{true, 1}, {false, 2}};
    battle->moves[{true, 1}] = 4;
    // Unit 2 counts as arrived from the start, so unit 1 alone keeps the action waiting.
    battle->moves[{false, 2}] = 2;  // StartMove counts as arrived
    GUnitMoveTo move;
    move.UnitIds = {1, 2};
    move.IsNeedArrived = true;
    eng::Routine r = move.Action();
    ASSERT_TRUE(r.Step());  // orders the moves
    // The number five is arbitrary; the state stays the same, so the action would wait just as
    // long as the test kept stepping.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(r.Step()) << "still moving at step " << i;
    }
    // The change is seen in the next step, which then waits one more frame before the action ends.
    battle->moves[{true, 1}] = 3;  // arrived
    ASSERT_TRUE(r.Step()) << "the test finds none moving, then waits a frame";
    EXPECT_FALSE(r.Step());

    // All of them die on the way: a dead unit counts as arrived, whatever it last reported.
    battle->alive = {{true, 1}};
    battle->moves[{true, 1}] = 4;
    eng::Routine again = move.Action();
    ASSERT_TRUE(again.Step());
    ASSERT_TRUE(again.Step());
    // The reported state stays 4. Only the alive test can release the action, which keeps a
    // sequence from hanging on units killed on their way.
    battle->alive.clear();
    ASSERT_TRUE(again.Step());
    EXPECT_FALSE(again.Step());
}

TEST_F(GuideActionsTest, TheCurtainActionEndsOnlyWhenTheCurtainHasRun) {
    GCloudShow close;
    close.IsShow = true;
    eng::Routine r = close.Action();
    ASSERT_TRUE(r.Step());
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "clouds");
    // The callback has not been called, so the action keeps waiting however often it is stepped.
    EXPECT_TRUE(r.Step()) << "the clouds are still closing";
    // The fake never calls back by itself; the test plays the part of the curtain that has
    // finished.
    dialogs->calls[0].done();
    EXPECT_FALSE(r.Step());

    // IsShow stays false, which asks for the opening clouds. Only the kind of call matters here,
    // so the routine is left unfinished.
    GCloudShow open;
    eng::Routine o = open.Action();
    o.Step();
    ASSERT_EQ(dialogs->calls.size(), 2u);
    EXPECT_EQ(dialogs->calls[1].kind, "cloudsOpen");
}

TEST_F(GuideActionsTest, AMessageFloatsInTheNormalStyle) {
    GShowMessage a;
    a.Message = "Tap the barracks";
    Steps(a);
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "message");
    EXPECT_EQ(dialogs->calls[0].texts, (std::vector<std::string>{"Tap the barracks"}));
    EXPECT_EQ(dialogs->calls[0].style, 1000);
}

TEST_F(GuideActionsTest, TheSpeedUpButtonIsLeftAloneWhileTheGuideMainScreenIsClosed) {
    // The fixture opens no main screen, so the action finds none. It still takes its two steps,
    // and a sequence goes on as usual.
    GShowAccFun a;
    a.TypeId = 14;
    EXPECT_EQ(Steps(a), 2);
    EXPECT_TRUE(log->empty()) << "no model is made without the screen";
}

/// The launcher's interface root with its camera, or without one.
class CameraLauncher final : public LauncherPort {
public:
    // Null stands for a launcher without an interface camera. It is read on every request, so a
    // test can change it between runs.
    eng::Camera* camera = nullptr;
    eng::Camera* UISystemCamera() override { return camera; }
};

/// A map camera looking down the z axis at the origin, 5 units up and down, and an interface rectangle at the screen
/// centre holding the element to pin.
class PinOverBuildingTest : public GuideActionsTest {
protected:
    PinOverBuildingTest() {
        // 800 by 600 with an orthographic size of 5 makes one map unit 300 / 5 = 60 pixels on both
        // axes. The expected positions below depend on these numbers.
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        eng::SceneObject* mapCam = eng::SceneObject::Create("SceneCamera");
        // Ten units in front of the map plane, so that the origin shows at the screen centre,
        // pixel (400, 300).
        mapCam->transform().SetPosition({0, 0, -10});
        mapCamera = mapCam->AddComponent<eng::Camera>();
        mapCamera->orthographic = true;
        mapCamera->orthographicSize = 5;
        map->sceneCamera = mapCamera;
        launcher->camera = eng::SceneObject::Create("UICamera")->AddComponent<eng::Camera>();
        LauncherPort::Install(launcher);
        eng::SceneObject* panel = eng::SceneObject::Create("Panel");
        parent = panel->AddComponent<eng::RectTransform>();
        // The panel sits on the pixel of the screen centre, so positions inside it are pixel
        // offsets from there.
        parent->SetPosition({400, 300, 0});
        eng::SceneObject* tip = eng::SceneObject::Create("Tip", panel);
        tip->AddComponent<eng::RectTransform>();
        // A place that the tested building does not produce, so an untouched element is easy to
        // tell from a moved one; the depth of 3 shows whether z is written.
        tip->transform().SetLocalPosition({-7, -7, 3});
        action.BuildingId = 77;
        action.UIObj = tip;
    }
    // Empties only the port this fixture added; the base destructor runs afterwards and takes care
    // of the others.
    ~PinOverBuildingTest() override { LauncherPort::Install(nullptr); }

    // Read through the action's own reference, so it may be called only while UIObj refers to a
    // living object.
    [[nodiscard]] eng::Vector3 TipPosition() const { return action.UIObj->transform().LocalPosition(); }

    std::shared_ptr<CameraLauncher> launcher = std::make_shared<CameraLauncher>();
    // Plain pointers to components of scene objects; the fixture does not own them and keeps them
    // to change or restore the scene.
    eng::Camera* mapCamera = nullptr;
    eng::RectTransform* parent = nullptr;
    GUpdateUIPosByBuilding action;
};

TEST_F(PinOverBuildingTest, TheElementMovesToWhereTheBuildingShowsMeasuredInItsParentRectangle) {
    map->buildingViews[77] = {1, 2, 9};  // the view's depth is not used: the building is taken on the map's plane
    EXPECT_EQ(Steps(action), 2);
    // (1, 2) shows at pixel (460, 420): 6.67 units span half the 800 pixels across, 5 half the 600 up.
    EXPECT_NEAR(TipPosition().x, 60, 1e-3f);
    // From pixel (460, 420) the panel at (400, 300) is subtracted, which leaves (60, 120). The old
    // depth of 3 is replaced by 0.
    EXPECT_NEAR(TipPosition().y, 120, 1e-3f);
    EXPECT_EQ(TipPosition().z, 0);
    EXPECT_EQ(*log, (CallLog{"GetMapBuildData 77"}));

    // The same pixels now cover half as many of the parent's units: 60 / 2 = 30 and 120 / 2 = 60.
    parent->SetLocalScale({2, 2, 1});  // the parent's own units count
    EXPECT_EQ(Steps(action), 2);
    EXPECT_NEAR(TipPosition().x, 30, 1e-3f);
    EXPECT_NEAR(TipPosition().y, 60, 1e-3f);
}

TEST_F(PinOverBuildingTest, AnythingMissingLeavesTheElementWhereItWasAndTheActionStillTakesItsFrame) {
    struct Case {
        std::string what;
        // Runs after the scene was made complete again, so exactly one thing is missing in each
        // case.
        std::function<void()> breakIt;
    };
    const std::vector<Case> cases = {
        {"the building is not on the map", [this] { map->buildingViews.clear(); }},
        {"no element", [this] { action.UIObj = nullptr; }},
        {"an element that is gone", [this] { eng::DestroyImmediate(action.UIObj.get()); }},
        {"no map camera", [this] { map->sceneCamera = nullptr; }},
        {"no interface camera", [this] { launcher->camera = nullptr; }},
        {"a parent that is no rectangle",
         [this] {
             // The new parent has a plain transform, so there is no rectangle in which the screen
             // point could be measured.
             eng::SceneObject* plain = eng::SceneObject::Create("Plain");
             action.UIObj->transform().SetParent(&plain->transform());
         }},
        {"a parent scaled flat",
         [this] {
             // With x scaled to 0 the parent's transform cannot be inverted, so a screen point has
             // no position in its units.
             parent->SetLocalScale({0, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a case may have broken is set up again, so the cases do not depend on their
        // order.
        map->buildingViews[77] = {1, 2, 0};
        map->sceneCamera = mapCamera;
        launcher->camera = eng::SceneObject::Create("UICamera2")->AddComponent<eng::Camera>();
        // A new element per case, because an earlier case may have dropped, destroyed or
        // reparented the previous one.
        eng::SceneObject* tip = eng::SceneObject::Create("Tip", &parent->GameObject());
        tip->AddComponent<eng::RectTransform>();
        tip->transform().SetLocalPosition({-7, -7, 3});
        action.UIObj = tip;
        parent->SetLocalScale({1, 1, 1});
        c.breakIt();
        // Taken after the break, since moving the element to another parent can itself change its
        // local position.
        const eng::Vector3 before = tip->transform().LocalPosition();
        EXPECT_EQ(Steps(action), 2);
        // Compared only while the action still refers to this element; where the reference was
        // cleared, the two steps are all there is to check.
        if (action.UIObj.get() == tip) {
            EXPECT_EQ(tip->transform().LocalPosition(), before);
        }
    }
}

TEST(GuideUnitCacheTest, ASideIsRecordedReplacedAndDefendingForAnIdNeverRecorded) {
    eng::test::EngineHarness h;
    // An id never recorded answers false, the same as one recorded as defending; a caller cannot
    // tell the two apart.
    EXPECT_FALSE(GuideUnitCache::GetAttacker(42));
    GuideUnitCache::SetAttacker(42, true);
    EXPECT_TRUE(GuideUnitCache::GetAttacker(42));
    // The later side replaces the earlier one, so an id has one side at a time.
    GuideUnitCache::SetAttacker(42, false);
    EXPECT_FALSE(GuideUnitCache::GetAttacker(42));
    // Negative ids are ordinary keys and not a marker for "no unit".
    GuideUnitCache::SetAttacker(-1, true);
    EXPECT_TRUE(GuideUnitCache::GetAttacker(-1));
}

}  // namespace
}  // namespace wendle::test
