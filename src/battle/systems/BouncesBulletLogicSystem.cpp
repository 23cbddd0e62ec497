// The hops of bouncing bullets, and the hits, splashes, buffs and sounds both bounce kinds share.
#include "battle/systems/BouncesBulletLogicSystem.h"

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "battle/world/GRandom.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"

namespace wendle {

using eng::Vector2;
using eng::ecs::Entity;
using Job = BouncesBulletLogicSystem::BouncesLogicJob;

namespace {

// Shared by the launch and every later hop, so all flights of a chain run with the same settings:
// speed kept on arrival and no braking distance.
LinearMoveRequest Flight(Vector2 start, Vector2 end) {
    LinearMoveRequest move;
    move.enable = true;
    move.keepSpeedArrived = true;
    move.hasBrakeDis = false;
    move.angleOffset = 0;
    move.startPosition = start;
    move.endPosition = end;
    return move;
}

}  // namespace

void BouncesBulletLogicSystem::OnCreate() {
    BattleSystem::OnCreate();
    // All four components are required, so Execute can read status, arguments and host with
    // GetComponent and without checking for them.
    bulletBouncesQuery =
        &GetQuery(eng::ecs::QueryDesc().With<BouncesBullet, BouncesStatus, SkillBouncesBulletArgs, BouncesHost>());
    destroyList.reserve(16);
    bounces_.reserve(16);
    found_.reserve(32);
}

void BouncesBulletLogicSystem::OnEnterBattle(int mode) { battleMode = static_cast<EBattleGroupType>(mode); }

void BouncesBulletLogicSystem::Step() {
    BouncesLogicJob job;
    // The job is set up afresh each step, since the pointers it holds lead to other systems that
    // may not exist.
    job.Reach(GetWorld(), battleMode, destroyList, found_);
    // The chains are listed before any of them runs, so the query is no longer being walked when
    // components are written.
    BouncesJobBase::CollectChains(*bulletBouncesQuery, bounces_);
    for (const Entity e : bounces_) {
        job.Execute(e);
    }
    // Ended chains go only after the loop, so no entity disappears while the others are still
    // being handled.
    BouncesJobBase::DestroyChains(Entities(), destroyList);
    bounces_.clear();
}

void BouncesJobBase::Reach(eng::ecs::World& world, EBattleGroupType battleMode, std::vector<Entity>& destroy,
                           std::vector<Entity>& scratch) {
    // Each missing system leaves a null pointer here, and the methods that use it check for that:
    // without the tree there is no splash or next hop, and without a list no damage, buff or sound
    // is queued.
    BattleHpUpdateSystem* hp = world.GetExistingSystem<BattleHpUpdateSystem>();
    BuffCreateSystem* buffs = world.GetExistingSystem<BuffCreateSystem>();
    UnitKDTreeSystem* kd = UnitKDTreeSystem::Instance();
    em = &world.Entities();
    proxy = kd ? &kd->GetKDTreeProxy() : nullptr;
    mode = battleMode;
    damagePieceList = hp ? &hp->DamageList() : nullptr;
    applyBuffList = buffs ? &buffs->SkillBuffCreateList() : nullptr;
    SoundPlaySystem* sounds = SoundPlaySystem::Instance();
    soundList = sounds ? &sounds->SoundCommonList : nullptr;
    destroyList = &destroy;
    found = &scratch;
}

void BouncesJobBase::CollectChains(eng::ecs::Query& query, std::vector<Entity>& chains) {
    chains.clear();
    query.ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const Entity e : view.Entities()) {
            chains.push_back(e);
        }
    });
}

void BouncesJobBase::DestroyChains(eng::ecs::EntityManager& em, std::vector<Entity>& list) {
    for (const Entity e : list) {
        // An entity may already be gone or stand in the list twice; the check lets the second
        // entry pass without effect.
        if (em.Exists(e)) {
            em.DestroyEntity(e);
        }
    }
    list.clear();
}

