// The defence modes' map input: own (defender) units are selected by taps (one, then all of its
// type on a double tap, then none), by rectangle and all at once; the selection moves and
// attacks; a tap on an enemy without a selection and a held press do nothing in base defence,
// while in campaign defence a ground tap without a selection asks for a deploy.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/BattleWorld.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ModeMapBench.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;
using Mouse = CEvent::MapMouseEvent;
using Op = CEvent::BattleEvt::CommonOperationEvent;

class BattleDefenseMapEventHandlerTest : public ::testing::Test {
protected:
    BattleDefenseMapEventHandlerTest() : em(h.World().Entities()) { BattleMapPort::Install(map); }
    ~BattleDefenseMapEventHandlerTest() override {
        BattleInputHook::Install(nullptr);
        BattleMapPort::Install(nullptr);
    }

    void Create(EBattleGroupType mode) {
        h.Create(BattleHarness::EmptyPlayers(mode));
        h.Step();
        BattleInputHook::Install(&inputs);
        own = SelectableUnit(em, false, 5, {2, 2}, 100);
        sameKind = SelectableUnit(em, false, 6, {8, 8}, 101);
        enemy = SelectableUnit(em, true, 7, {-6, 6}, 102);
        h.Step();
        Wait(1.0);
    }
    static void Send(Mouse::eType type, Vector2 at) {
        Mouse e;
        e.type = type;
        e.worldPosition = at;
        e.patchOver = true;
        CEventManager::FireEvent(EventSender(), e);
    }
    static void Operate(Op::eType type, int intValue, bool boolValue = false) {
        Op e;
        e.type = type;
        e.intValue = intValue;
        e.boolValue = boolValue;
        CEventManager::FireEvent(EventSender(), e);
    }
    void Wait(double seconds) { h.Engine().RunFor(seconds, 0.005); }
    const std::vector<Entity>& Selection() { return BattleWorld::Instance()->MapEventHandler()->SelectUnits(); }
    std::string Id(Entity e) { return std::to_string(em.GetComponent<UniqueID>(e).id); }

    BattleHarness h;
    eng::ecs::EntityManager& em;
    std::shared_ptr<OpenMap> map = std::make_shared<OpenMap>();
    RecordingInputs inputs;
    Entity own, sameKind, enemy;
};

TEST_F(BattleDefenseMapEventHandlerTest, TapsSelectOwnUnitsAndTheSelectionMovesAndAttacks) {
    for (const EBattleGroupType mode :
         {EBattleGroupType::BattleGroupPolishDefense, EBattleGroupType::CampaignDefense}) {
        Create(mode);
        Send(Mouse::eType::MouseClick, {-6, 6.2f});
        EXPECT_TRUE(inputs.lines.empty()) << "an enemy with nothing selected";
        Send(Mouse::eType::MouseClick, {2, 2.3f});
        EXPECT_EQ(Selection(), (std::vector<Entity>{own}));
        Send(Mouse::eType::MouseClick, {2, 2.3f});  // within half a second: its whole type
        EXPECT_EQ(Selection(), (std::vector<Entity>{own, sameKind}));
        Send(Mouse::eType::MouseClick, {1, 1});
        Send(Mouse::eType::MouseClick, {-6, 6.2f});
        // A group move spreads the units around the point; each gets its own move.
        ASSERT_EQ(inputs.lines.size(), 4u);
        EXPECT_TRUE(inputs.lines[0].starts_with("move ") && inputs.lines[0].ends_with(" " + Id(own)));
        EXPECT_TRUE(inputs.lines[1].starts_with("move ") && inputs.lines[1].ends_with(" " + Id(sameKind)));
        EXPECT_EQ(inputs.lines[2], "attack " + Id(own) + " " + Id(enemy));
        EXPECT_EQ(inputs.lines[3], "attack " + Id(sameKind) + " " + Id(enemy));
        Wait(0.6);
        Send(Mouse::eType::MouseClick, {2, 2.3f});  // more than it selected: it alone
        EXPECT_EQ(Selection(), (std::vector<Entity>{own}));
        Wait(0.6);
        Send(Mouse::eType::MouseClick, {2, 2.3f});  // it alone, later: none
        EXPECT_TRUE(Selection().empty());
        inputs.lines.clear();
        BattleWorld::Destroy();
    }
}

TEST_F(BattleDefenseMapEventHandlerTest, AHeldPressDoesNothingInBaseDefenceButDeploysInCampaignDefence) {
    Create(EBattleGroupType::BattleGroupPolishDefense);
    Operate(Op::eType::SelectCreateUnitType, 301);
    Send(Mouse::eType::MouseDown, {1, 1});
    Send(Mouse::eType::LongPress, {1, 1});
    Send(Mouse::eType::MouseClick, {1, 1});
    EXPECT_TRUE(h.Session()->Placements().empty()) << "no deployment in base defence";
    BattleWorld::Destroy();

    Create(EBattleGroupType::CampaignDefense);
    Operate(Op::eType::SelectCreateUnitType, 301);
    Send(Mouse::eType::MouseClick, {70, 1});  // beyond the deploy edge: no check here
    EXPECT_EQ(h.Session()->Placements(), (std::vector<std::string>{"deploy 301 7000 100"}));
    Send(Mouse::eType::MouseClick, {2, 2.3f});
    Send(Mouse::eType::MouseClick, {3, 3});
    EXPECT_EQ(h.Session()->Placements().size(), 1u) << "with a selection the tap only moves it";
    EXPECT_EQ(inputs.lines.back(), "move 300 300 " + Id(own));
    Operate(Op::eType::SelectCreateUnitType, 302);  // choosing a unit card drops the selection
    EXPECT_TRUE(Selection().empty());
}

TEST_F(BattleDefenseMapEventHandlerTest, RectanglesAndAllInSelectOwnUnitsOnly) {
    Create(EBattleGroupType::BattleGroupPolishDefense);
    CEvent::RectSelect rect;
    rect.leftDown = {0, 0};
    rect.rightUp = {4, 4};
    CEventManager::FireEvent(EventSender(), rect);
    EXPECT_EQ(Selection(), (std::vector<Entity>{own}));
    Operate(Op::eType::AllInSet, 0, true);
    EXPECT_EQ(Selection(), (std::vector<Entity>{own, sameKind})) << "the enemy is never selected";
    EXPECT_TRUE(BattleWorld::UnitAllIn());
    Operate(Op::eType::AllInSet, 0, false);
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(BattleWorld::UnitAllIn());
}

}  // namespace
}  // namespace wendle::test
