// The attacker AI's step and its four jobs.
#include "battle/systems/AttackerAIUpdateSystem.h"

#include <vector>

#include "battle/systems/BattleUnitAI.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/battle/GlobalFightStatus.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Movement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

using AI = BattleUnitAI;

using eng::ecs::Entity;
using eng::ecs::EntityManager;
using State = BattleUnitFsm::State;

// Runs the attackers' state machines by reading and writing their components. A step first carries
// out manual orders for each unit, then runs either the automatic job or, after stray wall orders
// are cleared, the manual job. Both jobs follow one pattern: take the unit over if its own
// `autoFight` flag disagrees, test for a reset, then either reset to Alert or make at most one
// state change. A reset writes new search and pursuit requests and clears the engagement, and
// later steps read the answers from those same components. The flag and state are written at the
// end of the job, so the tests before that use the state the job began with.
bool IdleAlertOrMove(State s) { return s == State::Idle || s == State::Alert || s == State::CmdMoveTo; }

// The reset rules both jobs share after their take-over tests: no target outside the idle,
// alert and move states; a target the search replaced while the unit was busy with the old one;
// or idle. The held target is looked up once.
bool MustReset(const EntityManager& em, Entity e, State s) {
    const bool none = AI::IsNone(em, AI::Get<LockedTarget>(em, e).target);
    // Idle, Alert and a plain move are the states that can do without a target; in others, such as
    // Attack, a vanished target means starting over.
    if (none && !IdleAlertOrMove(s)) {
        return true;
    }
    // In Alert a changed target is the answer being waited for, so it must not cause a reset. In
    // Attack, for example, `enable`, `find` and `change` all set mean the lock now names another
    // unit than the one engaged.
    if (!none && s != State::Idle && s != State::Alert) {
        const SearchTargetRequest search = AI::Get<SearchTargetRequest>(em, e);
        if (search.enable && search.find && search.change) {
            return true;
        }
    }
    // Idle does not last: a job that sets Idle is asking for a reset on the unit's next pass.
    return s == State::Idle;
}

// The parts of a reset the two jobs write alike.
void ClearEngagement(EntityManager& em, Entity e) {
    AI::Put(em, e, LockedTarget{});
    AI::Put(em, e, LockedWall{});
    AI::Put(em, e, BattleUnitAI::AttackOff());
    // A reset also drops the order, so a command in progress ends with it.
    AI::Put(em, e, ManualOrder{});
}

}  // namespace

AttackerAIUpdateSystem::~AttackerAIUpdateSystem() = default;

AttackerAIUpdateSystem* AttackerAIUpdateSystem::Instance() { return WorldSystem<AttackerAIUpdateSystem>(); }

void AttackerAIUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __attackerQuery =
        &GetQuery(eng::ecs::QueryDesc().With<AttackerTag, ManualOrder, BattleUnitFsm>().Without<ForbidAction>());
    globalQuery_ = &GetQuery(eng::ecs::QueryDesc().With<GlobalFightStatus>());
}

void AttackerAIUpdateSystem::Step() {
    if (__attackerQuery->IsEmptyIgnoreFilter()) {
        return;
    }
    EntityManager& em = Entities();
    // The list is taken once and shared by the passes below, so they visit the same units in the
    // same order and do not walk the query's storage while components are written.
    const std::vector<Entity> units = __attackerQuery->ToEntityArray();
    for (const Entity e : units) {
        AttackerExecuteCmdJob(em, e);
    }
    const std::vector<Entity> global = globalQuery_->ToEntityArray();
    // Without a `GlobalFightStatus` entity the battle counts as automatic; when there are several,
    // the first decides.
    const bool automatic = global.empty() || em.GetComponent<GlobalFightStatus>(global.front()).autoFight;
    if (automatic) {
        for (const Entity e : units) {
            AttackerAutoAIUpdateJob(em, e);
        }
        return;
    }
    // A full pass before the manual job: a unit set to Idle here is reset to Alert by that job
    // within the same step.
    for (const Entity e : units) {
        AttackerCmdClearSwitchManual(em, e);
    }
    for (const Entity e : units) {
        AttackerManualAIUpdateJob(em, e);
    }
}

void AttackerAIUpdateSystem::AttackerExecuteCmdJob(EntityManager& em, Entity e) {
    (void)BattleUnitAI::ExecuteManualOrder(em, e, true);
}

void AttackerAIUpdateSystem::AttackerCmdClearSwitchManual(EntityManager& em, Entity e) {
    const ManualOrder order = em.GetComponent<ManualOrder>(e);
    const State s = em.GetComponent<BattleUnitFsm>(e).state;
    // Wall attacks the path finder gave without a player's order are dropped in manual mode.
    if (!order.isForce && order.targetIsWall &&
        (s == State::CmdMoveTo || s == State::CmdAttackTo || s == State::CmdAttack)) {
        // Order and state change together, so the unit does not stay in a command state whose
        // order is gone.
        em.WriteComponent<ManualOrder>(e) = ManualOrder{};
        em.WriteComponent<BattleUnitFsm>(e).state = State::Idle;
    }
}

