// The five search jobs, in their order.
#include "battle/systems/SearchTargetSystem.h"

#include <algorithm>
#include <span>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleUnitAI.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"

namespace wendle {
namespace {

using AI = BattleUnitAI;
using eng::ecs::Entity;
using eng::ecs::EntityManager;

constexpr int kAir = static_cast<int>(ItemToLandAir::Air);

float RangeSq(const FightVariable& f, SearchRangeType type) {
    return type == SearchRangeType::View ? f.runtime.viewRangeSq : f.runtime.atkRangeSq;
}

float RangeSq(const EntityManager& em, Entity e, SearchRangeType type) {
    return RangeSq(AI::Get<FightVariable>(em, e), type);
}

// The squared range against air targets: x (1 + toAirAdd^2 / 10000).
float AirRangeSq(float rangeSq, int toAirAdd) {
    return rangeSq * (1.0f + static_cast<float>(toAirAdd * toAirAdd) * 0.0001f);
}

// Counts the request down while it is enabled: true when that makes it due.
bool CountDown(SearchTargetRequest& req) {
    bool due = false;
    if (req.enable) {
        req.cooling -= GlobalSetting::LOGIC_ELAPSE;
        due = req.cooling <= 0;
    }
    return due;
}

// A unit without a target is always due.
bool Due(SearchTargetRequest& req, Entity current, const EntityManager& em) {
    return CountDown(req) || AI::IsNone(em, current);
}

// Stores the answer of a search: `change` when a held target was replaced or dropped.
void Lock(EntityManager& em, Entity e, SearchTargetRequest& req, Entity& current, Entity found) {
    req.change = found != current && !AI::IsNone(em, current);
    em.WriteComponent<LockedTarget>(e).target = found;
    current = found;
}

}  // namespace

void SearchTargetSystem::OnCreate() {
    BattleSystem::OnCreate();
    using eng::ecs::QueryDesc;
    __attackerQuery = &GetQuery(QueryDesc()
                                    .With<SearchTargetRequest, LockedTarget, FightFixedArgs, Position, AttackerTag>()
                                    .Without<BattleDoctorFsm, ForbidAction>());
    __attackerOnlyUnitQuery =
        &GetQuery(QueryDesc()
                      .With<SearchTargetRequest, LockedTarget, FightFixedArgs, Position, AttackerTag, BattleUnitFsm>()
                      .Without<BattleDoctorFsm, ForbidAction>());
    __defenderQuery = &GetQuery(QueryDesc()
                                    .With<SearchTargetRequest, LockedTarget, FightFixedArgs, Position, DefenderTag>()
                                    .Without<BattleDoctorFsm, ForbidAction>());
    __doctoryQuery = &GetQuery(QueryDesc()
                                   .With<SearchTargetRequest, LockedTarget, FightFixedArgs, Position, BattleDoctorFsm>()
                                   .Without<ForbidAction>());
    __arenaHeroQuery =
        &GetQuery(QueryDesc().With<AreanSearchTargetRequest, LockedTarget, Position>().Without<ForbidAction>());
}

void SearchTargetSystem::Step() {
    // The index of this system's own world: `Instance()` is the default world's, which finds nothing for a search
    // that runs in another world (a benchmark's, a second battle's) or finds that world's units instead.
    UnitKDTreeSystem* index = GetWorld().GetExistingSystem<UnitKDTreeSystem>();
    if (!index) {
        return;  // no spatial index this step: nothing can be found
    }
    KDTreeProxy& proxy = index->GetKDTreeProxy();
    EntityManager& em = Entities();
    // Block by block, so a step allocates nothing.
    const auto each = [&em, &proxy, this](eng::ecs::Query* query, auto job) {
        query->ForEachBlock([&](eng::ecs::BlockView& view) {
            for (const Entity e : view.Entities()) {
                (this->*job)(em, proxy, e);
            }
        });
    };
    __attackerQuery->ForEachBlock([&](eng::ecs::BlockView& view) { AttackerSearchTargetJob(em, proxy, view); });
    each(__attackerOnlyUnitQuery, &SearchTargetSystem::AttackerSearchTargetWhenLockWallJob);
    each(__defenderQuery, &SearchTargetSystem::DefenderSearchTargetJob);
    if (!__doctoryQuery->IsEmpty()) {
        each(__doctoryQuery, &SearchTargetSystem::DoctorSearchTargetJob);
    }
    if (!__arenaHeroQuery->IsEmpty()) {
        each(__arenaHeroQuery, &SearchTargetSystem::ArenaHeroSearchTargetJob);
    }
}

void SearchTargetSystem::AttackerSearchTargetJob(EntityManager& em, KDTreeProxy& proxy, eng::ecs::BlockView& view) {
    const auto requests = view.Write<SearchTargetRequest>();  // every row's request is written in place
    // Read here; taken for writing only at the block's first lock, so that the column counts as
    // written only then.
    const auto targets = view.Read<LockedTarget>();
    const auto positions = view.Read<Position>();
    const auto fixed = view.Read<FightFixedArgs>();
    // Not required by the query: a block without them reads their defaults.
    const ConfigID* configs = view.Has<ConfigID>() ? view.Read<ConfigID>().data() : nullptr;
    const FightVariable* variables = view.Has<FightVariable>() ? view.Read<FightVariable>().data() : nullptr;
    const ConfigID noConfig{};
    const FightVariable noVariable{};
    std::span<LockedTarget> locks;
    // The job makes and destroys no entity, so the record tables stay where they are.
    const eng::ecs::RecordTables records = em.Records();
    // The due rows of a stretch of the block are searched together, which spares each search
    // its own trip into the index; the searches read nothing the job writes, so each row still
    // gets what a search of its own would find.
    constexpr uint32_t kStretch = 64;
    AttackerTargetSearch searches[kStretch];
    Entity found[kStretch];
    uint32_t rows[kStretch];
    for (uint32_t base = 0; base < view.Count(); base += kStretch) {
        const uint32_t end = std::min(view.Count(), base + kStretch);
        uint32_t n = 0;
        for (uint32_t i = base; i < end; ++i) {
            SearchTargetRequest& req = requests[i];
            if (CountDown(req) || AI::IsNone(records, targets[i].target)) {
                req.cooling = GlobalSetting::SearchCooling;
                // Member by member: a whole made on the stack first is copied by a wide load of
                // its narrow stores, which waits for every one of them.
                AttackerTargetSearch& search = searches[n];
                search.position = positions[i].positionIso;
                search.toLandAir = static_cast<int>((configs ? configs[i] : noConfig).toLandAir);
                search.rangeSqr = RangeSq(variables ? variables[i] : noVariable, req.rangeType);
                search.mustFind = req.mustFind;
                search.aggressivePriority = req.aggressivePriority;
                rows[n] = i;
                ++n;
            } else {
                req.find = !AI::IsNone(records, targets[i].target);
            }
        }
        proxy.FindAttackerTargets(std::span<const AttackerTargetSearch>(searches, n), std::span<Entity>(found, n));
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t i = rows[k];
            SearchTargetRequest& req = requests[i];
            const Entity current = targets[i].target;
            Entity target = found[k];
            const int toAirAdd = fixed[i].toAirAdd;
            if (target.IsNull() && req.toAirAdvantage && toAirAdd != 0) {
                target = proxy.FindAttackerTarget(searches[k].position, kAir,
                                                  AirRangeSq(searches[k].rangeSqr, toAirAdd), false, false);
            }
            // The same target again (the usual case) needs no look-up of the held one.
            req.change = target != current && !AI::IsNone(records, current);
            if (locks.empty()) {
                locks = view.Write<LockedTarget>();
            }
            locks[i].target = target;
            req.find = !AI::IsNone(records, target);
        }
    }
}

