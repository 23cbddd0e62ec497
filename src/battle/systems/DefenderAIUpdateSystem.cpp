// The defender AI's step: orders in the defense modes, the heroes' reach from their bases, each
// defender's machine, then the retreat moves.
#include "battle/systems/DefenderAIUpdateSystem.h"

#include <cmath>

#include "battle/systems/BattleUnitAI.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/mathtool.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

using AI = BattleUnitAI;
using eng::ecs::Entity;
using eng::ecs::EntityManager;
using State = BattleUnitFsm::State;
using Order = DefenseOrder::Order;

}  // namespace

void DefenderAIUpdateSystem::OnEnterBattle(int mode) {
    __mode = static_cast<EBattleGroupType>(mode);
    // Kept for Step, where it decides whether idle defenders walk back to their guard points.
    isDefenseWithDeploy = BattleModeExtension::IsDefenseWithDeploy(__mode);
}

void DefenderAIUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    // The machine reads DefenseOrder and BattleUnitFsm directly, so both must be in the query.
    // Units with ForbidAction are left out of all three queries and keep their state meanwhile.
    __fsmQuery =
        &GetQuery(eng::ecs::QueryDesc().With<DefenderTag, DefenseOrder, BattleUnitFsm>().Without<ForbidAction>());
    __orderQuery =
        &GetQuery(eng::ecs::QueryDesc().With<DefenderTag, ManualOrder, BattleUnitFsm>().Without<ForbidAction>());
    __heroQuery = &GetQuery(eng::ecs::QueryDesc()
                                .With<DefenderTag, UnitHeroType, LockedTarget, SearchTargetRequest>()
                                .Without<ForbidAction>());
    __retreatList.reserve(16);
}

void DefenderAIUpdateSystem::OnDestroy() { __retreatList = {}; }

// The order matters: manual orders come first, so the machine sees the states they set; the hero
// check comes before the machine, so a dropped target is handled in the same step; the retreat
// moves come last, once the machine has filled the list. With no unit in the machine query the
// whole step is skipped, orders and hero check included.
void DefenderAIUpdateSystem::Step() {
    if (__fsmQuery->IsEmptyIgnoreFilter()) {
        return;
    }
    EntityManager& em = Entities();
    const BattleSessionPort* session = BattleSessionPort::Current();
    if (session && session->IsDefenseMode()) {
        for (const Entity e : __orderQuery->ToEntityArray()) {
            (void)AI::ExecuteManualOrder(em, e, false);
        }
    }
    // Without a session this is false, so the hero check still runs, whereas the manual orders
    // above need a session.
    const bool bossMode = session && session->IsBossMode();
    if (!__heroQuery->IsEmpty() && !bossMode && __mode != EBattleGroupType::BattleGroupHeroArena) {
        for (const Entity e : __heroQuery->ToEntityArray()) {
            DefenderHeroRangeCheckJob(em, e);
        }
    }
    const bool backToGuardPointIfIdle = !isDefenseWithDeploy;
    for (const Entity e : __fsmQuery->ToEntityArray()) {
        DefenderAIUpdateJob(em, e, backToGuardPointIfIdle);
    }
    Retreat(em, __retreatList);
}

// Drops a hero's target once it lies too far from the hero's base, wherever the hero stands.
// Heroes without a base, without a target or whose target has no Position are left as they are.
void DefenderAIUpdateSystem::DefenderHeroRangeCheckJob(EntityManager& em, Entity e) {
    const Entity target = em.GetComponent<LockedTarget>(e).target;
    const GuardPlace guard = AI::Get<GuardPlace>(em, e);
    if (AI::IsNone(em, target) || !em.HasComponent<Position>(target) || !guard.hasHeroBase) {
        return;
    }
    // The base centre is in world coordinates and the target's centre in iso, so the base is
    // converted before the two are compared.
    const eng::Vector2 b{guard.baseCenter.y + guard.baseCenter.x * 0.5f,
                         guard.baseCenter.y - guard.baseCenter.x * 0.5f};
    const eng::Vector2 t = em.GetComponent<Position>(target).centerIso;
    const FightVariable fight = AI::Get<FightVariable>(em, e);
    const float r = fight.runtime.atkRange + fight.runtime.viewRange;
    const eng::Vector2 d = b - t;
    // Compared as squares, which saves the root. With an attack range of 2 and a view range of 8,
    // a target exactly 10 away is kept and one beyond that is dropped.
    if (d.x * d.x + d.y * d.y > r * r) {
        em.WriteComponent<LockedTarget>(e).target = Entity{};
        // Cleared together with the lock, so the search does not go on reporting a find that has
        // no target.
        em.WriteComponent<SearchTargetRequest>(e).find = false;
    }
}

