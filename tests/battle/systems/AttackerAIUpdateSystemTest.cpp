// The attacker AI over steps: an automatic attacker losing range and finding its target again,
// a manual move ending in a search in attack range, a wall attack without a player's order
// dropped in manual mode, each attacker reset once on a switch of mode, and the campaign defense
// modes searching without aggressive priority.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/AttackerAIUpdateSystem.h"
#include "battle/world/LogRecording.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/battle/GlobalFightStatus.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "engine/ecs/EntityManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using State = BattleUnitFsm::State;

// A recorded battle in its fighting phase with the automatic switch as given.
struct Bench {
    // Declared before em: members are initialised in declaration order, and em is a reference
    // obtained through h.
    BattleHarness h;
    eng::ecs::EntityManager& em;

    explicit Bench(bool automatic) : em(h.World().Entities()) {
        auto info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupArena);
        h.observeSteps = 2;
        h.Create(info);
        h.KeepBothSidesStanding();
        h.Launch();
        // Bounded at 20 steps, so a battle that never reaches Fighting ends the loop instead of
        // hanging the test run.
        for (int guard = 0; h.Session()->CurrentPhase() != BattlePhase::Fighting && guard < 20; ++guard) {
            h.Step();
        }
        h.Step();  // past the automatic-fight input of the first fighting frame
        // Written after the step above, whose input concerns the same switch, so the value given
        // here is the one the test's own steps start from.
        SetAutomatic(automatic);
    }
    // Changes the battle-wide switch, not the autoFight flag each unit keeps for itself. A unit
    // whose own flag differs from it is what the system treats as a switch of mode, on the next
    // Step.
    void SetAutomatic(bool automatic) {
        em.WriteComponent<GlobalFightStatus>(BattleWorld::GlobalEntity()).autoFight = automatic;
    }
    // Pass the same autoFight as the bench's switch unless the test is about changing modes; a
    // differing flag would get the unit reset on its first step and hide the state given here. The
    // unit has no Position, so the tests set arrival flags themselves rather than wait for
    // movement.
    Entity Attacker(uint16_t id, State state, bool autoFight) {
        const Entity e =
            em.CreateEntity<AttackerTag, ManualOrder, BattleUnitFsm, UniqueID, AttackData, SearchTargetRequest,
                            NavAgentRequest, NavAgentStatus, LockedTarget, LockedWall, PursueTarget, FightVariable,
                            FightFixedArgs, SetAttackFormationRequest, LinearMoveStatus>();
        em.WriteComponent<UniqueID>(e).id = id;
        em.WriteComponent<BattleUnitFsm>(e).state = state;
        em.WriteComponent<BattleUnitFsm>(e).autoFight = autoFight;
        // A squared range, so 9 means a distance of 3. The same 9 is expected back as
        // stopDistanceSq when the unit starts a pursuit.
        em.WriteComponent<FightVariable>(e).runtime.atkRangeSq = 9;
        return e;
    }
    // A unit locked on `target`, found by the search, not replaced.
    void Lock(Entity e, Entity target) {
        // The lock and the pursuit name the same entity, and find says that the search succeeded.
        // Tests undo one of these at a time to see how the unit reacts.
        em.WriteComponent<LockedTarget>(e).target = target;
        em.WriteComponent<PursueTarget>(e).target = target;
        em.WriteComponent<SearchTargetRequest>(e).find = true;
    }
    State StateOf(Entity e) { return em.GetComponent<BattleUnitFsm>(e).state; }
};