void SearchTargetSystem::AttackerSearchTargetWhenLockWallJob(EntityManager& em, KDTreeProxy& proxy, Entity e) {
    const LockedWall wall = AI::Get<LockedWall>(em, e);
    if (wall.wall.IsNull()) {
        return;
    }
    const eng::Vector2 at = em.GetComponent<Position>(e).positionIso;
    const float a = AI::Get<FightVariable>(em, e).runtime.atkRangeSq;
    const eng::Vector2 d = at - wall.centerIso;
    const float w = d.x * d.x + d.y * d.y;
    const int toLandAir = static_cast<int>(AI::Get<ConfigID>(em, e).toLandAir);
    Entity found = proxy.FindAttackerTarget(at, toLandAir, std::min(a, w), false, false);
    const int toAirAdd = em.GetComponent<FightFixedArgs>(e).toAirAdd;
    if (found.IsNull() && toAirAdd != 0) {
        found = proxy.FindAttackerTarget(at, kAir, std::min(AirRangeSq(a, toAirAdd), w), false, false);
    }
    // An aggressive defender closer than the wall breaks the unit off it.
    if (!found.IsNull() && em.Exists(found) && em.HasComponent<AggressiveTag>(found)) {
        BattleUnitFsm& fsm = em.WriteComponent<BattleUnitFsm>(e);
        fsm.state = BattleUnitFsm::State::Idle;
        fsm.interpolationTime = 0;
    }
}

