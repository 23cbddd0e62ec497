// Phase talents and the hero arena's start.
#include "battle/systems/BattlePhaseHandleSystem.h"

#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

// Starts the hero arena and turns battle-phase talents into buff requests. Events only store the
// new phase and raise a start flag; the work on entities waits for Step, which first starts the
// arena heroes and then, while the phase is Fighting, reads the talents of units that have no
// BattlePhaseTrigger mark. Personal buffs go straight into the list owned by BuffCreateSystem,
// while team buffs wait in teamBuffList until Step has copied them for the heroes of the source's
// side. The queries are made in OnCreate, so it must run before Step.
TalentBuffCreateInfo PhaseBuff(BuffType type, float duration, float value, float stepValue, uint16_t sourceUniqueId,
                               int32_t eftId, Entity target) {
    TalentBuffCreateInfo info;
    info.type = type;
    info.duration = duration;
    info.value = value;
    info.stepValue = stepValue;
    info.sourceUniqueId = sourceUniqueId;
    info.eftId = eftId;
    info.target = target;
    return info;
}

void CollectEntities(eng::ecs::Query& query, std::vector<Entity>& out) {
    // Clearing first lets Step reuse the same vector for one query after another without carrying
    // entities over. The copy also lets the caller change components afterwards without disturbing
    // a walk over the query.
    out.clear();
    query.ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const Entity e : view.Entities()) {
            out.push_back(e);
        }
    });
}

}  // namespace

// The registered handler captures this, so it must be gone before the object is.
BattlePhaseHandleSystem::~BattlePhaseHandleSystem() { CEventManager::UnregEventHandler(this); }

BattlePhaseHandleSystem* BattlePhaseHandleSystem::Instance() { return WorldSystem<BattlePhaseHandleSystem>(); }

void BattlePhaseHandleSystem::OnCreate() {
    // The base call applies the always mark; with false here, the system is not forced to run when
    // its queries match nothing.
    BattleSystem::OnCreate();
    __arenaHeroQuery = &GetQuery(eng::ecs::QueryDesc().With<HeroArenaFsm>());
    // Excluding BattlePhaseTrigger is what makes phase talents fire once: a marked unit drops out
    // of this query.
    __talentTriggerQuery = &GetQuery(eng::ecs::QueryDesc().With<TalentBuffer>().Without<BattlePhaseTrigger>());
    __defenderHeroQuery = &GetQuery(eng::ecs::QueryDesc().With<DefenderTag, BattleEntityTag, UnitHeroType, HP>());
    __attackerHeroQuery = &GetQuery(eng::ecs::QueryDesc().With<AttackerTag, BattleEntityTag, UnitHeroType, HP>());
    // Room for the usual case only; the vector still grows past 8.
    teamBuffList.reserve(8);
}

void BattlePhaseHandleSystem::OnEnterBattle(int battleMode) {
    mode = static_cast<EBattleGroupType>(battleMode);
    phase = BattlePhase::Observe;
    arenaStartTrigger = false;
    // Dropping an earlier registration first keeps a second enter without an exit from leaving two
    // handlers for the same event.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            phase = e.phase;
            // The handler only raises a flag, and the fsm components are written in the next Step.
            // In other modes the flag stays down and arena heroes are not touched here.
            if (e.phase == BattlePhase::Fighting && mode == EBattleGroupType::BattleGroupHeroArena) {
                arenaStartTrigger = true;
            }
        });
}

void BattlePhaseHandleSystem::OnExitBattle() {
    phase = BattlePhase::Exit;
    CEventManager::UnregEventHandler(this);
}