// Takes one unit through Attack, Alert, Pursue, AttackFormation, Attack and back to Alert. Each
// step starts from what the step before left behind, so the order of the blocks matters.
TEST(AttackerAIUpdateSystemTest, AnAutomaticAttackerOutOfRangeGoesOnAlertThenPursuesAgain) {
    Bench b(true);
    ASSERT_NE(AttackerAIUpdateSystem::Instance(), nullptr);
    const Entity target = b.em.CreateEntity<HP>();
    const Entity a = b.Attacker(1, State::Attack, true);
    b.Lock(a, target);
    b.em.WriteComponent<AttackData>(a).enable = true;
    // A marker value: a reset clears cooling, so finding 0.7 after the step proves that the unit
    // went on alert without one.
    b.em.WriteComponent<SearchTargetRequest>(a).cooling = 0.7f;
    b.h.Step();  // not arrived: attack off, on alert, the search request untouched
    EXPECT_EQ(b.StateOf(a), State::Alert);
    EXPECT_FALSE(b.em.GetComponent<AttackData>(a).enable);
    EXPECT_EQ(b.em.GetComponent<SearchTargetRequest>(a).cooling, 0.7f) << "no reset";
    b.h.Step();  // still locked and found: pursued again
    EXPECT_EQ(b.StateOf(a), State::Pursue);
    const PursueTarget& p = b.em.GetComponent<PursueTarget>(a);
    EXPECT_TRUE(p.enable);
    EXPECT_EQ(p.target, target);
    EXPECT_EQ(p.stopDistanceSq, 9.0f);
    // Arrival is written by hand here, since without positions nothing can bring the unit into
    // range.
    b.em.WriteComponent<PursueTarget>(a).arrived = true;
    b.h.Step();  // in range, an army unit: the formation first
    EXPECT_EQ(b.StateOf(a), State::AttackFormation);
    EXPECT_TRUE(b.em.GetComponent<SetAttackFormationRequest>(a).enable);
    // Ends the formation move in the same way. Until this flag is set the unit has been given no
    // sign that it may start attacking.
    b.em.WriteComponent<LinearMoveStatus>(a).arrive = true;
    b.h.Step();
    EXPECT_EQ(b.StateOf(a), State::Attack);
    EXPECT_TRUE(b.em.GetComponent<AttackData>(a).enable);
    // LockedTarget still holds the entity after this, so the system has to notice by itself that
    // the target no longer exists.
    b.em.DestroyEntity(target);
    b.h.Step();  // the target is gone: reset with a view-range search
    EXPECT_EQ(b.StateOf(a), State::Alert);
    const SearchTargetRequest& s = b.em.GetComponent<SearchTargetRequest>(a);
    // This second Alert differs from the first one: there the search request was left as it was,
    // here a new one is written and navigation is stopped.
    EXPECT_TRUE(s.enable && s.mustFind && s.aggressivePriority);
    EXPECT_EQ(s.rangeType, SearchRangeType::View);
    EXPECT_TRUE(b.em.GetComponent<NavAgentRequest>(a).stopNavAgentAndReset);
}

// Covers the manual counterpart of the automatic cycle: a found target is attacked directly from
// Alert, with no Pursue or AttackFormation step between, and losing it leads to Idle instead of a
// new pursuit.
TEST(AttackerAIUpdateSystemTest, AManualAttackerAttacksWhatIsFoundAndAMoveEndsInASearchInRange) {
    Bench b(false);
    const Entity target = b.em.CreateEntity<HP>();
    const Entity a = b.Attacker(2, State::Alert, false);
    b.Lock(a, target);
    b.h.Step();
    EXPECT_EQ(b.StateOf(a), State::Attack);
    EXPECT_TRUE(b.em.GetComponent<AttackData>(a).enable);
    b.h.Step();
    EXPECT_EQ(b.StateOf(a), State::Attack) << "found: stays";
    // The lock itself stays in place; clearing find alone is enough to end a manual attack.
    b.em.WriteComponent<SearchTargetRequest>(a).find = false;
    b.h.Step();
    EXPECT_EQ(b.StateOf(a), State::Idle);

    ManualOrder move;
    move.command = ManualOrder::Command::MoveTo;
    move.destination = {4, 5};
    // Replaces the whole component, so fields not set above take their defaults and nothing of an
    // earlier order remains.
    b.em.SetComponent(a, move);
    b.h.Step();
    EXPECT_EQ(b.StateOf(a), State::CmdMoveTo);
    EXPECT_TRUE(b.em.GetComponent<NavAgentRequest>(a).isMoveTo);
    // Stands in for the end of the walk. The unit then needs two steps: CmdMoveTo to Idle, and
    // Idle to Alert, where the new search is written.
    b.em.WriteComponent<NavAgentStatus>(a).state = NavAgentStatus::State::Arrived;
    b.h.Step();
    EXPECT_EQ(b.StateOf(a), State::Idle);
    b.h.Step();
    EXPECT_EQ(b.StateOf(a), State::Alert);
    const SearchTargetRequest& s = b.em.GetComponent<SearchTargetRequest>(a);
    EXPECT_TRUE(s.enable && s.toAirAdvantage);
    // Unlike the automatic reset, which searches the view range and must find something, the
    // manual one looks within attack range and may come back empty.
    EXPECT_FALSE(s.mustFind);
    EXPECT_EQ(s.rangeType, SearchRangeType::Atk);
    // The reset's one-shot stop order is carried out by the follower in the same step.
    EXPECT_TRUE(b.em.GetComponent<NavAgentRequest>(a).stopNavAgentAndReset);
    EXPECT_FALSE(b.em.GetComponent<PursueTarget>(a).stopManual);
}

