// Making super traps and firing the triggered ones, each once.
#include "battle/systems/SuperTrapSystem.h"

#include <memory>
#include <string>

#include "battle/systems/CollisionCollectSystem.h"
#include "battle/systems/SuperWeaponSystem.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCUnit.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Recorder.h"
#include "util/log/DebugLogger.h"

namespace wendle {

using eng::ecs::Entity;

// Works off two lists in every step: requests for new traps, which become entities, and collision
// results, which destroy the trap and queue a super-weapon shot at its centre. The request list
// belongs to the unit factory and is only borrowed here, so this system is what empties it. Both
// lists are cleared at the end of the step, so a request or result that could not be served is not
// tried again.
SuperTrapSystem::~SuperTrapSystem() = default;

SuperTrapSystem* SuperTrapSystem::Instance() { return WorldSystem<SuperTrapSystem>(); }

void SuperTrapSystem::OnCreate() {
    BattleSystem::OnCreate();
    triggerList.reserve(16);
    trapArchetype = Archetype::GetBattleUnitArchetype(Archetype::E_Archetype_Battle::Battle_SkillObj_SuperTrap);
}

void SuperTrapSystem::OnDestroy() { triggerList = {}; }

void SuperTrapSystem::OnExitBattle() {
    // Requests left over from this battle would otherwise become traps in the next one, since the
    // list lives outside this system.
    CreateList().clear();
    triggerList.clear();
    uniquenessDict.clear();
}

void SuperTrapSystem::Step() {
    MakeTraps();
    if (!triggerList.empty()) {
        Trigger();
    }
    triggerList.clear();
    CreateList().clear();
}

void SuperTrapSystem::MakeTraps() {
    std::vector<SuperTrapCreateInfo>& list = CreateList();
    if (list.empty()) {
        return;
    }
    // The shared pointer is held for the whole loop because each row points into the table.
    const std::shared_ptr<JCSuperTrap> table = ConfigHelper::CfgSuperTrap();
    eng::ecs::EntityManager& em = Entities();
    for (const SuperTrapCreateInfo& entry : list) {
        const JCSuperTrapData* row = table ? table->super_trap.Find(entry.id) : nullptr;
        if (!row) {
            DebugLogger::LogError("xxxx SuperTrap Must Have SkllObj!!!");
            continue;
        }
        uint16_t uniqueId = 0;
        // The id is taken after the row is found, so a request with an unknown trap id does not
        // use one up.
        if (!UnitFactory::TryTakeUniqueID(uniqueId)) {
            continue;  // the factory has logged it
        }
        const Entity trap = em.CreateEntityOf(*trapArchetype);
        UniqueID id;
        id.id = uniqueId;
        em.SetComponent(trap, id);
        const eng::Vector2 world = entry.position;
        Position position;
        position.position = world;
        position.positionIso = {0, 0};
        position.center = world;
        // The centre is converted with the same function that the super-weapon search applies to
        // its shot position.
        position.centerIso = CollisionIsoOf(world);
        position.offset = {0, 0};
        position.overrideSpriteOffset = false;
        position.fluctuate = 0;
        em.SetComponent(trap, position);
        SkillObjParameters params;
        params.includeAir = row->IncludeAir();
        params.targetIsAttacker = true;
        params.arenaPathNum = 0;
        params.createBy = SkillObjParameters::CreateBy::SuperTrap;
        // Table ranges are in hundredths: a range of 150 gives a width of 1.5, and the height
        // copies it to make a square.
        params.width = static_cast<float>(row->range) * 0.01f;
        params.height = params.width;
        params.applyBuffs = Int3{};
        // This is the same number as the trap's UniqueID component, so both identify the same
        // trap.
        params.instanceId = uniqueId;
        params.groupFilter = 0;
        params.linkHero = Entity::Null();
        em.SetComponent(trap, params);
        SuperTrapConfig config;
        config.weaponId = row->weaponid;
        config.weaponLv = entry.level;
        em.SetComponent(trap, config);
    }
}

void SuperTrapSystem::Trigger() {
    eng::ecs::EntityManager& em = Entities();
    // Destruction is recorded and played back after the loop, so the traps' components are not
    // removed while results are still being read.
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("SuperTrapSystem", std::move(recorderLists_));
    EntitySetter setter(buffer);
    SuperWeaponSystem* weapons = SuperWeaponSystem::Instance();
    for (const CollisionTrapResult& result : triggerList) {
        const Entity trap = result.skillObj;
        // With results for traps A, A and B, the second A fails the insert and two shots are
        // queued.
        if (!uniquenessDict.insert(trap).second) {
            continue;  // several units on one trap fire it once
        }
        const SuperTrapConfig* config = em.TryGetComponent<SuperTrapConfig>(trap);
        const Position* position = em.TryGetComponent<Position>(trap);
        if (!config || !position) {
            continue;
        }
        // The config and position pointers are used again below, which relies on this being
        // recorded and not carried out at once.
        setter.Destroy(trap);
        if (weapons) {
            // The false puts the shot on the defender's side. Without a weapon system the trap is
            // still destroyed, but no shot is queued.
            weapons->CreateList().push_back({config->weaponId, config->weaponLv, position->center, false});
        }
    }
    if (buffer.CommandCount() > 0) {
        (void)buffer.Playback(em, recorderLists_);
    }
    // The set removes duplicates within one step only and must start empty in the next.
    uniquenessDict.clear();
}

}  // namespace wendle