void SearchTargetSystem::DefenderSearchTargetJob(EntityManager& em, KDTreeProxy& proxy, Entity e) {
    SearchTargetRequest req = em.GetComponent<SearchTargetRequest>(e);
    Entity current = em.GetComponent<LockedTarget>(e).target;
    if (Due(req, current, em)) {
        req.cooling = GlobalSetting::SearchCooling;
        const ConfigID id = AI::Get<ConfigID>(em, e);
        eng::Vector2 at = em.GetComponent<Position>(e).positionIso;
        if (id.type == ItemType::Building) {
            at = AI::Get<Size>(em, e).rectIso.center();  // a building looks from its footprint's centre
        }
        const int toLandAir = static_cast<int>(id.toLandAir);
        const float rangeSq = RangeSq(em, e, req.rangeType);
        Entity found = proxy.FindDefenderTarget(at, toLandAir, rangeSq, req.mustFind);
        const int toAirAdd = em.GetComponent<FightFixedArgs>(e).toAirAdd;
        if (found.IsNull() && !req.mustFind && req.toAirAdvantage && toAirAdd != 0) {
            found = proxy.FindDefenderTarget(at, kAir, AirRangeSq(rangeSq, toAirAdd), false);
        }
        Lock(em, e, req, current, found);
    }
    req.find = !AI::IsNone(em, current);
    em.WriteComponent<SearchTargetRequest>(e) = req;
}

void SearchTargetSystem::DoctorSearchTargetJob(EntityManager& em, KDTreeProxy& proxy, Entity e) {
    if (!AI::IsNone(em, em.GetComponent<LockedTarget>(e).target)) {
        return;  // a doctor keeps its patient until its machine lets it go
    }
    SearchTargetRequest& req = em.WriteComponent<SearchTargetRequest>(e);
    req.cooling = GlobalSetting::SearchCooling;
    KDFilter_Doctor filter;
    filter.target = req.cureGroup;
    filter.self = e;
    const bool side = em.HasComponent<AttackerTag>(e);
    // Named as the other side, the search looks among the doctor's own.
    const Entity found =
        proxy.FindPatient(filter, !side, em.GetComponent<Position>(e).positionIso, RangeSq(em, e, req.rangeType));
    em.WriteComponent<LockedTarget>(e).target = found;
    em.WriteComponent<SearchTargetRequest>(e).find = !found.IsNull();
}

void SearchTargetSystem::ArenaHeroSearchTargetJob(EntityManager& em, KDTreeProxy& proxy, Entity e) {
    AreanSearchTargetRequest& req = em.WriteComponent<AreanSearchTargetRequest>(e);
    if (req.enable) {
        const ConfigID id = AI::Get<ConfigID>(em, e);
        KDFilter_Arena filter;
        filter.pathNum = id.arenaPathNum;
        filter.toLandAir = static_cast<int>(id.toLandAir);
        const Entity found = proxy.FindRadiusTarget(filter, req.isAttacker, em.GetComponent<Position>(e).positionIso,
                                                    RangeSq(em, e, req.rangeType));
        em.WriteComponent<LockedTarget>(e).target = found;
    }
    em.WriteComponent<AreanSearchTargetRequest>(e).find = !AI::IsNone(em, em.GetComponent<LockedTarget>(e).target);
}

}  // namespace wendle
