// The doctors' step.
#include "battle/systems/DoctorCureSystem.h"

#include "battle/systems/AttackLaunch.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"

namespace wendle {

using eng::ecs::Entity;

// Lets each doctor that is able to act fire cure shots at its target, once per step. Step fills a
// job with the time step and the hit-point system; Execute aims, checks that the target is
// wounded, turns to it and fires. A shot changes no hit points here but adds a piece to the list
// of BattleHpUpdateSystem. When the target needs nothing more, cureEnd is set, which
// DoctorAI::MustReset reads during Attack.
void DoctorCureSystem::OnCreate() {
    BattleSystem::OnCreate();
    __cureQuery = &GetQuery(eng::ecs::QueryDesc()
                                .With<BattleEntityTag, FightFixedArgs, AttackCureStyle, AttackData, WeaponCooling>()
                                .Without<ForbidAction, DeathState>());
}

void DoctorCureSystem::Step() {
    LaunchJob job;
    job.deltaTime = GlobalSetting::LOGIC_ELAPSE;
    job.em = &Entities();
    job.hp = GetWorld().GetExistingSystem<BattleHpUpdateSystem>();
    for (const Entity e : __cureQuery->ToEntityArray()) {
        job.Execute(e);
    }
}

void DoctorCureSystem::LaunchJob::Execute(Entity e) const {
    eng::ecs::EntityManager& m = *em;
    const std::optional<AttackLaunch::Aim> aimed = AttackLaunch::ReloadAndAim(m, e, deltaTime);
    if (!aimed) {
        return;
    }
    const FightVariable* fight = aimed->fight;
    WeaponCooling cooling = aimed->cooling;
    const AttackData& attack = *aimed->attack;
    const Entity target = aimed->target;

    // Only a wounded unit is healed. One gone since the search (no hit points left to read) counts
    // as healed too, so the doctor lets go of it.
    const HP* health = m.TryGetComponent<HP>(target);
    const HPMaxVariable* max = m.TryGetComponent<HPMaxVariable>(target);
    // With a runtime maximum of 500 the cure ends at 500 hit points and goes on at 499.
    if (!health || !max || health->value >= max->runtime) {
        m.WriteComponent<AttackData>(e).cureEnd = true;
        return;
    }

    AttackLaunch::FaceAtOnce(m, e, target, attack.lastTargetPoint);  // no turn request: the doctor faces at once

    if (cooling.inLoadBulletTime) {
        return;
    }
    const FightFixedArgs& args = m.GetComponent<FightFixedArgs>(e);
    const ATKVariable* atk = m.TryGetComponent<ATKVariable>(e);
    // The attack value serves as the strength of the cure; a doctor without one sends pieces of 0.
    const float cure = atk ? static_cast<float>(atk->runtime) : 0.0f;
    AttackLaunch::Fire(cooling, deltaTime, fight->runtime.fireRate, args.bulletFullCount, [&] {
        if (!hp) {
            return;
        }
        CurePiece piece;
        piece.source = e;
        piece.target = target;
        piece.cure = cure;
        piece.isPercent = false;
        piece.type = CurePiece::Basis::None;
        piece.from = CurePiece::From::None;
        hp->CureList().push_back(piece);
    });
    // Fire works on the local copy, so what a shot changes in the cooling reaches the next step
    // only through this write.
    m.WriteComponent<WeaponCooling>(e) = cooling;
}

}  // namespace wendle
