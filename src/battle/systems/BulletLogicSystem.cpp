// Bullet hits: when a bullet may hit, what it turns into, and the clean-up after the pass.
#include "battle/systems/BulletLogicSystem.h"

#include <algorithm>
#include <memory>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/SkillObjectCreateSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "config/ConfigHelper.h"
#include "config/tables/BattleEnums.gen.h"
#include "config/tables/JCBullet.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

// Works out which bullets may hit in this step and turns each into entries on lists that other
// systems own. `Step` walks the bullet blocks, reads from the movement state whether a bullet has
// arrived and passes it to `Execute`, which appends damage pieces, buff requests, skill objects
// and sounds. Removals and hit effects are only collected during the walk and carried out after
// it, and both lists are then emptied for the next step. The `hit` mark keeps a bullet that
// outlives its hit from being applied twice.
constexpr Int3 kNoBuffs{};

}  // namespace

void BulletLogicSystem::OnCreate() {
    BattleSystem::OnCreate();
    // Only the two components every bullet needs are asked for. Status, movement and timeline
    // components are optional, so `Step` has to check each block for them.
    __bulletQuery = &GetQuery(eng::ecs::QueryDesc().With<BattleEntityTag, BulletArgs>());
    __destroyCollect.reserve(128);
    __hitEffectCollect.reserve(128);
    found_.reserve(64);
}

void BulletLogicSystem::Step() {
    eng::ecs::EntityManager& em = Entities();
    eng::ecs::World& world = GetWorld();
    BattleHpUpdateSystem* hp = world.GetExistingSystem<BattleHpUpdateSystem>();
    BuffCreateSystem* buffs = world.GetExistingSystem<BuffCreateSystem>();
    SkillObjectCreateSystem* objects = world.GetExistingSystem<SkillObjectCreateSystem>();
    UnitKDTreeSystem* kd = UnitKDTreeSystem::Instance();

    // Built anew each step, so the sound target it remembers starts unread and nothing learned
    // about an entity carries over to a later step.
    BulletUpdateJob job;
    job.em = &em;
    job.tree = kd ? &kd->GetKDTreeProxy() : nullptr;
    job.destroyList = &__destroyCollect;
    job.hitEffectList = &__hitEffectCollect;
    // When one of these systems does not exist its list stays null: that share of the hit is
    // dropped, while the bullet is still applied and used up.
    job.damagePieceList = hp ? &hp->DamageList() : nullptr;
    job.applyBuffList = buffs ? &buffs->SkillBuffCreateList() : nullptr;
    job.applySkillObjList = objects ? &objects->SkillObjCreateList() : nullptr;
    SoundPlaySystem* sounds = SoundPlaySystem::Instance();
    job.soundList = sounds ? &sounds->SoundCommonList : nullptr;
    job.found = &found_;

    // No entity is destroyed inside this walk, because the spans below point into the block being
    // visited.
    __bulletQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto entities = view.Entities();
        const auto args = view.Read<BulletArgs>();
        const bool hasStatus = view.Has<BulletStatus>();
        // Presence is a matter of the whole block, so one check serves all its bullets. An absent
        // component leaves an empty span, which must not be indexed.
        const std::span<const BulletStatus> statuses =
            hasStatus ? view.Read<BulletStatus>() : std::span<const BulletStatus>{};
        const std::span<const LinearMoveStatus> lines =
            view.Has<LinearMoveStatus>() ? view.Read<LinearMoveStatus>() : std::span<const LinearMoveStatus>{};
        const std::span<const BezierMoveStatus> arcs =
            view.Has<BezierMoveStatus>() ? view.Read<BezierMoveStatus>() : std::span<const BezierMoveStatus>{};
        // A sprite that ends its bullet runs a timeline that destroys it.
        const bool timed = view.Has<DestroyByTimeline>() && view.Has<LifeTimeline>();
        const std::span<const DestroyByTimeline> destroys =
            timed ? view.Read<DestroyByTimeline>() : std::span<const DestroyByTimeline>{};
        const std::span<const LifeTimeline> lives = timed ? view.Read<LifeTimeline>() : std::span<const LifeTimeline>{};
        std::span<BulletStatus> marks;  // taken when the first bullet of the block hits
        for (uint32_t i = 0; i < view.Count(); ++i) {
            // Applied in an earlier step and kept only until its sprite ends.
            if (hasStatus && statuses[i].hit) {
                continue;
            }
            // Styles that do not move count as arrived. A linear or missile bullet whose block
            // lacks its movement component never arrives, so it is not applied here.
            bool arrived = true;
            if (args[i].style == BulletFlyStyle::Linear) {
                arrived = !lines.empty() && lines[i].arrive;
            } else if (args[i].style == BulletFlyStyle::Missile) {
                arrived = !arcs.empty() && arcs[i].arrive;
            }
            // `timed` comes first in the last argument because the two timeline spans are empty
            // without it. `Execute` must stand before the `hasStatus` test: a bullet with no
            // status is applied all the same, there is just nowhere to mark it.
            if (!job.Execute(entities[i], args[i], arrived, timed && destroys[i].enable && lives[i].enable) ||
                !hasStatus) {
                continue;
            }
            if (marks.empty()) {
                marks = view.Write<BulletStatus>();
            }
            marks[i].hit = true;
        }
    });

    for (const Entity e : __destroyCollect) {
        if (em.Exists(e)) {
            em.DestroyEntity(e);
        }
    }
    NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance();
    // Fetched only when an effect is waiting. The shared pointer also keeps the table alive while
    // the loop below uses rows that point into it.
    const std::shared_ptr<JCBullet> table = __hitEffectCollect.empty() ? nullptr : ConfigHelper::CfgBullet();
    // `insert(...).second` is true only the first time, so a table that stays away is logged once
    // and not in each step.
    if (!table && !__hitEffectCollect.empty() && refused_.insert("no table").second) {
        eng::Logger::Write(eng::LogType::Error,
                           "BulletLogicSystem: config table \"bullet\" is not available; no hit effect is shown");
    }
    for (const BulletHitEffectCreateInfo& hit : __hitEffectCollect) {
        const JCBulletData* row = table ? table->bullet.Find(hit.id) : nullptr;
        // A missing row or a resource id of 0 or less shows nothing; the damage and buffs of that
        // hit are already queued and stand.
        const int32_t effect = row ? row->hitResId : 0;
        if (effect > 0 && effects) {
            effects->CreateEffectList.push_back(NormalEffectCreateInfo::BattleOneShot(
                effect, hit.position, hit.isAir ? CSortingLayer::Top : CSortingLayer::Layer1));
        }
    }
    // Without this the next step would show the same effects again. `clear` keeps the capacity, so
    // the room reserved in `OnCreate` is reused.
    __destroyCollect.clear();
    __hitEffectCollect.clear();
}

