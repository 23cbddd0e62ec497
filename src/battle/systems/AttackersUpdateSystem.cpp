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

// Both queries are kept for Step, which dereferences them unchecked, so this must run first. The
// wide one reaches every entity that has an Attackers list, for emptying and sorting; the narrow
// one finds the units that may be fighting.
void AttackersUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __allAttackersQuery = &GetQuery(eng::ecs::QueryDesc().With<Attackers>());
    // Attackers is required on the fighter as well, so a unit without a list of its own is never
    // entered in its target's list.
    __updateAttackersQuery =
        &GetQuery(eng::ecs::QueryDesc().With<BattleEntityTag, Attackers, LockedTarget, BattleUnitFsm>());
}

void AttackersUpdateSystem::Step() {
    using State = BattleUnitFsm::State;
    eng::ecs::EntityManager& em = Entities();
    if (__allAttackersQuery->IsEmpty()) {
        return;
    }
    // Block by block: the lists and the fighters' own values are found once per block, and the
    // pass makes and destroys nothing. A block counts as written as it did entity by entity.
    __allAttackersQuery->ForEachBlock([](eng::ecs::BlockView& view) {
        if (view.Count() == 0) {
            return;
        }
        // All lists are emptied before the first id is added. A target may sit in any block, and
        // one that nobody fights this step must not keep the ids of the step before.
        for (eng::ecs::ListHeader& list : view.WriteLists<Attackers>()) {
            eng::ecs::ListRef<Attackers>(list).clear();
        }
    });
    const eng::ecs::RecordTables records = em.Records();
    __updateAttackersQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto targets = view.Read<LockedTarget>();
        const auto machines = view.Read<BattleUnitFsm>();
        // The query does not ask for UniqueID, so a block may lack it; its fighters are then
        // entered with the default id.
        const UniqueID* ids = view.Has<UniqueID>() ? view.Read<UniqueID>().data() : nullptr;
        for (uint32_t i = 0; i < view.Count(); ++i) {
            const State s = machines[i].state;
            const bool fighting = s == State::AttackFormation || s == State::Attack || s == State::CmdAttackFormation ||
                                  s == State::CmdAttack;
            const eng::ecs::Entity target = targets[i].target;
            if (!fighting || BattleUnitAI::IsNone(records, target) || !em.HasComponent<Attackers>(target)) {
                continue;
            }
            em.GetList<Attackers>(target).push_back(Attackers{ids ? ids[i].id : UniqueID{}.id});
        }
    });
    __allAttackersQuery->ForEachBlock([](eng::ecs::BlockView& view) {
        if (view.Count() == 0) {
            return;
        }
        // Ids arrive in block order, so sorting makes the result independent of how the entities
        // are stored.
        for (eng::ecs::ListHeader& header : view.WriteLists<Attackers>()) {
            const eng::ecs::ListRef<Attackers> list(header);
            if (list.size() >= 2) {
                std::sort(list.begin(), list.end(),
                          [](const Attackers& a, const Attackers& b) { return a.uniqueID < b.uniqueID; });
            }
        }
    });
}

}  // namespace wendle