// The two cases differ in isForce alone, which marks the player's own order. Without it the order
// is cleared and the unit is reset to Alert within the same step; with it the unit enters
// CmdAttackTo and keeps its command.
TEST(AttackerAIUpdateSystemTest, AWallAttackWithoutAPlayersOrderIsDroppedInManualMode) {
    Bench b(false);
    const Entity wall = b.em.CreateEntity<HP>();
    const struct {
        bool isForce;
        State after;
    } cases[] = {{false, State::Alert}, {true, State::CmdAttackTo}};
    // The ids become 70 and 71, which lets the checks on the recorded text tell the two units
    // apart.
    uint16_t id = 70;
    for (const auto& c : cases) {
        const Entity a = b.Attacker(id++, State::Alert, false);
        ManualOrder order;
        order.command = ManualOrder::Command::Attack;
        order.target = wall;
        // The wall is known by this flag; the entity itself is a plain one with HP.
        order.targetIsWall = true;
        order.isForce = c.isForce;
        b.em.SetComponent(a, order);
        b.h.Step();
        EXPECT_EQ(b.StateOf(a), c.after) << c.isForce;
        EXPECT_EQ(b.em.GetComponent<ManualOrder>(a).command,
                  c.isForce ? ManualOrder::Command::Attack : ManualOrder::Command::None);
    }
    // The drop itself is not recorded; the reset that follows is, from Idle.
    EXPECT_NE(LogRecording::Text().find("[uniqueId=70,curState=1,lastState=0,"), std::string_view::npos)
        << LogRecording::Text();
    EXPECT_EQ(LogRecording::Text().find("uniqueId=71,"), std::string_view::npos) << "orders record nothing";
}

// The three units start with autoFight off, like the bench, so nothing counts as a switch until
// SetAutomatic(true). They differ in state: two may be reset, while the one in CmdMoveTo has an
// order to finish.
TEST(AttackerAIUpdateSystemTest, ASwitchOfModeResetsEachAttackerOutsideTheCommandStatesOnce) {
    Bench b(false);
    const Entity attacking = b.Attacker(10, State::Attack, false);
    const Entity moving = b.Attacker(11, State::CmdMoveTo, false);
    const Entity waiting = b.Attacker(12, State::Alert, false);
    b.Lock(attacking, b.em.CreateEntity<HP>());
    b.em.WriteComponent<AttackData>(attacking).enable = true;
    b.SetAutomatic(true);
    b.h.Step();
    for (Entity e : {attacking, waiting}) {
        EXPECT_EQ(b.StateOf(e), State::Alert);
        EXPECT_TRUE(b.em.GetComponent<BattleUnitFsm>(e).autoFight);
        EXPECT_TRUE(b.em.GetComponent<NavAgentRequest>(e).stopNavAgentAndReset);
        // Written after the reset has been checked. If the next step reset the unit again, 0.5
        // would not survive it.
        b.em.WriteComponent<SearchTargetRequest>(e).cooling = 0.5f;  // a reset would clear it
    }
    EXPECT_FALSE(b.em.GetComponent<AttackData>(attacking).enable);
    EXPECT_TRUE(b.em.GetComponent<LockedTarget>(attacking).target.IsNull());
    EXPECT_EQ(b.StateOf(moving), State::CmdMoveTo) << "an order survives the switch";
    // The unit under orders is not taken over at all: its own flag stays manual although the
    // battle is now automatic.
    EXPECT_FALSE(b.em.GetComponent<BattleUnitFsm>(moving).autoFight);
    b.h.Step();
    for (Entity e : {attacking, waiting}) {
        EXPECT_EQ(b.em.GetComponent<SearchTargetRequest>(e).cooling, 0.5f) << "reset once";
    }
    // Back to manual: the automatic units are taken over once, the order still kept.
    b.SetAutomatic(false);
    // The waiting unit's flag now differs from the switch again and it gets the manual reset, seen
    // in the Atk range. The moving unit's flag was never changed, so it already agrees with the
    // switch.
    b.h.Step();
    EXPECT_FALSE(b.em.GetComponent<BattleUnitFsm>(waiting).autoFight);
    EXPECT_EQ(b.em.GetComponent<SearchTargetRequest>(waiting).rangeType, SearchRangeType::Atk);
    EXPECT_EQ(b.StateOf(moving), State::CmdMoveTo);
}

// One battle serves all four modes, because the mode is handed to the system directly through
// OnEnterBattle.
TEST(AttackerAIUpdateSystemTest, TheCampaignDefenseModesSearchWithoutAggressivePriority) {
    Bench b(true);
    const struct {
        EBattleGroupType mode;
        bool aggressive;
    } cases[] = {{EBattleGroupType::CampaignDefense, false},
                 {EBattleGroupType::CampaignDefenseMulti, false},
                 {EBattleGroupType::BattleGroupArena, true},
                 {EBattleGroupType::BattleGroupBandit, true}};
    uint16_t id = 20;
    for (const auto& c : cases) {
        AttackerAIUpdateSystem::Instance()->OnEnterBattle(static_cast<int>(c.mode));
        // Created in Idle after the mode is set, so that its first step writes its search request
        // under that mode. Units of earlier rounds stay in the battle, each under its own id.
        const Entity a = b.Attacker(id++, State::Idle, true);
        b.h.Step();
        EXPECT_EQ(b.StateOf(a), State::Alert);
        EXPECT_EQ(b.em.GetComponent<SearchTargetRequest>(a).aggressivePriority, c.aggressive)
            << static_cast<int>(c.mode);
    }
}

}  // namespace
}  // namespace wendle::test
