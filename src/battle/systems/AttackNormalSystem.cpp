// The normal attackers' step.
#include "battle/systems/AttackNormalSystem.h"

#include <cstdlib>
#include <span>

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

// Steps each normal attacker through reload, facing and firing, one storage block at a time.
// `Step` fills a `LaunchJob` with the step length, the turn threshold and the two receiving
// systems, and the job walks the rows of each matching block. Reload runs for each row; facing and
// firing follow only for an enabled attack with a locked target. The job creates no bullets and
// grants no energy itself: it adds requests to the lists of `BulletCreateSystem` and
// `HeroEnergyCollectSystem`. The weapon cycle rules come from `AttackLaunch`, so a change there
// changes this step too.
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
    // Either lookup may give null; the job tests both pointers before use, so firing still spends
    // the clip when a receiver does not exist.
    job.bullets = GetWorld().GetExistingSystem<BulletCreateSystem>();
    job.energy = GetWorld().GetExistingSystem<HeroEnergyCollectSystem>();
    __attackQuery->ForEachBlock([&job](eng::ecs::BlockView& view) { job.Execute(view); });
}

void AttackNormalSystem::LaunchJob::Execute(eng::ecs::BlockView& view) const {
    // The attackers' own values come from their block's columns (the defaults where it has
    // none); a column is taken for writing at the block's first write of it, so the block counts
    // as written exactly as entity by entity. The job makes and destroys no entity.
    if (view.Count() == 0 || !view.Has<FightVariable>()) {
        return;  // nothing to count with
    }
    eng::ecs::EntityManager& m = *em;
    const auto entities = view.Entities();
    const auto fights = view.Read<FightVariable>();
    const auto coolings = view.Write<WeaponCooling>();  // every row's weapon cycle is written
    const auto attacks = view.Read<AttackData>();
    const auto fixed = view.Read<FightFixedArgs>();
    // These components are not required by the query, so a block may lack them. A null pointer
    // stands for a missing column and must be tested before it is indexed.
    const LockedTarget* locks = view.Has<LockedTarget>() ? view.Read<LockedTarget>().data() : nullptr;
    const ConfigID* ids = view.Has<ConfigID>() ? view.Read<ConfigID>().data() : nullptr;
    const Position* positions = view.Has<Position>() ? view.Read<Position>().data() : nullptr;
    const Rotate* rotates = view.Has<Rotate>() ? view.Read<Rotate>().data() : nullptr;
    const UniqueID* uniques = view.Has<UniqueID>() ? view.Read<UniqueID>().data() : nullptr;
    const bool turns = view.Has<RotateRequest>();
    const bool runtime = view.Has<RuntimeData>();
    std::span<AttackData> attacksOut;
    std::span<RotateRequest> turnsOut;
    std::span<RuntimeData> runtimesOut;
    for (uint32_t i = 0; i < view.Count(); ++i) {
        const Entity e = entities[i];
        WeaponCooling cooling = coolings[i];
        AttackLaunch::Reload(cooling, deltaTime, fights[i].runtime.reloadTime);
        // Stored at once because the checks below may leave the row early; the reload must count
        // for units without a target as well.
        coolings[i] = cooling;
        const AttackData& attack = attacks[i];
        if (!attack.enable || !locks || locks[i].target.IsNull()) {
            continue;
        }
        const Entity target = locks[i].target;

        // `AirForceAuto` units skip the facing part, including the remembered point, but still
        // fire below.
        const bool faces = !(ids && ids[i].special == ItemSpecial::AirForceAuto);
        // The target can sit in another block, so its position is looked up through the manager
        // and not in this block's columns.
        const Position* aim = m.TryGetComponent<Position>(target);
        if (faces && positions && aim && !AttackLaunch::SamePoint(aim->center, attack.lastTargetPoint)) {
            const eng::Vector2 point = aim->center;
            const int32_t angle = AttackLaunch::AngleTo(positions[i].center, point);
            // The shorter way round decides: from 355 to 5 the raw difference is -350, which wraps
            // to 10 and asks for a turn at a threshold of 9. A unit without `Rotate` counts as
            // facing 0.
            const int32_t d = AttackLaunch::Wrap180(angle - (rotates ? rotates[i].angle : 0));
            if (std::abs(d) >= minTurnAngle && turns) {
                if (turnsOut.empty()) {
                    turnsOut = view.Write<RotateRequest>();
                }
                turnsOut[i].endAngle = angle;
                turnsOut[i].enable = true;
            }
            // The point is remembered even when the change was too small to ask for a turn. Small
            // moves still add up, since the difference is measured from the unit's real facing and
            // not from the last aim.
            if (attacksOut.empty()) {
                attacksOut = view.Write<AttackData>();
            }
            attacksOut[i].lastTargetPoint = point;
        }

        // Tests the copy after this step's reload, so a unit whose reload has just ended goes on
        // to the firing part in the same step.
        if (cooling.inLoadBulletTime) {
            continue;
        }
        const FightFixedArgs& args = fixed[i];
        const uint16_t own = uniques ? uniques[i].id : 0;
        // One step can give several shots. With a step of 0.0333 and a fire rate of 0.01 from zero
        // time, three shots leave 0.0033; with a fire rate of 0.1 the first shot comes on the
        // fourth step. The clip size bounds the loop even at a fire rate of zero.
        AttackLaunch::Fire(cooling, deltaTime, fights[i].runtime.fireRate, args.bulletFullCount, [&] {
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
        // The second store of the row keeps the shots and time counted by `Fire`; without it each
        // step would start again from the reload's values.
        coolings[i] = cooling;
        if (runtime) {
            if (runtimesOut.empty()) {
                runtimesOut = view.Write<RuntimeData>();
            }
            // Set on each step that gets as far as the firing part, also when the time did not yet
            // allow a shot.
            runtimesOut[i].fire = true;
        }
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
