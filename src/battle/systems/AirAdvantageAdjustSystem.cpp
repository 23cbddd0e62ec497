// The air bonus applied to the step's new follow requests.
#include "battle/systems/AirAdvantageAdjustSystem.h"

#include "battle/world/BattleWorld.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "engine/ecs/EntityManager.h"

namespace wendle {

// Drains the list of targets acquired in this step and widens the squared stop distance in the
// source's PursueTarget when the target flies. Clearing the list at the end keeps a record from
// being applied again in the next step.
AirAdvantageAdjustSystem::~AirAdvantageAdjustSystem() = default;

AirAdvantageAdjustSystem* AirAdvantageAdjustSystem::Instance() { return WorldSystem<AirAdvantageAdjustSystem>(); }

void AirAdvantageAdjustSystem::OnCreate() {
    BattleSystem::OnCreate();
    __airAdvantageList.reserve(32);
}

void AirAdvantageAdjustSystem::OnDestroy() { __airAdvantageList = {}; }

void AirAdvantageAdjustSystem::Step() {
    if (__airAdvantageList.empty()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    for (const AirAdvantage& record : __airAdvantageList) {
        // A unit gone since the acquisition has nothing to widen.
        if (!em.Exists(record.target) || !em.Exists(record.source)) {
            continue;
        }
        const ConfigID* id = em.TryGetComponent<ConfigID>(record.target);
        // The source may no longer hold a follow request, and then there is no distance to widen.
        if (!id || !id->air || !em.HasComponent<PursueTarget>(record.source)) {
            continue;
        }
        PursueTarget& pursue = em.WriteComponent<PursueTarget>(record.source);
        // With addPercent 0.5 a squared distance of 4 becomes 4 x 1.25 = 5. Two records for one
        // source multiply twice.
        pursue.stopDistanceSq = pursue.stopDistanceSq * (1.0f + record.addPercent * record.addPercent);
    }
    __airAdvantageList.clear();
}

}  // namespace wendle
