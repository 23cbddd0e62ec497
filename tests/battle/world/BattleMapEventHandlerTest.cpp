// The default map input: taps that select own units (one, then every unit of its type on a
// double tap, then one again, then none), the long-press gate, placements on free ground, the
// all-in selection, hero cards, rectangle selection and selected units that disappear.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "ecs/core/BattleInputHook.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/CursorSystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;
using Op = CEvent::BattleEvt::CommonOperationEvent;
using Mouse = CEvent::MapMouseEvent;

// A battle map whose grid covers the middle of the map; it records the camera switches.
class OpenMap final : public BattleMapPort {
public:
    bool HasGrid() const override { return true; }
    eng::Rect GridRectIso() const override { return eng::Rect(-100, -100, 200, 200); }
    bool WorldPositionToGridIndex(Vector2, int&) const override { return false; }
    int64_t GetGridObstacleId(int) const override { return 0; }
    bool IsRenderBattleEdge() const override { return true; }
    bool PositionInEdge(Vector2 p) const override { return p.x > 50; }  // the right side is forbidden
    void RenderMapAreaByLifeTime(bool, float) override { ++areaShown; }
    void SetEnableMovePosition(bool enable) override { cameraMoves.push_back(enable); }
    bool CameraIsDragMoving() const override { return dragging; }
    std::span<const Vector2> LeftDeployPoints() const override { return {}; }
    std::span<const Vector2> RightDeployPoints() const override { return {}; }
    Vector2 GetStancePoint(int, bool) const override { return {}; }
    std::span<const Vector2> WayPoints(int) const override { return {}; }

    int areaShown = 0;
    bool dragging = false;
    std::vector<bool> cameraMoves;
};

// The command system as the processor reaches it: each order as a line.
class RecordingInputs final : public BattleInputHook {
public:
    void PushMoveTo(bool, int16_t x, int16_t y, uint16_t uniqueId) override {
        lines.push_back("move " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(uniqueId));
    }
    void PushAttackTo(uint16_t a, uint16_t t) override {
        lines.push_back("attack " + std::to_string(a) + " " + std::to_string(t));
    }
    void PushSwitchAuto(bool) override {}
    std::vector<std::string> lines;
};

class BattleMapEventHandlerTest : public ::testing::Test {
protected:
    BattleMapEventHandlerTest() : em(h.World().Entities()) {
        BattleMapPort::Install(map);
        BattleLogicHelper::SetTipSink([this](std::string_view key) { tips.emplace_back(key); });
    }
    ~BattleMapEventHandlerTest() override {
        BattleInputHook::Install(nullptr);
        BattleLogicHelper::SetTipSink({});
        BattleMapPort::Install(nullptr);
    }