// Each call performs at most one change of step. A hit therefore comes one update after the
// arrival is noticed, and a chain set to End is put up for destruction in the following update.
void Job::Execute(Entity bounce) const {
    const BouncesStatus& status = em->GetComponent<BouncesStatus>(bounce);
    switch (status.step) {
        case BouncesRunStep::Launch: {
            const SkillBouncesBulletArgs& args = em->GetComponent<SkillBouncesBulletArgs>(bounce);
            const Position* from = em->TryGetComponent<Position>(status.source);
            const Position* to = em->TryGetComponent<Position>(status.target);
            if (!from || !to) {
                // Nothing to fly from or to: the chain ends without a hit.
                em->WriteComponent<BouncesStatus>(bounce).step = BouncesRunStep::End;
                return;
            }
            // Only the first flight starts at the muzzle, the source's centre plus the shoot
            // offset.
            const Vector2 start = status.times == 0 ? from->center + args.shootOffset : from->center;
            const Vector2 end = to->center;
            if (em->HasComponent<LinearMoveRequest>(bounce)) {
                em->WriteComponent<LinearMoveRequest>(bounce) = Flight(start, end);
            }
            BouncesStatus& s = em->WriteComponent<BouncesStatus>(bounce);
            s.targetPoint = end;
            s.step = BouncesRunStep::Moving;
            // `times` counts flights begun, so it is 1 while the bullet is on its way to the first
            // target.
            s.times += 1;
            return;
        }
        case BouncesRunStep::Moving: {
            const LinearMoveStatus* move = em->TryGetComponent<LinearMoveStatus>(bounce);
            if (move && move->arrive) {
                em->WriteComponent<BouncesStatus>(bounce).step = BouncesRunStep::Arrive;
            }
            return;
        }
        case BouncesRunStep::Arrive: {
            const SkillBouncesBulletArgs args = em->GetComponent<SkillBouncesBulletArgs>(bounce);
            const BouncesHost host = em->GetComponent<BouncesHost>(bounce);
            // Worked on as a copy and written back once at the end, whichever way the hop turns
            // out.
            BouncesStatus s = status;
            // With the target dead, the bullet still lands at the last target point: splash and
            // sound take place there, but there is no direct hit and no buff.
            const Entity hit = s.targetDead ? Entity::Null() : s.target;
            DoSkillDamage(args, host, hit, s.targetPoint);
            if (!s.targetDead) {
                ApplyBuff(applyBuffList, args.applyBuff, args.skillId, host.source, hit);
            }
            // End is the assumption; only a next target with a position turns it back to Moving.
            s.step = BouncesRunStep::End;
            // bouncesCount is the total number of hits, not the number of extra hops. With 3, the
            // arrivals see times 1, 2 and 3: the first two go on, and the third fails 3 > 3 and
            // ends the chain.
            if (args.bouncesCount > static_cast<float>(s.times)) {
                // Only the unit just hit is excluded, so a chain may return to one it hit earlier.
                // The search takes the point through BouncesIso, while the flight uses it as it
                // is.
                const Entity next =
                    FindNextGoal(args, host.isAttacker, args.bouncesRangeSq, BouncesIso(s.targetPoint), hit);
                const Position* p = next.IsNull() ? nullptr : em->TryGetComponent<Position>(next);
                if (p) {
                    // Kept before targetPoint is overwritten, because the new flight starts where
                    // the last one ended.
                    const Vector2 start = s.targetPoint;
                    s.target = next;
                    s.targetDead = false;
                    s.times += 1;
                    s.step = BouncesRunStep::Moving;
                    s.targetPoint = p->center;
                    if (em->HasComponent<LinearMoveRequest>(bounce)) {
                        em->WriteComponent<LinearMoveRequest>(bounce) = Flight(start, s.targetPoint);
                    }
                }
            }
            em->WriteComponent<BouncesStatus>(bounce) = s;
            return;
        }
        case BouncesRunStep::End:
            if (destroyList) {
                destroyList->push_back(bounce);
            }
            return;
    }
}

void Job::DoSkillDamage(const SkillBouncesBulletArgs& args, const BouncesHost& host, Entity target,
                        Vector2 point) const {
    // A target that has lost its Position takes no direct damage, yet the splash around the point
    // still happens.
    if (!target.IsNull() && em->HasComponent<Position>(target) && damagePieceList) {
        damagePieceList->push_back(Piece(args, host, target, args.bouncesDamage, args.bulletId));
    }
    const bool isSplash = args.aoeRangeSq > 0 && args.aoeCount > 0;
    if (isSplash) {
        // The direct target is excluded, so it is not damaged twice. `found` is scratch space that
        // FindNextGoal clears later in the same call of Execute, so the splash pieces must be
        // queued before that.
        FindSplash(*em, proxy, mode, args, host.isAttacker, target, BouncesIso(point), *found);
        if (damagePieceList) {
            for (const Entity unit : *found) {
                damagePieceList->push_back(Piece(args, host, unit, args.aoeDamage, args.splashId));
            }
        }
    }
    PlaySound(*em, soundList, args.bulletId, target, isSplash);
}

void BouncesJobBase::FindSplash(const eng::ecs::EntityManager& em, KDTreeProxy* proxy, EBattleGroupType mode,
                                const SkillBouncesBulletArgs& args, bool isAttacker, Entity target, Vector2 centre,
                                std::vector<Entity>& found) {
    // Cleared before the early return, so a caller reads an empty list and not the results of an
    // earlier search.
    found.clear();
    if (!proxy || !(args.aoeRangeSq > 0 && args.aoeCount > 0)) {
        return;
    }
    const ConfigID* config = target.IsNull() ? nullptr : em.TryGetComponent<ConfigID>(target);
    // The unit hit decides who is splashed: air units around an air target, land units otherwise.
    // No target, or one without ConfigID, counts as land.
    const bool air = config && config->air;
    const int toLandAir = static_cast<int>(args.sourceConfig.toLandAir);
    auto search = [&](const IChecker& filter) {
        if (air) {
            proxy->FindRadiusTargetsOnlyAir(filter, isAttacker, centre, args.aoeRangeSq, found);
        } else {
            proxy->FindRadiusTargetsOnlyLand(filter, isAttacker, centre, args.aoeRangeSq, found);
        }
    };
    // The hero arena filters by the source's path number; the other modes use a filter that
    // ignores walls.
    if (mode == EBattleGroupType::BattleGroupHeroArena) {
        KDFilter_ArenaExclude filter;
        filter.toLandAir = toLandAir;
        filter.pathNum = args.sourceConfig.arenaPathNum;
        filter.exclude = target;
        search(filter);
    } else {
        KDFilter_Exclude filter;
        filter.toLandAir = toLandAir;
        filter.exclude = target;
        filter.ignoreWall = true;
        search(filter);
    }
    size_t n = 0;
    // Keeps the first units in the order the search returned them. With 5 found and an aoeCount of
    // 3, n stops at 3; with 2 found it stops at 2, so resize never adds empty entries.
    while (n < found.size() && static_cast<float>(n) < args.aoeCount) {
        ++n;
    }
    found.resize(n);
}

