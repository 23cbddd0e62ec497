// The tutorial battle and its control: no clock, the held press that repeats at most every
// 0.1 s, placements only on valid ground without a tip, the script's selection; the tutorial's
// operations on units by instance id, pausing the battle groups; and the test spawner.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattleGuideLogicHandler.h"
#include "battle/systems/BattleFindSystem.h"
#include "battle/world/BattleGuideHelper.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "battle/world/UnitsCreaterTest.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleInputHook.h"
#include "ecs/core/BattleLogicGroup.h"
#include "ecs/core/GameLogicAfterBattleGroup.h"
#include "ecs/core/GameLogicBeforeBattleGroup.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ModeMapBench.h"
#include "ModeTestRows.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;
using Op = CEvent::BattleEvt::CommonOperationEvent;
using Mouse = CEvent::MapMouseEvent;

// h is declared before em because members are built in declaration order and em is a reference
// taken from h's world. The map has its initialiser, so it exists by the time the constructor body
// installs it.
class BattleGuideModeTest : public ::testing::Test {
protected:
    BattleGuideModeTest() : em(h.World().Entities()) {
        RegisterModeTestRows();
        BattleMapPort::Install(map);
        // The sink captures this and appends to tips, so it must be removed before the fixture
        // dies.
        BattleLogicHelper::SetTipSink([this](std::string_view key) { tips.emplace_back(key); });
    }
    // Undoes what outlives one test: the hook holds the address of inputs and the sink holds this,
    // so both would dangle. Clearing the spawner's permission lets its test start from the default
    // whatever ran before.
    ~BattleGuideModeTest() override {
        BattleInputHook::Install(nullptr);
        BattleLogicHelper::SetTipSink({});
        BattleMapPort::Install(nullptr);
        UnitsCreaterTest::SetAllowed(false);
    }

    // Steps once before control is granted and the hook installed, so inputs records nothing from
    // the set-up, just the commands the test itself causes.
    void Create(EBattleGroupType mode = EBattleGroupType::Guide) {
        h.Create(BattleHarness::EmptyPlayers(mode));
        h.Step();
        BattleWorld::SetCanContrl(true);
        BattleInputHook::Install(&inputs);
    }
    // instanceId is what BattleGuideHelper looks units up by. The running number, from 100 up,
    // keeps units apart even where a test has several.
    Entity Unit(bool isAttacker, int64_t instanceId, Vector2 w) {
        return SelectableUnit(em, isAttacker, instanceId, w, nextId++);
    }
    static void Press(Mouse::eType type, Vector2 at = {}) {
        Mouse e;
        e.type = type;
        e.worldPosition = at;
        e.patchOver = true;
        CEventManager::FireEvent(EventSender(), e);
    }
    static void Operate(Op::eType type, int intValue) {
        Op e;
        e.type = type;
        e.intValue = intValue;
        CEventManager::FireEvent(EventSender(), e);
    }
    // Steps of 5 ms are fine enough to land on either side of the 0.1 s repeat limit.
    void Wait(double seconds) { h.Engine().RunFor(seconds, 0.005); }
    // Recorded input lines name units by UniqueID, not by the instance id that the tutorial's
    // operations take.
    std::string Id(Entity e) { return std::to_string(em.GetComponent<UniqueID>(e).id); }

    BattleHarness h;
    eng::ecs::EntityManager& em;
    std::shared_ptr<OpenMap> map = std::make_shared<OpenMap>();
    RecordingInputs inputs;
    std::vector<std::string> tips;
    uint16_t nextId = 100;
};