// First settles by style whether the bullet may hit and whether it must go, then queues its
// results. False means nothing was queued, so the caller leaves the bullet unmarked and asks again
// in the next step.
bool BulletLogicSystem::BulletUpdateJob::Execute(Entity bullet, const BulletArgs& args, bool arrived,
                                                 bool endsItself) const {
    bool remove = false;
    switch (args.style) {
        case BulletFlyStyle::Linear:
        case BulletFlyStyle::Missile:
            if (!arrived) {
                return false;
            }
            remove = true;
            break;
        case BulletFlyStyle::Nearly:
            // It has nothing that marks it used: removed, so it is applied once.
            remove = true;
            break;
        case BulletFlyStyle::Laser:
            // Kept until its sprite's life ends; one whose sprite could not be made would never end.
            remove = !endsItself;
            break;
        default:
            return false;  // a style that never hits
    }

    // An empty bullet without a splash range makes no damage piece, only the object, effect and
    // buffs below. An empty bullet with a range of, say, 4 takes the other branch and splashes.
    if (args.isEmptyBullet && args.aoeRangeSq == 0) {
        if (args.skillObjId > 0 && applySkillObjList) {
            SkillObjCreateInfo info;
            // The object appears where the bullet ended, not where the target stands now.
            info.position = args.end;
            info.skillObj = args.skillObjId;
            info.isAttacker = args.isAttacker;
            info.sourceAtkAddition = args.additionSource;
            info.sourceAtk = args.atkSource;
            info.arenaPathNum = args.sourceAreanPathNum;
            info.hero = args.source;
            applySkillObjList->push_back(info);
        }
        hitEffectList->push_back({args.targetIsAir, args.id, args.end});
        if (args.fromSkillId > 0) {
            if (!(args.applyBuffs == kNoBuffs)) {
                ApplyBuff(args.applyBuffs, args.fromSkillId, args.source, args.target);
            }
            if (!(args.applySelfBuffs == kNoBuffs)) {
                ApplyBuff(args.applySelfBuffs, args.fromSkillId, args.source, args.source);
            }
        }
        // Marked used as well (by the caller), so a bullet that stays (a laser) is not applied
        // again in the next step.
    } else {
        DamagePiece::From from = args.from;
        // An origin set by the launcher is kept. Otherwise the skill id decides: 0 gives `Atk`, 7
        // gives `Skill`.
        if (from == DamagePiece::From::None) {
            from = args.fromSkillId < 1 ? DamagePiece::From::Atk : DamagePiece::From::Skill;
        }
        const bool targetBuffs = args.fromSkillId >= 1 && !(args.applyBuffs == kNoBuffs);
        if (args.aoeRangeSq != 0) {
            Splash(args, from, targetBuffs);
        } else {
            if (damagePieceList) {
                // The piece's `hitEffect` is left at its default, since the effect of a single hit
                // is queued separately below.
                DamagePiece piece{};
                piece.damage = args.damage;
                piece.attacker = args.source;
                piece.target = args.target;
                piece.from = from;
                piece.type = args.damageBasis;
                piece.additionSource = args.additionSource;
                piece.atkSource = args.atkSource;
                piece.attackerUniqueId = args.sourceUniqueId;
                damagePieceList->push_back(piece);
            }
            if (targetBuffs) {
                ApplyBuff(args.applyBuffs, args.fromSkillId, args.source, args.target);
            }
            hitEffectList->push_back({args.targetIsAir, args.id, args.end});
        }
        // Outside `Splash` on purpose of count: a shot that hits five units still gives its source
        // these buffs once.
        if (!(args.applySelfBuffs == kNoBuffs)) {
            ApplyBuff(args.applySelfBuffs, args.fromSkillId, args.source, args.source);
        }
    }
    // One sound per bullet, however many units it hit.
    PlaySound(args.id, args.target, args.aoeRangeSq > 0);
    if (remove) {
        // Only noted here, as the caller is still walking the block that holds this bullet.
        destroyList->push_back(bullet);
    }
    return true;
}