DamagePiece BouncesJobBase::Piece(const SkillBouncesBulletArgs& args, const BouncesHost& host, Entity target,
                                  float damage, int32_t hitBullet) {
    DamagePiece piece{};
    piece.additionSource = args.additionSource;
    piece.atkSource = args.atkSource;
    piece.damage = damage;
    piece.attacker = host.source;
    piece.target = target;
    // This is the unique id of the skill, while `attacker` above is the entity that fired it.
    piece.attackerUniqueId = args.skillUniqueId;
    piece.type = args.damageBasis;
    piece.from = DamagePiece::From::Skill;
    // Direct hits pass the chain's bulletId here and splash hits the splashId, so the two can show
    // different effects.
    piece.hitEffect.id = hitBullet;
    piece.hitEffect.isBulletId = true;
    return piece;
}

void BouncesJobBase::ApplyBuff(std::vector<SkillBuffCreateInfo>* list, Int3 applyBuff, int32_t skillId, Entity source,
                               Entity target) {
    // Without a buff system the hit still counts; only its buffs are left out.
    if (!list) {
        return;
    }
    SkillBuffCreateInfo::AppendEach(*list, applyBuff, SkillBuffCreateInfo::From::BouncesBullet, skillId, source,
                                    target);
}

void BouncesJobBase::PlaySound(const eng::ecs::EntityManager& em, std::vector<SoundCommonEvt>* list, int32_t bulletId,
                               Entity target, bool isSplash) {
    if (!list) {
        return;
    }
    const ConfigID* config = target.IsNull() ? nullptr : em.TryGetComponent<ConfigID>(target);
    SoundCommonEvt evt;
    evt.itemId = bulletId;
    evt.type = SoundUnitType::Bullet;
    // A building has its own hit sound, which wins over the splash sound. For everything else the
    // splash decides between the other two.
    if (config && config->type == ItemType::Building) {
        evt.evt = EVoiceType::BulletHit3;
    } else {
        evt.evt = isSplash ? EVoiceType::BulletHit1 : EVoiceType::BulletHit2;
    }
    list->push_back(evt);
}

Entity BouncesJobBase::Pick(const std::vector<Entity>& candidates, uint16_t skillUniqueId) {
    if (candidates.empty()) {
        return Entity::Null();
    }
    // A single candidate is returned without calling GRandom; only a real choice makes a draw,
    // with the skill's unique id passed along.
    if (candidates.size() == 1) {
        return candidates[0];
    }
    const int k = GRandom::NextInt(static_cast<int>(candidates.size()), skillUniqueId);
    return candidates[static_cast<size_t>(k)];
}

Entity Job::FindNextGoal(const SkillBouncesBulletArgs& args, bool isAttacker, float rangeSq, Vector2 centre,
                         Entity exclude) const {
    std::vector<Entity>& candidates = *found;
    // Overwrites the splash results in the shared scratch list, which are no longer needed by now.
    candidates.clear();
    if (!proxy) {
        // A null result makes Execute end the chain after the current hit.
        return Entity::Null();
    }
    const int toLandAir = static_cast<int>(args.sourceConfig.toLandAir);
    if (mode == EBattleGroupType::BattleGroupHeroArena) {
        KDFilter_ArenaExclude filter;
        filter.toLandAir = toLandAir;
        filter.pathNum = args.sourceConfig.arenaPathNum;
        filter.exclude = exclude;
        // Unlike the splash, the next hop is not tied to the air or land kind of the last target;
        // the filter's toLandAir, taken from the source, is what is passed to limit it.
        proxy->FindRadiusTargets(filter, isAttacker, centre, rangeSq, candidates, false);
    } else {
        KDFilter_Exclude filter;
        filter.toLandAir = toLandAir;
        filter.exclude = exclude;
        filter.ignoreWall = true;
        proxy->FindRadiusTargets(filter, KDPriority_Common{}, isAttacker, centre, rangeSq, candidates, false);
    }
    return Pick(candidates, args.skillUniqueId);
}

}  // namespace wendle