TEST_F(BattleGuideModeTest, TheGuideBattleKeepsNoClockAndNeverTimesOut) {
    Create();
    BattleLogicHandler& logic = *BattleWorld::Instance()->LogicHandler();
    EXPECT_EQ(logic.Name(), "BattleGuideLogicHandler");
    // The handler is told that the fight has begun, so a clock that starts with the fighting phase
    // would show up in the ticks below.
    CEvent::BattleEvt::OnPhaseChangeEvent fighting;
    fighting.phase = BattlePhase::Fighting;
    CEventManager::FireEvent(EventSender(), fighting);
    for (int i = 0; i < 20000; ++i) {  // eleven minutes of steps
        logic.Tick(0.0333f, i);
    }
    EXPECT_FALSE(logic.TimeOutTriggered());
    // Still exactly 0 after about 666 s of ticks: the countdown was neither started nor run below
    // zero.
    EXPECT_FLOAT_EQ(logic.FightCD(), 0.0f);
    for (const std::string& line : h.Session()->Calls()) {
        // rfind with position 0 can match just at the start of the line, so the result is 0
        // exactly when the line begins with ReqBeFinish.
        EXPECT_NE(line.rfind("ReqBeFinish", 0), 0u) << line;
    }
}

TEST_F(BattleGuideModeTest, AHeldPressFiresOnceAndADragRepeatsItAtMostEveryTenthOfASecond) {
    Create();
    Operate(Op::eType::SelectCreateUnitType, 301);
    Press(Mouse::eType::MouseDown);
    Press(Mouse::eType::LongPress, {1, 1});
    Press(Mouse::eType::LongPress, {2, 2});  // held still: no second click
    // The gap is measured from the last click that fired. The drag at 0.05 s is refused, the one
    // at about 0.11 s fires and restarts the gap, and (5, 5) comes at the same moment, so it is
    // refused too.
    Wait(0.05);
    Press(Mouse::eType::Drag, {3, 3});  // too soon
    Wait(0.06);
    Press(Mouse::eType::Drag, {4, 4});
    Press(Mouse::eType::Drag, {5, 5});  // too soon again
    Press(Mouse::eType::MouseUp);
    Wait(0.2);
    Press(Mouse::eType::Drag, {6, 6});  // no press in progress
    // Placements are written in hundredths of a world unit: (1, 1) reads 100 100 and (4, 4) reads
    // 400 400. The drag after the release adds nothing although 0.2 s have passed.
    EXPECT_EQ(h.Session()->Placements(), (std::vector<std::string>{"unit 301 100 100", "unit 301 400 400"}));
}

TEST_F(BattleGuideModeTest, AnInvalidDeployTapCreatesNothingAndShowsNoTip) {
    Create();
    Operate(Op::eType::SelectCreateUnitType, 301);
    Press(Mouse::eType::MouseClick, {60, 1});
    EXPECT_TRUE(h.Session()->Placements().empty());
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(map->areaShown, 0);
    // The same point (1, 1) takes a placement in the held press test, so here the flag alone is
    // what stops it.
    BattleWorld::Instance()->MapEventHandler()->createUnitEnable = false;
    Press(Mouse::eType::MouseClick, {1, 1});
    EXPECT_TRUE(h.Session()->Placements().empty()) << "the script holds placements back";
}

TEST_F(BattleGuideModeTest, TheScriptsSelectionMovesAndAttacksWhileTapsSelectNothing) {
    Create();
    const Entity own = Unit(true, 5, {2, 2});
    const Entity enemy = Unit(false, 6, {-6, 6});
    h.Step();
    Press(Mouse::eType::MouseClick, {2, 2.3f});
    // SelectUnit below goes through the helper, while the result is read from the handler. The
    // cast also proves that guide mode installs its own handler type.
    auto* guide = dynamic_cast<BattleGuideMapEventHandler*>(BattleWorld::Instance()->MapEventHandler());
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->SelectUnits().empty()) << "tapping an own unit selects nothing here";
    BattleGuideHelper::SelectUnit(5);
    EXPECT_EQ(guide->SelectUnits(), (std::vector<Entity>{own}));
    // A selection lives in two places that must agree: the handler's list and the selected flag on
    // the unit's status.
    EXPECT_TRUE(em.GetComponent<UnitStatus>(own).selected);
    Press(Mouse::eType::MouseClick, {1, 1});
    Press(Mouse::eType::MouseClick, {-6, 6.2f});
    // The move does not use up the selection: the second tap, just above the enemy at (-6, 6),
    // still commands the same unit.
    EXPECT_EQ(inputs.lines,
              (std::vector<std::string>{"move 100 100 " + Id(own), "attack " + Id(own) + " " + Id(enemy)}));
}

