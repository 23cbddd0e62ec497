// The attackers lists of one step.
#include "battle/systems/AttackersUpdateSystem.h"

#include <algorithm>

#include "battle/systems/BattleUnitAI.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

void AttackersUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __allAttackersQuery = &GetQuery(eng::ecs::QueryDesc().With<Attackers>());
    __updateAttackersQuery =
        &GetQuery(eng::ecs::QueryDesc().With<BattleEntityTag, Attackers, LockedTarget, BattleUnitFsm>());
}

void AttackersUpdateSystem::Step() {
    using State = BattleUnitFsm::State;
    eng::ecs::EntityManager& em = Entities();
    if (__allAttackersQuery->IsEmpty()) {
        return;
    }
    const std::vector<eng::ecs::Entity> all = __allAttackersQuery->ToEntityArray();
    for (const eng::ecs::Entity e : all) {
        em.GetList<Attackers>(e).clear();
    }
    for (const eng::ecs::Entity e : __updateAttackersQuery->ToEntityArray()) {
        const eng::ecs::Entity target = em.GetComponent<LockedTarget>(e).target;
        const State s = em.GetComponent<BattleUnitFsm>(e).state;
        const bool fighting = s == State::AttackFormation || s == State::Attack || s == State::CmdAttackFormation ||
                              s == State::CmdAttack;
        if (!fighting || BattleUnitAI::IsNone(em, target) || !em.HasComponent<Attackers>(target)) {
            continue;
        }
        em.GetList<Attackers>(target).push_back(Attackers{BattleUnitAI::Get<UniqueID>(em, e).id});
    }
    for (const eng::ecs::Entity e : all) {
        auto list = em.GetList<Attackers>(e);
        if (list.size() < 2) {
            continue;
        }
        sortScratch_.clear();
        for (const Attackers& a : list) {
            sortScratch_.push_back(a.uniqueID);
        }
        std::sort(sortScratch_.begin(), sortScratch_.end());
        list.clear();
        for (const int32_t id : sortScratch_) {
            list.push_back(Attackers{id});
        }
    }
}

}  // namespace wendle