// Searches attack range only and asks pursuit to stop, where `AutoReset` searches view range, sets
// `mustFind` and stops the nav agent.
void AttackerAIUpdateSystem::ManualReset(EntityManager& em, Entity e) {
    SearchTargetRequest search;
    search.enable = true;
    search.toAirAdvantage = true;
    search.rangeType = SearchRangeType::Atk;
    AI::Put(em, e, search);
    PursueTarget stop;
    stop.stopManual = true;
    AI::Put(em, e, stop);
    ClearEngagement(em, e);
}

void AttackerAIUpdateSystem::AutoReset(EntityManager& em, Entity e) {
    SearchTargetRequest search;
    search.enable = true;
    search.mustFind = true;
    // Off in the two campaign defense modes and on in all others, including `None`, the value
    // `__mode` has until `OnEnterBattle` stores one.
    search.aggressivePriority =
        __mode != EBattleGroupType::CampaignDefense && __mode != EBattleGroupType::CampaignDefenseMulti;
    search.rangeType = SearchRangeType::View;
    AI::Put(em, e, search);
    AI::Put(em, e, PursueTarget{});
    NavAgentRequest stop;
    stop.stopNavAgentAndReset = true;
    AI::Put(em, e, stop);
    ClearEngagement(em, e);
}

void AttackerAIUpdateSystem::AttackerManualAIUpdateJob(EntityManager& em, Entity e) {
    const BattleUnitFsm fsm = em.GetComponent<BattleUnitFsm>(e);
    const State s = fsm.state;
    bool autoFight = fsm.autoFight;
    bool reset = false;
    // A unit still carrying out a command keeps its automatic flag for now; the take-over and its
    // reset come on the first pass after it has left the three command states.
    if (autoFight && s != State::CmdMoveTo && s != State::CmdAttackTo && s != State::CmdAttack) {
        autoFight = false;
        reset = true;
    }
    reset = reset || MustReset(em, e, s);
    State next = s;
    if (reset) {
        ManualReset(em, e);
        next = State::Alert;
    } else {
        const bool found = AI::Get<SearchTargetRequest>(em, e).find;
        switch (s) {
            case State::Alert:
                // Goes straight from Alert to Attack with no chase between, since the manual
                // search covers attack range only.
                if (found) {
                    AI::Put(em, e, BattleUnitAI::AttackOn());
                    next = State::Attack;
                }
                break;
            case State::Attack:
                if (!found) {
                    AI::Put(em, e, BattleUnitAI::AttackOff());
                    // Idle rather than Alert, so that the next pass resets the unit and issues a
                    // fresh search.
                    next = State::Idle;
                }
                break;
            default:
                if (BattleUnitAI::IsCommandState(s)) {
                    next = BattleUnitAI::StepCommand(em, e, s);
                }
                break;
        }
    }
    em.WriteComponent<BattleUnitFsm>(e).autoFight = autoFight;
    BattleUnitAI::SetState(em, e, next);
}

void AttackerAIUpdateSystem::AttackerAutoAIUpdateJob(EntityManager& em, Entity e) {
    const BattleUnitFsm fsm = em.GetComponent<BattleUnitFsm>(e);
    const State s = fsm.state;
    bool autoFight = fsm.autoFight;
    bool reset = false;
    // The counterpart of the manual take-over: units under command are left alone until the
    // command is over, then reset once because the flag is still false.
    if (!autoFight && !BattleUnitAI::IsCommandState(s)) {
        autoFight = true;
        reset = true;
    }
    // These two states walk towards the pursuit target, which is held apart from the locked one,
    // so `MustReset` alone would not notice its loss. A plain move needs no target and is not
    // tested.
    if ((s == State::Pursue || s == State::CmdAttackTo) && AI::IsNone(em, AI::Get<PursueTarget>(em, e).target)) {
        reset = true;
    }
    reset = reset || MustReset(em, e, s);
    State next = s;
    if (reset) {
        AutoReset(em, e);
        next = State::Alert;
    } else {
        switch (s) {
            case State::Alert:
                // Needs both a live lock and a successful search; with just one of them the unit
                // stays in Alert and asks again next step.
                if (!AI::IsNone(em, AI::Get<LockedTarget>(em, e).target) && AI::Get<SearchTargetRequest>(em, e).find) {
                    BattleUnitAI::AcquireTarget(em, e, 0);
                    next = State::Pursue;
                }
                break;
            case State::Pursue:
            case State::AttackFormation:
                next = BattleUnitAI::StepEngagement(em, e, s);
                break;
            case State::Attack:
                if (!AI::Get<PursueTarget>(em, e).arrived) {
                    AI::Put(em, e, BattleUnitAI::AttackOff());
                    // Alert and not Idle, which avoids a reset: if the lock and the search result
                    // still stand on the next pass, the chase resumes without a new search.
                    next = State::Alert;
                }
                break;
            default:
                if (BattleUnitAI::IsCommandState(s)) {
                    next = BattleUnitAI::StepCommand(em, e, s);
                }
                break;
        }
    }
    em.WriteComponent<BattleUnitFsm>(e).autoFight = autoFight;
    BattleUnitAI::SetState(em, e, next);
}

}  // namespace wendle
