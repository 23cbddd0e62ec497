// The normal attackers' step.
#include "battle/systems/AttackNormalSystem.h"

#include <cstdlib>

#include "battle/systems/AttackLaunch.h"
#include "battle/systems/BulletCreateSystem.h"
#include "battle/systems/HeroEnergyCollectSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"

namespace wendle {

using eng::ecs::Entity;

void AttackNormalSystem::OnCreate() {
    BattleSystem::OnCreate();
    __attackQuery = &GetQuery(eng::ecs::QueryDesc()
                                  .With<BattleEntityTag, FightFixedArgs, AttackNormalStyle, AttackData, WeaponCooling>()
                                  .Without<ForbidAction, UnitBuildingType>());
}

void AttackNormalSystem::Step() {
    LaunchJob job;
    job.deltaTime = GlobalSetting::LOGIC_ELAPSE;
    job.minTurnAngle = 9;
    job.em = &Entities();
    job.bullets = GetWorld().GetExistingSystem<BulletCreateSystem>();
    job.energy = GetWorld().GetExistingSystem<HeroEnergyCollectSystem>();
    for (const Entity e : __attackQuery->ToEntityArray()) {
        job.Execute(e);
    }
}

void AttackNormalSystem::LaunchJob::Execute(Entity e) const {
    eng::ecs::EntityManager& m = *em;
    const std::optional<AttackLaunch::Aim> aimed = AttackLaunch::ReloadAndAim(m, e, deltaTime);
    if (!aimed) {
        return;
    }
    const FightVariable* fight = aimed->fight;
    WeaponCooling cooling = aimed->cooling;
    const AttackData& attack = *aimed->attack;
    const Entity target = aimed->target;

    const ConfigID* id = m.TryGetComponent<ConfigID>(e);
    const bool faces = !(id && id->special == ItemSpecial::AirForceAuto);
    const Position* self = m.TryGetComponent<Position>(e);
    const Position* aim = m.TryGetComponent<Position>(target);
    if (faces && self && aim && !AttackLaunch::SamePoint(aim->center, attack.lastTargetPoint)) {
        const eng::Vector2 point = aim->center;
        const int32_t angle = AttackLaunch::AngleTo(self->center, point);
        const Rotate* rotate = m.TryGetComponent<Rotate>(e);
        const int32_t d = AttackLaunch::Wrap180(angle - (rotate ? rotate->angle : 0));
        if (std::abs(d) >= minTurnAngle && m.HasComponent<RotateRequest>(e)) {
            RotateRequest& turn = m.WriteComponent<RotateRequest>(e);
            turn.endAngle = angle;
            turn.enable = true;
        }
        m.WriteComponent<AttackData>(e).lastTargetPoint = point;
    }

    if (cooling.inLoadBulletTime) {
        return;
    }
    const FightFixedArgs& args = m.GetComponent<FightFixedArgs>(e);
    const UniqueID* unique = m.TryGetComponent<UniqueID>(e);
    const uint16_t own = unique ? unique->id : 0;
    AttackLaunch::Fire(cooling, deltaTime, fight->runtime.fireRate, args.bulletFullCount, [&] {
        if (bullets) {
            BulletCreateInfo info;
            // The attacker's own id twice: the pair is only the requests' sort key.
            info.sourceUniqueId = own;
            info.targetUniqueId = own;
            info.id = args.bulletId;
            info.source = e;
            info.target = target;
            bullets->CreateList().push_back(info);
        }
        AddEnergyIfHero(e);
    });
    m.WriteComponent<WeaponCooling>(e) = cooling;
    if (m.HasComponent<RuntimeData>(e)) {
        m.WriteComponent<RuntimeData>(e).fire = true;
    }
}

void AttackNormalSystem::LaunchJob::AddEnergyIfHero(Entity e) const {
    const BattleHeroSkill* hero = em->TryGetComponent<BattleHeroSkill>(e);
    if (!hero || !energy) {
        return;
    }
    EnergyCollectInfo info;
    info.value = hero->addByAtk;
    info.from = EnergyCollectInfo::From::Atk;
    energy->EnergyCollectList().emplace(hero->skill, info);
}

}  // namespace wendle