// Puts a defender back to watching: a fresh move request, a fresh search, no pursuit, no lock and
// the attack off. It does not touch the state; the caller sets Alert.
void DefenderAIUpdateSystem::Reset(EntityManager& em, Entity e, bool backToGuardPointIfIdle) {
    const FightFixedArgs fixed = AI::Get<FightFixedArgs>(em, e);
    const eng::Vector2 at = AI::Get<Position>(em, e).position;
    const eng::Vector2 guard = AI::Get<GuardPlace>(em, e).position;
    NavAgentRequest move;
    // Three cases stop where they are: flying units that are not heroes, units that are not to
    // walk back, and units already at their guard point. A flying hero does go back.
    if ((fixed.isAirForce && !fixed.isHero) || !backToGuardPointIfIdle || AI::AtGuardPoint(at, guard)) {
        move.stopNavAgentAndReset = true;
    } else {
        move.enable = true;
        move.point = guard;
    }
    AI::Put(em, e, move);
    // A unit under Defense fires from its place, so it searches within attack range; the other
    // orders can chase and search within view range.
    const bool defense = em.GetComponent<DefenseOrder>(e).order == Order::Defense;
    SearchTargetRequest search;
    search.enable = true;
    search.toAirAdvantage = defense;
    search.rangeType = defense ? SearchRangeType::Atk : SearchRangeType::View;
    AI::Put(em, e, search);
    AI::Put(em, e, PursueTarget{});
    AI::Put(em, e, LockedTarget{});
    AI::Put(em, e, AI::AttackOff());
}

