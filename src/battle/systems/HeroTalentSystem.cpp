// The talents fired in the previous step.
#include "battle/systems/HeroTalentSystem.h"

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/BulletCreateSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/math/FloatMath.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

// Turns the recorded talent triggers into requests for other systems. Step looks up the receiving
// lists, stores pointers to them in the job, runs Execute on each trigger in recorded order and
// clears the triggers. Execute chooses the effect by talent type: timed buffs go through Buff,
// while rebirth, blast and counter-shot have methods of their own. A receiving system that does
// not exist leaves a null pointer, and requests of its kind are dropped.
eng::Vector2 IsoToWorld(eng::Vector2 iso) { return {iso.x - iso.y, (iso.x + iso.y) * 0.5f}; }

}  // namespace

HeroTalentSystem::~HeroTalentSystem() = default;

HeroTalentSystem* HeroTalentSystem::Instance() { return WorldSystem<HeroTalentSystem>(); }

// Queues one talent buff without checking the target, so callers test that first where it matters.
// Duration comes before value, and both are floats, so swapped arguments would compile unnoticed.
void HeroTalentSystem::TalentJob::Buff(Entity target, BuffType type, float duration, float value, int32_t maxLayer,
                                       int32_t overlay, bool fromEnemy, int32_t eftId) const {
    if (!talentBuffs) {
        return;
    }
    TalentBuffCreateInfo info;
    info.sourceUniqueId = 0;
    info.type = type;
    info.duration = duration;
    info.value = value;
    info.maxLayer = maxLayer;
    info.overlayStyle = static_cast<BuffOverlay>(overlay);
    info.fromEnemy = fromEnemy;
    info.eftId = eftId;
    info.target = target;
    talentBuffs->push_back(info);
}

// Queues a heal of `x`, marked as a percentage of the target's maximum HP, and an invincibility
// lasting `y`. DeadReborn2 adds ImmuneAll for the same time. It uses neither Execute's `alive`
// test nor an HP check, as it answers a death.
void HeroTalentSystem::TalentJob::Reborn(const TalentTriggerInfo& info) const {
    const float x = info.talentBuffArgs.x;
    const float y = info.talentBuffArgs.y;
    if (cures) {
        CurePiece cure{};
        cure.target = info.target;
        cure.cure = x;
        cure.isPercent = true;
        cure.type = CurePiece::Basis::TargetMaxHp;
        cure.from = CurePiece::From::SkillBuff;
        cures->push_back(cure);
    }
    Buff(info.target, BuffType::Invincible, y, 0, 0, 0, false, info.eftId);
    // The talent is spent: a second death is final.
    if (em->Exists(info.target) && em->HasComponent<TalentBuffer>(info.target)) {
        eng::ecs::ListRef<TalentBuffer> talents = em->GetList<TalentBuffer>(info.target);
        for (size_t i = talents.size(); i-- > 0;) {
            const TalentBuffer& t = talents[i];
            // All three fields must match, so talents with another trigger, type or origin stay.
            // One entry is removed per rebirth, the last that matches.
            if (t.trigger == TalentTrigger::AtDeath && t.type == info.type && t.from == info.from) {
                talents.RemoveAt(i);
                // Leaving at once also matters because `t` refers into the list that was just
                // changed.
                break;
            }
        }
    }
    if (info.type == TalentBuffType::DeadReborn2) {
        Buff(info.target, BuffType::ImmuneAll, y, 0, 0, 0, false, info.eftId);
    }
}

// Shows the effect, then queues damage for the units around the hero's position. The effect comes
// first and depends on neither the tree nor the damage list, so it also appears when nobody is
// hit.
void HeroTalentSystem::TalentJob::DeadBlast(const TalentTriggerInfo& info) {
    if (info.eftId > 0 && effects) {
        effects->push_back(
            NormalEffectCreateInfo::BattleOneShot(info.eftId, IsoToWorld(info.centerIso), CSortingLayer::Layer1));
    }
    if (!kdTree) {
        return;
    }
    // The talent gives the radius in hundredths: 150 becomes 1.5, and the search receives the
    // square, 2.25.
    const float radius = info.talentBuffArgs.x * 0.01f;
    const KDFilter_Common filter(false, false, static_cast<int>(info.toLandAir));
    // The buffer is kept between blasts to reuse its memory, so it is emptied before each search.
    found_.clear();
    if (info.targetIsAir) {
        kdTree->FindRadiusTargetsOnlyAir(filter, info.isAttacker, info.centerIso, radius * radius, found_);
    } else {
        kdTree->FindRadiusTargetsOnlyLand(filter, info.isAttacker, info.centerIso, radius * radius, found_);
    }
    if (!damage) {
        return;
    }
    for (const Entity unit : found_) {
        DamagePiece piece{};
        // The amount is multiplied out here and sent with basis None: a factor of 2 and an attack
        // of 150 give 300.
        piece.damage = info.talentBuffArgs.y * static_cast<float>(info.atk);
        piece.target = unit;
        piece.type = DamagePiece::Basis::None;
        piece.from = DamagePiece::From::Skill;
        damage->push_back(piece);
    }
}