TEST_F(BattleGuideModeTest, TheTutorialsOperationsActOnUnitsFoundByInstanceIdAndSide) {
    Create();
    const Entity a = Unit(true, 5, {2, 2});
    const Entity b = Unit(true, 7, {4, 4});
    const Entity d = Unit(false, 9, {-6, 6});
    EXPECT_FALSE(BattleGuideHelper::IsAlive(1234)) << "never created";
    EXPECT_TRUE(BattleGuideHelper::IsAlive(5));
    EXPECT_FALSE(BattleGuideHelper::IsAlive(5, false)) << "the other side";
    // An unknown instance id answers None instead of failing, so a script may ask about a unit
    // that does not exist.
    EXPECT_EQ(BattleGuideHelper::GetMoveState(1234), NavAgentStatus::State::None);

    BattleGuideHelper::SetUnitNotAsGoal(5);
    // Setting the mark twice must not fail or stack: the single cancel below removes it.
    BattleGuideHelper::SetUnitNotAsGoal(5);
    EXPECT_TRUE(em.HasComponent<NotAsGoal>(a));
    BattleGuideHelper::CancelUnitNotAsGoal(5);
    EXPECT_FALSE(em.HasComponent<NotAsGoal>(a));

    BattleGuideHelper::SetGoal(5, 9);  // the goal is looked up on the attacker's side too
    EXPECT_TRUE(inputs.lines.empty());
    // Unit 7 is an attacker and is found; 9 above is a defender, so that call sent no command at
    // all.
    BattleGuideHelper::SetGoal(5, 7);
    EXPECT_EQ(inputs.lines, (std::vector<std::string>{"attack " + Id(a) + " " + Id(b)}));
    // The last argument picks the side, and false finds defender 9. The order goes through the
    // same input hook as a player's tap, hence the recorded line.
    BattleGuideHelper::MoveTo(9, {1, 2}, false);
    EXPECT_EQ(inputs.lines.back(), "move 100 200 " + Id(d));

    // The check follows at once with no step between, so IsAlive has to look at hit points and not
    // just at whether the entity exists.
    BattleGuideHelper::SetHp(7, 0);
    EXPECT_FALSE(BattleGuideHelper::IsAlive(7)) << "no hit points left";
    BattleGuideHelper::Destroy(5);
    EXPECT_FALSE(em.Exists(a) && em.HasComponent<HP>(a)) << "only its clean-up components may stay";
    EXPECT_FALSE(BattleGuideHelper::IsAlive(5));
    // Nothing is asserted after this call; the test passes if it returns quietly for a unit
    // already destroyed.
    BattleGuideHelper::SetHp(5, 10);  // gone: nothing
}

TEST_F(BattleGuideModeTest, PausingStopsTheThreeLogicGroupsTheFramesAndTheCountdowns) {
    auto info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit);
    info->fightTime = 300;
    h.Create(info);
    h.KeepBothSidesStanding();
    h.Launch();
    BattleWorld* world = BattleWorld::Instance();
    // Waits until frames are being counted, or a battle that had not begun would look the same as
    // a paused one.
    ASSERT_TRUE(h.Engine().RunUntil([&] { return world->FrameCount() > 3; }, 200, 0.0333));
    eng::ecs::World& w = h.World();
    // The argument says whether the game runs: false pauses it and true resumes it.
    BattleGuideHelper::PauseGame(false);
    EXPECT_FALSE(w.GetOrCreateSystem<BattleLogicGroup>().Enabled());
    EXPECT_FALSE(w.GetOrCreateSystem<GameLogicBeforeBattleGroup>().Enabled());
    EXPECT_FALSE(w.GetOrCreateSystem<GameLogicAfterBattleGroup>().Enabled());
    const int frames = world->FrameCount();
    const float fight = world->LogicHandler()->FightCD();
    // About one second of engine frames. The engine keeps running while paused, but the battle's
    // frame count and fight countdown must stand still.
    h.Engine().RunFrames(30, 0.0333);
    EXPECT_EQ(world->FrameCount(), frames);
    EXPECT_FLOAT_EQ(world->LogicHandler()->FightCD(), fight);
    BattleGuideHelper::PauseGame(true);
    ASSERT_TRUE(h.Engine().RunUntil([&] { return world->FrameCount() > frames; }, 20, 0.0333));
    // The countdown goes on from the value it was paused at and drops below it.
    EXPECT_LT(world->LogicHandler()->FightCD(), fight);
}