    void Create(EBattleGroupType mode = EBattleGroupType::BattleGroupBandit) {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = mode;
        info->playerAttack.PlayerData = attacker;
        info->playerDefense.PlayerData = std::make_shared<CJsonPlayer>();
        h.Create(info);
        h.Step();
        BattleWorld::SetCanContrl(true);
        BattleInputHook::Install(&inputs);  // in place of the command system, to see the orders
        handler = BattleWorld::Instance()->MapEventHandler();
        ASSERT_NE(handler, nullptr);
    }
    // A selectable ground unit of a side and item id at world point `w`, tap box 1 x 1.
    Entity Unit(bool isAttacker, int itemId, Vector2 w, ItemType type = ItemType::Army) {
        // With the tween's components from the start, so the selection pop moves no unit to
        // another chunk and the query order stays the creation order. Presented, as real units
        // are: a status without a presentation is released as gone.
        const Entity e = em.CreateEntity<HP, ConfigID, VisibleState, BattleEntityTag, Position, Size, UnitStatus,
                                         UniqueID, SpriteTweenReq, SpriteTweenStatus, PerformerType>();
        if (isAttacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        ConfigID& c = em.WriteComponent<ConfigID>(e);
        c.itemId = itemId;
        c.type = type;
        Position& p = em.WriteComponent<Position>(e);
        p.position = p.center = w;
        p.centerIso = {w.y + w.x / 2, w.y - w.x / 2};
        Size& s = em.WriteComponent<Size>(e);
        s.value = {1, 1};
        em.WriteComponent<HP>(e).value = 10;
        em.WriteComponent<UniqueID>(e).id = nextId++;
        return e;
    }
    static void Tap(Vector2 at) {
        Mouse e;
        e.type = Mouse::eType::MouseClick;
        e.worldPosition = at;
        CEventManager::FireEvent(EventSender(), e);
    }
    static void Press(Mouse::eType type, Vector2 at = {}, bool patchOver = true) {
        Mouse e;
        e.type = type;
        e.worldPosition = at;
        e.patchOver = patchOver;
        CEventManager::FireEvent(EventSender(), e);
    }
    static void Operate(Op::eType type, int intValue = 0, bool boolValue = false) {
        Op e;
        e.type = type;
        e.intValue = intValue;
        e.boolValue = boolValue;
        CEventManager::FireEvent(EventSender(), e);
    }
    bool Selected(Entity e) { return em.GetComponent<UnitStatus>(e).selected; }
    // Advances the engine's real clock by about `seconds` without running battle steps.
    void Wait(double seconds) { h.Engine().RunFor(seconds, 0.005); }

    BattleHarness h;
    eng::ecs::EntityManager& em;
    std::shared_ptr<OpenMap> map = std::make_shared<OpenMap>();
    std::shared_ptr<CJsonPlayer> attacker = std::make_shared<CJsonPlayer>();
    RecordingInputs inputs;
    std::vector<std::string> tips;
    BattleMapEventHandler* handler = nullptr;
    uint16_t nextId = 100;
};

TEST_F(BattleMapEventHandlerTest, TapsOnAnOwnUnitSelectItThenItsKindThenItAloneThenNothing) {
    Create();
    const Entity t = Unit(true, 301, {2, 2});
    const Entity sameKind = Unit(true, 301, {8, 8});
    const Entity other = Unit(true, 302, {-8, 8});
    h.Step();
    Wait(1.0);
    Tap({2, 2.3f});
    EXPECT_EQ(handler->SelectUnits(), (std::vector<Entity>{t}));
    EXPECT_TRUE(Selected(t));
    Tap({2, 2.3f});  // within half a second: every own unit of its type
    EXPECT_EQ(handler->SelectUnits(), (std::vector<Entity>{t, sameKind}));
    EXPECT_TRUE(Selected(sameKind));
    EXPECT_FALSE(Selected(other));
    Wait(0.6);
    Tap({2, 2.3f});  // later, with more than t selected: t alone
    EXPECT_EQ(handler->SelectUnits(), (std::vector<Entity>{t}));
    EXPECT_FALSE(Selected(sameKind));
    Wait(0.6);
    Tap({2, 2.3f});  // later, t alone selected: unselected
    EXPECT_TRUE(handler->SelectUnits().empty());
    EXPECT_FALSE(Selected(t));

    // Without the right to command, taps on own units do nothing.
    BattleWorld::SetCanContrl(false);
    Wait(0.6);
    Tap({2, 2.3f});
    EXPECT_TRUE(handler->SelectUnits().empty());
}

TEST_F(BattleMapEventHandlerTest, TheSelectionMovesToFreeGroundAndAttacksAnEnemy) {
    Create();
    const Entity a = Unit(true, 301, {2, 2});
    const Entity enemy = Unit(false, 301, {-6, 6});
    h.Step();
    Wait(1.0);
    Tap({2, 2.3f});
    Tap({1.234f, -0.5f});
    Tap({-6, 6.2f});
    const std::string aId = std::to_string(em.GetComponent<UniqueID>(a).id);
    const std::string eId = std::to_string(em.GetComponent<UniqueID>(enemy).id);
    EXPECT_EQ(inputs.lines, (std::vector<std::string>{"move 123 -50 " + aId, "attack " + aId + " " + eId}));
    // The orders leave their cursors: at the tapped point and on the enemy's centre.
    ASSERT_NE(CursorSystem::Instance(), nullptr);
    const Entity moveCursor = CursorSystem::Instance()->cursor_move;
    const Entity attackCursor = CursorSystem::Instance()->cursor_attack;
    ASSERT_TRUE(em.Exists(moveCursor));
    ASSERT_TRUE(em.Exists(attackCursor));
    EXPECT_EQ(em.GetComponent<Position>(moveCursor).position, (Vector2{1.234f, -0.5f}));
    EXPECT_EQ(em.GetComponent<Position>(attackCursor).position, em.GetComponent<Position>(enemy).center);
    // Without a selection and without a weapon, a tap on an enemy flashes the area with the tip.
    handler->ClearSelectUnits();
    Tap({-6, 6.2f});
    EXPECT_EQ(map->areaShown, 1);
    EXPECT_EQ(tips, (std::vector<std::string>{"deploy_error_wrong_place"}));
    EXPECT_EQ(inputs.lines.size(), 2u);
}

TEST_F(BattleMapEventHandlerTest, FreeGroundAsksForAPlacementOnlyWhereAndWhenAllowed) {
    Create();
    Operate(Op::eType::SelectCreateUnitType, 301);
    Tap({1, 1});
    Tap({60, 1});  // in the forbidden edge: area and tip, no request
    EXPECT_EQ(map->areaShown, 1);
    EXPECT_EQ(tips, (std::vector<std::string>{"deploy_error_wrong_place"}));
    handler->createUnitEnable = false;
    Tap({2, 2});
    EXPECT_EQ(h.Session()->Placements(), (std::vector<std::string>{"unit 301 100 100"}));
}

TEST_F(BattleMapEventHandlerTest, LongPressesAreHandledAtMostEveryTenthOfASecond) {
    Create();
    Operate(Op::eType::SelectCreateUnitType, 301);
    Press(Mouse::eType::MouseDown);
    Press(Mouse::eType::LongPress, {1, 1});
    Wait(0.05);
    Press(Mouse::eType::LongPress, {2, 2});  // 50 ms after the handled one: ignored
    Wait(0.06);
    Press(Mouse::eType::LongPress, {3, 3});
    // A press without `patchOver` does not arm the gate: the next one goes through at once.
    Wait(0.11);
    Press(Mouse::eType::LongPress, {4, 4}, false);
    map->dragging = true;
    Press(Mouse::eType::LongPress, {5, 5});  // the camera is being dragged: ignored
    map->dragging = false;
    Press(Mouse::eType::LongPress, {6, 6});
    Press(Mouse::eType::MouseUp);
    EXPECT_EQ(h.Session()->Placements(), (std::vector<std::string>{"unit 301 100 100", "unit 301 300 300",
                                                                   "unit 301 400 400", "unit 301 600 600"}));
    EXPECT_EQ(map->cameraMoves, (std::vector<bool>{false, false, false, false, true}));
    // A new press opens the gate again.
    Press(Mouse::eType::MouseDown);
    Press(Mouse::eType::LongPress, {7, 7});
    EXPECT_EQ(h.Session()->Placements().size(), 5u);
}

TEST_F(BattleMapEventHandlerTest, ALongPressOnAUnitCountsAsFreeGround) {
    Create();
    const Entity a = Unit(true, 301, {2, 2});
    h.Step();
    Wait(1.0);
    Tap({2, 2.3f});
    Press(Mouse::eType::LongPress, {2, 2.5f});
    EXPECT_EQ(inputs.lines,
              (std::vector<std::string>{"move 200 250 " + std::to_string(em.GetComponent<UniqueID>(a).id)}));
    EXPECT_TRUE(Selected(a)) << "the selection stays";
}

TEST_F(BattleMapEventHandlerTest, AllInSelectsEveryOwnUnitAndEndsWhenTheyAreGone) {
    Create();
    const Entity a = Unit(true, 301, {2, 2});
    const Entity b = Unit(true, 302, {4, 4});
    Unit(false, 301, {6, 6});
    Operate(Op::eType::AllInSet, 0, true);
    EXPECT_TRUE(BattleWorld::UnitAllIn());
    EXPECT_EQ(handler->SelectUnits(), (std::vector<Entity>{a, b}));
    EXPECT_TRUE(Selected(a) && Selected(b));
    handler->OnAllUnitDieout();
    EXPECT_FALSE(BattleWorld::UnitAllIn());
    EXPECT_TRUE(handler->SelectUnits().empty());

    Operate(Op::eType::AllInSet, 0, true);
    Operate(Op::eType::AllInSet, 0, false);
    EXPECT_FALSE(BattleWorld::UnitAllIn());
    EXPECT_TRUE(handler->SelectUnits().empty());
    EXPECT_FALSE(Selected(a) || Selected(b));
    handler->OnAllUnitDieout();  // not all-in: nothing
    EXPECT_FALSE(BattleWorld::UnitAllIn());
}

TEST_F(BattleMapEventHandlerTest, AHeroCardSelectsItsHeroOnTheFieldAndAUnitCardClears) {
    auto hero = std::make_shared<CJsonHero>();
    hero->id = 21;
    hero->hero_type = 6001;
    attacker->hero.InsertOrAssign(21, hero);
    Create();
    const Entity unit = Unit(true, 301, {2, 2});
    const Entity heroEntity = Unit(true, 6001, {4, 4}, ItemType::Hero);
    Operate(Op::eType::SelectCreateUnitType, 6001);  // the hero is not on the field yet
    EXPECT_TRUE(handler->SelectUnits().empty());
    BattleWorld::Instance()->OnNewUnit(21, true, heroEntity);
    handler->SetSelectPlayerUnit(301);
    EXPECT_EQ(handler->SelectUnits(), (std::vector<Entity>{unit}));
    Operate(Op::eType::SelectCreateUnitType, 6001);
    EXPECT_EQ(handler->SelectUnits(), (std::vector<Entity>{heroEntity}));
    EXPECT_TRUE(Selected(heroEntity));
    EXPECT_FALSE(Selected(unit));
    EXPECT_FALSE(handler->IsSelectHero(9999, true));
    EXPECT_FALSE(handler->IsSelectHero(301, true));
    Operate(Op::eType::SelectCreateUnitType, 301);
    EXPECT_TRUE(handler->SelectUnits().empty());
    EXPECT_FALSE(Selected(heroEntity));
    handler->SetSelectPlayerUnit(301);
    Operate(Op::eType::SelectCreateSuperWeapon, 5);
    EXPECT_TRUE(handler->SelectUnits().empty());
}

TEST_F(BattleMapEventHandlerTest, ARectangleReplacesTheSelectionAndGoneUnitsDropOut) {
    Create();
    const Entity a = Unit(true, 301, {1, 1});
    const Entity b = Unit(true, 301, {3, 1});
    const Entity c = Unit(true, 301, {9, 9});
    CEventManager::FireEvent(EventSender(), CEvent::RectSelect{{0, 0}, {4, 2}});
    EXPECT_EQ(handler->SelectUnits(), (std::vector<Entity>{a, b}));
    CEventManager::FireEvent(EventSender(), CEvent::RectSelect{{10, 10}, {2, 0}});  // corners in any order
    EXPECT_EQ(handler->SelectUnits(), (std::vector<Entity>{b, c}));
    EXPECT_FALSE(Selected(a));
    EXPECT_TRUE(Selected(b) && Selected(c));
    // A destroyed unit lives on while its retained selection state does; then it is gone.
    em.DestroyEntity(b);
    handler->CheckSelectTargetValid();
    EXPECT_EQ(handler->SelectUnits().size(), 2u);
    em.RemoveComponent<UnitStatus>(b);
    handler->CheckSelectTargetValid();
    EXPECT_EQ(handler->SelectUnits(), (std::vector<Entity>{c}));
    EXPECT_TRUE(handler->isSelectSingleTarget());
    handler->setSelectTarget(false);
    EXPECT_FALSE(handler->selectTarget());
}

}  // namespace
}  // namespace wendle::test
