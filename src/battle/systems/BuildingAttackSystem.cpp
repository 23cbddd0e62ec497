// The attacking buildings' step.
#include "battle/systems/BuildingAttackSystem.h"

#include "battle/systems/AttackLaunch.h"
#include "battle/systems/BulletCreateSystem.h"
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

using eng::ecs::Entity;

// Turns the cooling state of aggressive buildings into bullet requests. Each step sets up one job
// and runs it over the query's entities: it reloads and aims, faces the target, then leaves it to
// AttackLaunch::Fire when to shoot, and the callback queues a BulletCreateInfo for the shot. The
// requests wait in the list of BulletCreateSystem, whose own step makes entities of them.
void BuildingAttackSystem::OnCreate() {
    BattleSystem::OnCreate();
    __attackQuery = &GetQuery(eng::ecs::QueryDesc()
                                  .With<BattleEntityTag, AggressiveTag, UnitBuildingType, FightFixedArgs,
                                        AttackNormalStyle, AttackData, WeaponCooling>()
                                  .Without<ForbidAction, DeathState>());
}

void BuildingAttackSystem::Step() {
    LaunchJob job;
    job.deltaTime = GlobalSetting::LOGIC_ELAPSE;
    job.em = &Entities();
    // May be null; Execute then still runs the cooling but queues nothing.
    job.bullets = GetWorld().GetExistingSystem<BulletCreateSystem>();
    for (const Entity e : __attackQuery->ToEntityArray()) {
        job.Execute(e);
    }
}

void BuildingAttackSystem::LaunchJob::Execute(Entity e) const {
    eng::ecs::EntityManager& m = *em;
    const std::optional<AttackLaunch::Aim> aimed = AttackLaunch::ReloadAndAim(m, e, deltaTime);
    if (!aimed) {
        return;
    }
    const FightVariable* fight = aimed->fight;
    // A copy for Fire to change; the result reaches the entity only through the write at the end,
    // so a return before that leaves the component as ReloadAndAim left it.
    WeaponCooling cooling = aimed->cooling;
    const AttackData& attack = *aimed->attack;
    const Entity target = aimed->target;

    AttackLaunch::FaceAtOnce(m, e, target, attack.lastTargetPoint);  // a building turns at once

    // Tested after the turn, so a building keeps facing its target while inLoadBulletTime holds.
    if (cooling.inLoadBulletTime) {
        return;
    }
    const FightFixedArgs& args = m.GetComponent<FightFixedArgs>(e);
    const UniqueID* unique = m.TryGetComponent<UniqueID>(e);
    const uint16_t own = unique ? unique->id : 0;
    AttackLaunch::Fire(cooling, deltaTime, fight->runtime.fireRate, args.bulletFullCount, [&] {
        if (!bullets) {
            return;
        }
        BulletCreateInfo info;
        // The building's own id twice: the pair is only the requests' sort key.
        info.sourceUniqueId = own;
        info.targetUniqueId = own;
        info.id = args.bulletId;
        info.source = e;
        info.target = target;
        bullets->CreateList().push_back(info);
    });
    m.WriteComponent<WeaponCooling>(e) = cooling;
}

}  // namespace wendle