// Works out the next state from the current state, the order, the lock and the search result. The
// branches only choose `next` or ask for a reset, and the state is written once at the end, where
// a reset wins over any `next`.
void DefenderAIUpdateSystem::DefenderAIUpdateJob(EntityManager& em, Entity e, bool backToGuardPointIfIdle) {
    const State s = em.GetComponent<BattleUnitFsm>(e).state;
    const Order o = em.GetComponent<DefenseOrder>(e).order;
    const Entity lt = AI::Get<LockedTarget>(em, e).target;
    const bool noTarget = AI::IsNone(em, lt);
    const SearchTargetRequest sr = AI::Get<SearchTargetRequest>(em, e);
    State next = s;
    bool reset = false;
    if (s == State::CmdMoveTo || s == State::CmdAttackTo || s == State::CmdAttack) {
        // A move command needs no target, while the two attack commands end in a reset once theirs
        // is gone. CmdAttackFormation is not part of this branch and passes the general target
        // checks further down.
        if (noTarget && s != State::CmdMoveTo) {
            reset = true;
        } else {
            next = AI::StepCommand(em, e, s);
        }
    } else if (s == State::Retreat) {
        if (AI::Get<NavAgentStatus>(em, e).state == NavAgentStatus::State::None) {
            next = State::Alert;
        }
    } else if (s == State::Pursue && o == Order::Attack) {
        // Under the Attack order a chase skips the general checks below, so a search that finds
        // nothing does not end it; it resets when the pursued target itself is gone.
        const PursueTarget pt = AI::Get<PursueTarget>(em, e);
        if (AI::IsNone(em, pt.target)) {
            reset = true;
        } else {
            // A newly found target replaces the pursued one before the engagement step, so that
            // step already follows it. The last pursue point is made invalid because it belonged
            // to the old target.
            if (sr.enable && sr.find && !noTarget && lt != pt.target && em.HasComponent<PursueTarget>(e)) {
                PursueTarget& retarget = em.WriteComponent<PursueTarget>(e);
                retarget.target = lt;
                retarget.lastPursuePoint = mathtool::InvalidPosition;
            }
            next = AI::StepEngagement(em, e, s);
        }
    } else {
        bool found = false;
        if (noTarget) {
            // Alert is where a unit without a target belongs, so it stays. Idle is let through as
            // well and gets its reset in the switch below.
            reset = s != State::Idle && s != State::Alert;
        } else if (sr.enable && sr.find && sr.change) {
            // A changed target is taken up from Alert. In any other state the unit first resets,
            // which clears the lock and starts a new search, so it engages in a later step.
            reset = s != State::Alert;
            found = true;
        } else if (sr.enable && !sr.find) {
            reset = s != State::Alert;
        } else {
            // Reached when the search is off or has found the same target again; here a fleeing
            // pursuit is what ends the engagement.
            const PursueTarget pt = AI::Get<PursueTarget>(em, e);
            reset = pt.enable && pt.flee;
            found = sr.find;
        }
        if (!reset) {
            switch (s) {
                case State::Idle:
                    // Idle lasts no longer than one pass: the reset starts a search and leads to
                    // Alert.
                    reset = true;
                    break;
                case State::Alert:
                    if (found) {
                        if (o == Order::Await) {
                            // Await hands over the squared view range, whereas the Attack order
                            // below hands over 0.
                            AI::AcquireTarget(em, e, AI::Get<FightVariable>(em, e).runtime.viewRangeSq);
                            next = State::Pursue;
                        } else if (o == Order::Attack) {
                            AI::AcquireTarget(em, e, 0);
                            next = State::Pursue;
                        } else if (o == Order::Defense) {
                            // Defense goes straight to Attack with no pursuit set up, so the unit
                            // does not leave its place.
                            AI::Put(em, e, AI::AttackOn());
                            next = State::Attack;
                        }
                    } else {
                        const FightFlagBeAttacked hit = AI::Get<FightFlagBeAttacked>(em, e);
                        // With nothing found, a hit from a flying unit makes the defender step
                        // away, unless it is already in a linear move. The move itself is issued
                        // by Retreat after the loop.
                        if (hit.trigger && !AI::Get<LinearMoveStatus>(em, e).enable && hit.isAirforce) {
                            __retreatList.push_back({hit.from, e});
                            next = State::Retreat;
                        }
                    }
                    break;
                case State::Pursue:
                case State::AttackFormation:
                    next = AI::StepEngagement(em, e, s);
                    break;
                case State::Attack:
                    // The target has moved out of reach, so the attack is switched off before the
                    // chase resumes. Defense is left out because it does not chase.
                    if ((o == Order::Await || o == Order::Attack) && !AI::Get<PursueTarget>(em, e).arrived) {
                        AI::Put(em, e, AI::AttackOff());
                        next = State::Pursue;
                    }
                    break;
                case State::CmdAttackFormation:
                    next = AI::StepCommand(em, e, s);
                    break;
                default:
                    break;
            }
        }
    }
    if (reset) {
        Reset(em, e, backToGuardPointIfIdle);
        next = State::Alert;
    }
    AI::SetState(em, e, next);
}

void DefenderAIUpdateSystem::Retreat(EntityManager& em, std::vector<RetreatCreateInfo>& retreats) {
    for (const RetreatCreateInfo& r : retreats) {
        // A unit may be gone by the time its entry is handled, so it is checked before its
        // components are read.
        if (!em.Exists(r.source)) {
            continue;
        }
        const eng::Vector2 c = AI::Get<Position>(em, r.source).center;
        const eng::Vector2 d = c - r.attackerPoint;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // With the centre at (5, 5) and the attacker at (2, 1) the difference is (3, 4), its
        // length 5 and the step (0.6, 0.8), so the goal is (5.6, 5.8) before correction. When both
        // points coincide the step is zero, which avoids a division by zero.
        const eng::Vector2 u = len > 0.00001f ? d / len : eng::Vector2{};
        NavAgentRequest move;
        move.enable = true;
        move.point = BattleLogicHelper::RectifyPointIfObstacle(c + u, c);
        AI::Put(em, r.source, move);
    }
    // The list lives on between steps; without this the same units would be sent off again in the
    // next one.
    retreats.clear();
}

}  // namespace wendle