void BattlePhaseHandleSystem::CollectPhaseTalents(const eng::ecs::EntityManager& em, Entity unit,
                                                  std::vector<TalentBuffCreateInfo>& buffs,
                                                  std::vector<TeamBuffInfo>& teamBuffs) {
    const UniqueID* unique = em.TryGetComponent<UniqueID>(unit);
    // A unit without a UniqueID still gets its buffs, with 0 as the source id.
    const uint16_t uid = unique ? unique->id : 0;
    for (const TalentBuffer& t : em.ReadList<TalentBuffer>(unit)) {
        if (t.trigger != TalentTrigger::AtBattlePhase) {
            continue;
        }
        const float x = t.value.x;
        const float y = t.value.y;
        const float z = t.value.z;
        const int32_t eft = t.effectId;
        // The meaning of x, y and z depends on the talent type, while PhaseBuff takes duration,
        // value and step in that order. Check each case separately before changing it: the
        // duration may come from z or from y.
        switch (t.type) {
            case TalentBuffType::FightBurstAtk:
                // The step is y negated, so a positive y makes a falling bonus: (0.3, 0.05, 6)
                // gives duration 6, value 0.3 and step -0.05.
                buffs.push_back(PhaseBuff(BuffType::AtkIncPersist, z, x, -y, uid, eft, unit));
                break;
            case TalentBuffType::FightAddAtkStep:
                // The reverse of the burst: it starts from 0 and x is the step, so x = 0.02 and y
                // = 10 give duration 10, value 0 and step 0.02.
                buffs.push_back(PhaseBuff(BuffType::AtkIncPersist, y, 0, x, uid, eft, unit));
                break;
            case TalentBuffType::FightIncDmg:
                buffs.push_back(PhaseBuff(BuffType::DmgInc, y, x, 0, uid, eft, unit));
                break;
            case TalentBuffType::FightDecDmgStep:
                buffs.push_back(PhaseBuff(BuffType::DmgDecPersist, z, x, -y, uid, eft, unit));
                break;
            case TalentBuffType::FightDecDmg:
                buffs.push_back(PhaseBuff(BuffType::DmgDec, y, x, 0, uid, eft, unit));
                break;
            case TalentBuffType::FightRecoverHp:
                buffs.push_back(PhaseBuff(BuffType::AddHpByMaxPersist, y, x, 0, uid, eft, unit));
                break;
            case TalentBuffType::FightRecoverEnergy:
                buffs.push_back(PhaseBuff(BuffType::AddEnergyPersist, y, x, 0, uid, eft, unit));
                break;
            case TalentBuffType::FightAddTeamHp:
                // The target stays empty here because this method knows only the unit; Step fills
                // it in for each hero. The duration is 0, as only x is used.
                teamBuffs.push_back({PhaseBuff(BuffType::AddHpOnce, 0, x, 0, uid, eft, {}), unit});
                break;
            case TalentBuffType::FightAddTeamIncDecDmg:
                // One talent makes two team entries with the same value and duration, so a side of
                // three heroes ends up with six buffs.
                teamBuffs.push_back({PhaseBuff(BuffType::DmgDec, y, x, 0, uid, eft, {}), unit});
                teamBuffs.push_back({PhaseBuff(BuffType::DmgInc, y, x, 0, uid, eft, {}), unit});
                break;
            default:
                break;
        }
    }
}

void BattlePhaseHandleSystem::Step() {
    eng::ecs::EntityManager& em = Entities();
    // This comes before the phase check, so a pending start is carried out even if the phase has
    // moved on from Fighting by now.
    if (arenaStartTrigger) {
        __arenaHeroQuery->ForEach<HeroArenaFsm>(
            [](Entity, HeroArenaFsm& fsm) { fsm.state = HeroArenaFsm::State::Start; });
        arenaStartTrigger = false;
    }
    if (phase != BattlePhase::Fighting || __talentTriggerQuery->IsEmpty()) {
        return;
    }
    BuffCreateSystem* buffs = GetWorld().GetExistingSystem<BuffCreateSystem>();
    // Returning before the units are marked keeps their talents unspent, so they are tried again
    // in a later step.
    if (!buffs) {
        return;
    }
    std::vector<TalentBuffCreateInfo>& list = buffs->TalentBuffCreateList();
    // A snapshot is needed because the marking below takes these units out of the very query they
    // came from.
    CollectEntities(*__talentTriggerQuery, __units);
    for (const Entity unit : __units) {
        CollectPhaseTalents(em, unit, list, teamBuffList);
    }
    // Each unit fires its phase talents once; one born later fires them in its first fighting step.
    for (const Entity unit : __units) {
        // Units whose talents have other triggers are marked too, which spares reading their lists
        // again in every fighting step.
        em.AddComponent<BattlePhaseTrigger>(unit);
    }
    for (const TeamBuffInfo& team : teamBuffList) {
        eng::ecs::Query* side = nullptr;
        if (em.HasComponent<DefenderTag>(team.source)) {
            side = __defenderHeroQuery;
        } else if (em.HasComponent<AttackerTag>(team.source)) {
            side = __attackerHeroQuery;
        }
        // A source with neither side tag has no team to serve; its entry is skipped and then
        // dropped by the clear below.
        if (!side) {
            continue;
        }
        CollectEntities(*side, __heroes);
        for (const Entity hero : __heroes) {
            // Each hero needs its own copy, since the target differs while the shared entry must
            // stay unchanged for the next hero.
            TalentBuffCreateInfo copy = team.createBuff;
            copy.target = hero;
            list.push_back(copy);
        }
    }
    teamBuffList.clear();
}

}  // namespace wendle
