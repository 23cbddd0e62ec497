// The mines' explosions: one per mine, its pieces for the attackers in its splash and its own end.
#include "battle/systems/ObstacleMineSystem.h"

#include <algorithm>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"

namespace wendle {

using eng::ecs::Entity;

// Sets off the mines named in the collision results, each at most once per step. Step filters out
// repeated mines and calls Explode for the rest; Explode searches the unit tree around the mine
// and queues one damage piece per unit found, then one that ends the mine. No HP changes here: the
// pieces go into the damage list of BattleHpUpdateSystem, which has to run afterwards for them to
// count in the same step.
ObstacleMineSystem::~ObstacleMineSystem() = default;

ObstacleMineSystem* ObstacleMineSystem::Instance() { return WorldSystem<ObstacleMineSystem>(); }

void ObstacleMineSystem::OnCreate() {
    BattleSystem::OnCreate();
    collisionResults.reserve(128);
    handled_.reserve(8);
    candidates_.reserve(32);
}

void ObstacleMineSystem::OnDestroy() { collisionResults = {}; }

void ObstacleMineSystem::Step() {
    if (collisionResults.empty()) {
        return;
    }
    // Remembers mines for one step only. What keeps a mine from going off again later is its own
    // end, queued in Explode.
    handled_.clear();
    for (const CollisionMineResult& result : collisionResults) {
        // Results naming mines A, A and B lead to two explosions. The linear search suits the
        // handful of mines expected in one step.
        if (std::find(handled_.begin(), handled_.end(), result.mine) != handled_.end()) {
            continue;  // several units on one mine set it off once
        }
        handled_.push_back(result.mine);
        Explode(result.mine);
    }
    collisionResults.clear();
}

void ObstacleMineSystem::Explode(Entity mine) {
    eng::ecs::EntityManager& em = Entities();
    const Position* position = em.TryGetComponent<Position>(mine);
    const FightVariable* fight = em.TryGetComponent<FightVariable>(mine);
    const ConfigID* config = em.TryGetComponent<ConfigID>(mine);
    if (!position || !fight || !config) {
        return;  // gone since the check
    }
    const UniqueID* id = em.TryGetComponent<UniqueID>(mine);
    const int32_t uniqueId = id ? static_cast<int32_t>(id->id) : 0;
    BattleHpUpdateSystem* hp = GetWorld().GetExistingSystem<BattleHpUpdateSystem>();

    // Shared by all explosions, so it is emptied first; without the unit index it stays empty and
    // only the mine itself ends.
    candidates_.clear();
    if (UnitKDTreeSystem* index = UnitKDTreeSystem::Instance()) {
        const KDFilter_Common filter(false, true, static_cast<int>(config->toLandAir));
        const float splash = fight->runtime.splash;
        // The centre is moved by 0.1 on both isometric axes, so a mine at (5, 5) searches around
        // (4.9, 4.9). The radius is passed squared: a splash of 2 becomes 4.
        index->GetKDTreeProxy().FindRadiusTargets(filter, false, position->centerIso - eng::Vector2{0.1f, 0.1f},
                                                  splash * splash, candidates_, true);
    }
    if (hp && !candidates_.empty()) {
        const FightFixedArgs* args = em.TryGetComponent<FightFixedArgs>(mine);
        const ATKAddition* addition = em.TryGetComponent<ATKAddition>(mine);
        const ATKVariable* atk = em.TryGetComponent<ATKVariable>(mine);
        for (const Entity target : candidates_) {
            DamagePiece piece;
            if (addition) {
                piece.additionSource = *addition;
            }
            // A mine without ATKVariable still queues its pieces, with an attack of 0. The attack
            // travels separately from `damage`, with basis Atk, unlike a talent's death blast,
            // which multiplies the two beforehand.
            piece.atkSource = atk ? atk->runtime : 0;
            piece.damage = 1;
            piece.damageExtraForCurHp = args ? args->damagePercent : 0;
            piece.attacker = mine;
            piece.target = target;
            piece.attackerUniqueId = uniqueId;
            piece.type = DamagePiece::Basis::Atk;
            piece.from = DamagePiece::From::Atk;
            hp->DamageList().push_back(piece);
        }
    }
    // Outside the candidate check, so the mine is used up even when its splash reaches nobody. Its
    // own piece is queued after those of its targets.
    if (hp) {
        // The mine's own end, handled by the damage stage later in this step.
        DamagePiece suicide;
        suicide.attacker = mine;
        suicide.target = mine;
        suicide.attackerUniqueId = uniqueId;
        suicide.from = DamagePiece::From::Suicide;
        hp->DamageList().push_back(suicide);
    }
    // Runs for each exploded mine, so two mines in one step ask for the tip twice.
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->ShowTip(kExplodedKey, BattleTipStyle::Error);
    }
}

}  // namespace wendle