TEST_F(BattleGuideModeTest, TheSpawnerTakesTheTapsOnceStartedAndRemovesItselfWithoutABattle) {
    // The spawner is a developer's tool: a release build makes none unless allowed, a debug build does.
#ifdef NDEBUG
    EXPECT_EQ(UnitsCreaterTest::Create(), nullptr) << "not in a release build unless allowed";
#else
    EXPECT_NE(UnitsCreaterTest::Create(), nullptr) << "a debug build allows it";
#endif
    // From here on both build types behave alike, since permission is given explicitly.
    UnitsCreaterTest::SetAllowed(true);
    Create(EBattleGroupType::BattleGroupBandit);
    std::unique_ptr<UnitsCreaterTest> spawner = UnitsCreaterTest::Create();
    ASSERT_NE(spawner, nullptr);
    // A unit is chosen first, so that the tap after the start has something it could place and an
    // empty list means something.
    Operate(Op::eType::SelectCreateUnitType, 301);
    ASSERT_TRUE(spawner->Press("开始"));
    // Starting switches off two flags of the battle itself, the map handler's placing and the find
    // system's clicks; ending gives placing back, as checked below.
    EXPECT_FALSE(BattleWorld::Instance()->MapEventHandler()->createUnitEnable);
    EXPECT_FALSE(BattleFindSystem::Instance()->clickValid);
    Press(Mouse::eType::MouseClick, {1, 1});
    EXPECT_TRUE(h.Session()->Placements().empty()) << "taps no longer ask for placements";
    // No unit type has been set yet, so the tap must not have made a defender with instance id 0
    // either.
    EXPECT_TRUE(BattleWorld::Instance()->GetEntity(0, false).IsNull());

    spawner->unitType = "301";
    spawner->level = 2;
    spawner->order = DefenseOrder::Order::Attack;
    // The fields are filled in before the button is pressed. The press only switches the action to
    // PlaceUnit; the unit appears with the next tap.
    ASSERT_TRUE(spawner->Press("设置兵种"));
    EXPECT_EQ(spawner->action, UnitsCreaterTest::ActionStyle::PlaceUnit);
    const size_t before = h.BattleEntityCount();
    Press(Mouse::eType::MouseClick, {3, 4});
    // The count rises by exactly one with no step in between, so the event handler creates the
    // unit before FireEvent returns.
    EXPECT_EQ(h.BattleEntityCount(), before + 1) << "placed directly, past the command system";
    EXPECT_TRUE(h.Session()->Placements().empty());

    const std::vector<UnitsCreaterTest::Button> bar = spawner->Buttons();
    ASSERT_EQ(bar.size(), 7u);
    // The last button's label shows the current state, automatic or manual, so it is compared with
    // IsAuto rather than a fixed text.
    EXPECT_EQ(bar[6].label, BattleWorld::IsAuto() ? "自动" : "手动");
    ASSERT_TRUE(spawner->Press("结束"));
    EXPECT_TRUE(BattleWorld::Instance()->MapEventHandler()->createUnitEnable);
    // A label that matches no button is refused with false.
    EXPECT_FALSE(spawner->Press("nothing"));

    // Update answers whether the spawner is finished: false while a battle exists, true once it
    // has been destroyed.
    EXPECT_FALSE(spawner->Update());
    BattleWorld::Destroy();
    EXPECT_TRUE(spawner->Update());
    EXPECT_TRUE(spawner->Removed());
}

}  // namespace
}  // namespace wendle::test