// Fires one bullet from the hero's recorded position at the killer, which is the trigger's target
// for this talent. Nothing is fired when the killer no longer exists, is already dying or has no
// unique id. The hero's side and attack come from the trigger, so the hero entity itself is not
// needed.
void HeroTalentSystem::TalentJob::DeadAttack(const TalentTriggerInfo& info) const {
    const Entity killer = info.target;
    if (!bullets || !em->Exists(killer) || em->HasComponent<DeathState>(killer)) {
        return;
    }
    const UniqueID* unique = em->TryGetComponent<UniqueID>(killer);
    if (!unique) {
        return;
    }
    DefBulletCreateInfo bullet;
    bullet.sourceUniqueId = info.sourceUniqueId;
    bullet.targetUniqueId = unique->id;
    // For this talent eftId selects the bullet rather than an effect.
    bullet.id = info.eftId;
    // Isometric (3, 1) becomes world (2, 2): 3 - 1, and half of 3 + 1.
    bullet.from = IsoToWorld(info.centerIso);
    bullet.bulletFrom = DamagePiece::From::Skill;
    bullet.target = killer;
    bullet.isAttacker = info.isAttacker;
    bullet.atk = info.atk;
    bullet.damage = info.talentBuffArgs.x;
    bullet.atkAddition = info.atkAddition;
    bullets->push_back(bullet);
}

void HeroTalentSystem::TalentJob::Execute(const TalentTriggerInfo& info) {
    const float x = info.talentBuffArgs.x;
    const float y = info.talentBuffArgs.y;
    const float z = info.talentBuffArgs.z;
    // Guards the talents that act on a living target, which may have gone since the trigger was
    // recorded. The death talents below do not use it and make their own checks.
    const bool alive = em->Exists(info.target) && em->HasComponent<HP>(info.target);
    constexpr int32_t kResetCD = static_cast<int32_t>(BuffOverlay::ResetCD);
    constexpr int32_t kOverlayLayer = static_cast<int32_t>(BuffOverlay::OverlayLayer);
    switch (info.type) {
        case TalentBuffType::AtkStun:
            if (alive) {
                Buff(info.target, BuffType::Dizziness, y, 0, 0, kResetCD, true, info.eftId);
            }
            break;
        case TalentBuffType::AtkDecMoveSpeed:
            if (alive) {
                // The arguments are laid out differently here: `z` is the duration and `y` the
                // value, while the other timed buffs take their duration from `y`.
                Buff(info.target, BuffType::MoveSpeedDec, z, y, 0, kResetCD, true, info.eftId);
            }
            break;
        case TalentBuffType::AtkDeductEnergy:
            if (alive && setEnergy) {
                // The talent stores the loss as a positive number, so 15 is sent as -15; `true`
                // makes the call add it to the energy instead of setting it.
                setEnergy(info.target, -eng::TruncToInt(x), true);
            }
            break;
        case TalentBuffType::AtkIncAtkSpeed:
            if (alive) {
                // `z` limits the number of layers and is truncated, so 3.9 allows 3.
                Buff(info.target, BuffType::AtkSpeedInc, y, x, eng::TruncToInt(z), kOverlayLayer, false, info.eftId);
            }
            break;
        case TalentBuffType::DmgDecInc:
            if (alive) {
                Buff(info.target, BuffType::DmgDec, y, x, eng::TruncToInt(z), kOverlayLayer, false, info.eftId);
            }
            break;
        case TalentBuffType::AtkApplyBuffToTarget:
        case TalentBuffType::AtkGlobalApplyBuffToTarget:
            if (alive && buffs) {
                // The three values are buff ids here, and 0 or less marks an unused slot: (101, 0,
                // 205) queues two requests. Floats hold whole numbers exactly only up to 16777216,
                // which limits the ids that can be passed this way.
                for (const float id : {x, y, z}) {
                    if (!(id > 0)) {
                        continue;
                    }
                    BuffCreateInfo request;
                    request.fromEnemy = true;
                    request.buffId = eng::TruncToInt(id);
                    request.fromKey = 0;
                    request.from = BuffElement_From::Talent;
                    request.target = info.target;
                    request.source = info.source;
                    buffs->push_back(request);
                }
            }
            break;
        case TalentBuffType::DeadReborn:
        case TalentBuffType::DeadReborn2:
            Reborn(info);
            break;
        case TalentBuffType::DeadBlast:
            DeadBlast(info);
            break;
        case TalentBuffType::DeadAttack:
            DeadAttack(info);
            break;
        default:
            break;
    }
}

void HeroTalentSystem::OnCreate() {
    BattleSystem::OnCreate();
    talentTriggerList.reserve(64);
}

void HeroTalentSystem::Step() {
    if (talentTriggerList.empty()) {
        return;
    }
    eng::ecs::World& world = GetWorld();
    // The pointers are fetched again in each step that has triggers, so the job does not act on
    // lists of a system that went away in between.
    job_.em = &Entities();
    BuffCreateSystem* first = world.GetExistingSystem<BuffCreateSystem>();
    job_.talentBuffs = first ? &first->TalentBuffCreateList() : nullptr;
    BuffCreateSystem2* second = world.GetExistingSystem<BuffCreateSystem2>();
    job_.buffs = second ? &second->BuffCreateList() : nullptr;
    BattleHpUpdateSystem* hp = world.GetExistingSystem<BattleHpUpdateSystem>();
    job_.cures = hp ? &hp->CureList() : nullptr;
    job_.damage = hp ? &hp->DamageList() : nullptr;
    NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance();
    job_.effects = effects ? &effects->CreateEffectList : nullptr;
    BulletCreateSystem* bullets = world.GetExistingSystem<BulletCreateSystem>();
    job_.bullets = bullets ? &bullets->DefCreateList() : nullptr;
    UnitKDTreeSystem* tree = world.GetExistingSystem<UnitKDTreeSystem>();
    job_.kdTree = tree ? &tree->GetKDTreeProxy() : nullptr;
    job_.setEnergy = &UnitCommandProcessor::SetEnergy;
    // Nothing called from Execute may add to talentTriggerList: growing the vector would
    // invalidate this loop, and the clear below would discard the new trigger.
    for (const TalentTriggerInfo& info : talentTriggerList) {
        job_.Execute(info);
    }
    talentTriggerList.clear();
}

}  // namespace wendle