void BulletLogicSystem::BulletUpdateJob::Splash(const BulletArgs& args, DamagePiece::From from,
                                                bool targetBuffs) const {
    std::vector<Entity>& hits = *found;
    // The scratch is shared by all bullets. It is emptied even without a tree, or the loop below
    // would hit the units of the previous splash.
    hits.clear();
    // An end point of (2, 3) gives the centre (3 + 1, 3 - 1) = (4, 2).
    if (tree) {
        // The tree is kept in the iso plane.
        const eng::Vector2 center{args.end.y + args.end.x * 0.5f, args.end.y - args.end.x * 0.5f};
        const KDFilter_Empty filter;
        // The aimed unit decides for the whole splash: a shot at a flying unit searches air units
        // only, one at a ground unit land units only.
        if (args.targetIsAir) {
            tree->FindRadiusTargetsOnlyAir(filter, args.isAttacker, center, args.aoeRangeSq, hits);
        } else {
            tree->FindRadiusTargetsOnlyLand(filter, args.isAttacker, center, args.aoeRangeSq, hits);
        }
    }
    // A splash with neither damage still hands out its buffs, but makes no pieces and so needs its
    // own effect at the end.
    const bool damages = args.damage > 0 || args.aoeDamage > 0;
    // With five units found, a count of 3 keeps the first three in the order the search returned
    // them; a count of 0 or less keeps all five.
    const size_t n = args.aoeCount >= 1 ? std::min(hits.size(), static_cast<size_t>(args.aoeCount)) : hits.size();
    for (size_t i = 0; i < n; ++i) {
        const Entity unit = hits[i];
        if (damages && damagePieceList) {
            DamagePiece piece{};
            // With `damage` 50 and `aoeDamage` 20 the aimed unit gets 50 and each other unit 20.
            // If the aimed unit is not among the hits, nobody gets the 50.
            piece.damage = unit == args.target ? args.damage : args.aoeDamage;
            piece.attacker = args.source;
            piece.target = unit;
            piece.from = from;
            piece.type = args.damageBasis;
            piece.additionSource = args.additionSource;
            piece.atkSource = args.atkSource;
            // A laser's pieces carry id 0 because its effect is queued once below; otherwise it
            // would show again on each unit.
            piece.hitEffect.id = args.style == BulletFlyStyle::Laser ? 0 : args.id;
            piece.hitEffect.isBulletId = true;
            piece.attackerUniqueId = args.sourceUniqueId;
            damagePieceList->push_back(piece);
        }
        if (targetBuffs) {
            ApplyBuff(args.applyBuffs, args.fromSkillId, args.source, unit);
        }
    }
    // Otherwise each piece carries its own hit effect, shown by the damage stage.
    if (hits.empty() || args.style == BulletFlyStyle::Laser || !damages) {
        // A single effect at the end point, for a splash that found nobody, does no damage or came
        // from a laser.
        hitEffectList->push_back({args.targetIsAir, args.id, args.end});
    }
}

void BulletLogicSystem::BulletUpdateJob::ApplyBuff(Int3 buffs, int32_t skillId, Entity source, Entity target) const {
    if (!applyBuffList) {
        return;
    }
    SkillBuffCreateInfo::AppendEach(*applyBuffList, buffs, SkillBuffCreateInfo::From::SkillBullet, skillId, source,
                                    target);
}

void BulletLogicSystem::BulletUpdateJob::PlaySound(int32_t bulletId, Entity target, bool isSplash) const {
    if (!soundList) {
        return;
    }
    // Shots of a step mostly share their targets.
    if (!(target == lastTarget_) || !lastTargetRead_) {
        const ConfigID* id = em->TryGetComponent<ConfigID>(target);
        // The read flag is kept apart from the entity because `lastTarget_` starts as a default
        // entity, which a bullet without a target could equal before anything was looked up.
        lastTarget_ = target;
        lastTargetRead_ = true;
        lastTargetIsBuilding_ = id && id->type == ItemType::Building;
    }
    SoundCommonEvt evt;
    evt.itemId = bulletId;
    evt.type = SoundUnitType::Bullet;
    // The building sound outranks the splash one: a splash aimed at a building plays `BulletHit3`,
    // not `BulletHit1`. A target without a `ConfigID` counts as no building.
    if (lastTargetIsBuilding_) {
        evt.evt = EVoiceType::BulletHit3;
    } else {
        evt.evt = isSplash ? EVoiceType::BulletHit1 : EVoiceType::BulletHit2;
    }
    soundList->push_back(evt);
}

}  // namespace wendle
