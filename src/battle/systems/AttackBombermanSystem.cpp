// The bombers' step.
#include "battle/systems/AttackBombermanSystem.h"

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"

namespace wendle {

using eng::ecs::Entity;

// Turns each attacking bomber into damage pieces queued on BattleHpUpdateSystem; no hit points
// change here. Step gathers the shared pointers into a LaunchJob, and Execute queues the hit on
// the locked target, then one piece per unit found in the splash circle, and last the bomber's own
// death. The found_ buffer is shared by all bombers of a step, so they must run one after another.
void AttackBombermanSystem::OnCreate() {
    BattleSystem::OnCreate();
    __bombQuery =
        &GetQuery(eng::ecs::QueryDesc()
                      .With<BattleEntityTag, VisibleState, FightFixedArgs, AttackData, AttackBombermanStyle,
                            LockedTarget, FightVariable, Position, ATKVariable, ATKAddition, ConfigID, UniqueID>()
                      .Without<ForbidAction>());
    found_.reserve(32);
}

void AttackBombermanSystem::Step() {
    LaunchJob job;
    job.em = &Entities();
    job.hp = GetWorld().GetExistingSystem<BattleHpUpdateSystem>();
    UnitKDTreeSystem* kd = UnitKDTreeSystem::Instance();
    // Without a tree only the splash is skipped; the direct hit and the bomber's death are still
    // queued.
    job.tree = kd ? &kd->GetKDTreeProxy() : nullptr;
    job.found = &found_;
    for (const Entity e : __bombQuery->ToEntityArray()) {
        job.Execute(e);
    }
}

void AttackBombermanSystem::LaunchJob::Execute(Entity e) const {
    eng::ecs::EntityManager& m = *em;
    const Entity target = m.GetComponent<LockedTarget>(e).target;
    // Nothing is queued without the damage system, so the bomber does not die without having dealt
    // its blast.
    if (!m.GetComponent<AttackData>(e).enable || target.IsNull() || !hp) {
        return;
    }
    const int32_t uniqueId = m.GetComponent<UniqueID>(e).id;
    DamagePiece blast{};
    blast.additionSource = m.GetComponent<ATKAddition>(e);
    blast.atkSource = m.GetComponent<ATKVariable>(e).runtime;
    blast.damage = 1.0f;  // a factor of the attack
    blast.attacker = e;
    blast.target = target;
    blast.type = DamagePiece::Basis::Atk;
    blast.from = DamagePiece::From::Atk;
    blast.attackerUniqueId = uniqueId;
    hp->DamageList().push_back(blast);

    const float splash = m.GetComponent<FightVariable>(e).runtime.splash;
    if (splash > 0 && tree) {
        KDFilter_Exclude filter;
        filter.toLandAir = static_cast<int>(m.GetComponent<ConfigID>(e).toLandAir);
        filter.exclude = target;  // hit once, by the piece above
        filter.ignoreWall = false;
        // The buffer still holds the previous bomber's results.
        found->clear();
        // The circle is centred on the bomber, not on its target, and the search takes a squared
        // radius: a splash of 3 is passed as 9.
        tree->FindRadiusTargets(filter, m.HasComponent<AttackerTag>(e), m.GetComponent<Position>(e).centerIso,
                                splash * splash, *found, true);
        for (const Entity other : *found) {
            // Copying the blast gives each splashed unit the same attack value and factor as the
            // main target, with no falloff by distance.
            DamagePiece piece = blast;
            piece.target = other;
            hp->DamageList().push_back(piece);
        }
    }

    // The blast kills the bomber itself when the damage stage applies it later in the step.
    DamagePiece suicide{};
    // Attacker and target are both the bomber, and the From value marks the piece as
    // self-inflicted.
    suicide.attacker = e;
    suicide.target = e;
    suicide.from = DamagePiece::From::Suicide;
    suicide.attackerUniqueId = uniqueId;
    hp->DamageList().push_back(suicide);
}

}  // namespace wendle
