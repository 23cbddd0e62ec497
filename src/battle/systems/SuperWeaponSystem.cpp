// The super-weapon shots: the search by radius and goal groups, the damage pieces, the buffs,
// the skill object and the effect.
#include "battle/systems/SuperWeaponSystem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/CollisionCollectSystem.h"
#include "battle/systems/SkillObjectCreateSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableReads.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "engine/ecs/World.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// A per-level list read at `i`: past the end the last entry, a missing or empty list 0.
template <class T>
T LevelValue(const std::shared_ptr<std::vector<T>>& list, int32_t i) {
    // The value-initialised result for a missing list is 0, which the callers treat as no radius,
    // no damage or no skill object.
    return list ? tables::Clamped(*list, i) : T{};
}

}  // namespace

SuperWeaponSystem::~SuperWeaponSystem() = default;

SuperWeaponSystem* SuperWeaponSystem::Instance() { return WorldSystem<SuperWeaponSystem>(); }

void SuperWeaponSystem::OnCreate() {
    BattleSystem::OnCreate();
    CreateList().reserve(8);
    candidates_.reserve(64);
}

void SuperWeaponSystem::OnDestroy() { candidates_ = {}; }

void SuperWeaponSystem::OnExitBattle() {
    CreateList().clear();
    // Forgetting the reported ids lets a missing row be logged again in the next battle.
    missingRows_.clear();
}

void SuperWeaponSystem::Step() {
    std::vector<SuperWeaponCreateInfo>& shots = CreateList();
    if (shots.empty()) {
        return;
    }
    const std::shared_ptr<JCSuperWeapon> table = ConfigHelper::CfgSuperWeapon();
    for (const SuperWeaponCreateInfo& shot : shots) {
        const JCSuperWeaponData* row = table ? table->super_weapon.Find(shot.id) : nullptr;
        if (!row) {
            // Each unknown weapon id is logged once, however many shots use it.
            if (std::find(missingRows_.begin(), missingRows_.end(), shot.id) == missingRows_.end()) {
                missingRows_.push_back(shot.id);
                DebugLogger::LogError("super weapon " + std::to_string(shot.id) + " has no row; its shots are dropped");
            }
            continue;
        }
        // Fire must not add to this shot list, because growing it would invalidate the loop. It
        // queues its results in the lists of other systems.
        Fire(*row, shot);
    }
    shots.clear();
}

void SuperWeaponSystem::Fire(const JCSuperWeaponData& row, const SuperWeaponCreateInfo& shot) {
    // Levels count from 1 and the per-level lists from 0, so level 3 reads index 2.
    const int32_t i = shot.level - 1;
    const eng::Vector2 iso = CollisionIsoOf(shot.position);
    // The side the weapon acts for: its enemies are hit (goal 1), else its own units.
    const bool side = shot.isAttacker != (row.goalTarget != 1);
    const int32_t goalGroup = row.GoalGroup();
    // The table holds hundredths: 250 becomes a radius of 2.5.
    const float radius = static_cast<float>(LevelValue(row.DamageRange, i)) * 0.01f;
    UnitKDTreeSystem* index = UnitKDTreeSystem::Instance();
    // Without a radius or a search index there are no targets, so damage and buffs are skipped,
    // but the skill object and the effect further down still appear.
    if (radius > 0 && index) {
        KDFilter_SuperWeapon filter;
        filter.toLandAir = row.IncludeAir() ? 3 : 1;
        filter.group = goalGroup;
        // The buffer is shared by all shots, so the targets of the previous one have to go first.
        candidates_.clear();
        // The search takes the squared radius, 6.25 for 2.5, and the converted centre, not the
        // world position.
        index->GetKDTreeProxy().FindRadiusTargets(filter, side, iso, radius * radius, candidates_, true);

        const float damage = LevelValue(row.DamageValue, i);
        BattleHpUpdateSystem* hp = GetWorld().GetExistingSystem<BattleHpUpdateSystem>();
        // Damage and buffs are decided separately over the same targets, so a weapon with zero
        // damage can still apply its buffs.
        if (damage > 0 && hp) {
            for (const eng::ecs::Entity target : candidates_) {
                DamagePiece piece;
                piece.damage = damage;
                // A damageType of 1 leaves the damage without a basis; any other value relates it
                // to the target's maximum hit points.
                piece.type = row.damageType != 1 ? DamagePiece::Basis::TargetMaxHp : DamagePiece::Basis::None;
                piece.from = DamagePiece::From::SuperWeapon;
                // No unit stands behind the shot, so the piece names its source through From
                // alone.
                piece.attacker = eng::ecs::Entity::Null();
                piece.target = target;
                hp->DamageList().push_back(piece);
            }
        }
        const std::vector<int32_t> buffIds = tables::AtOrZero(row.applyBuffs, i);
        BuffCreateSystem2* buffs = BuffCreateSystem2::Instance();
        if (!buffIds.empty() && buffs) {
            // Every target gets every buff: three targets and two ids queue six entries.
            for (const eng::ecs::Entity target : candidates_) {
                for (const int32_t buffId : buffIds) {
                    BuffCreateInfo info;
                    // This uses the row's goal in the same way as the side above: goal 1 hits
                    // enemies, so the buff comes from an enemy; any other goal makes it a friendly
                    // one.
                    info.fromEnemy = row.goalTarget == 1;
                    info.buffId = buffId;
                    info.target = target;
                    buffs->BuffCreateList().push_back(info);
                }
            }
        }
    }
    const int32_t skillObj = LevelValue(row.SkillObj, i);
    if (skillObj >= 1) {
        if (SkillObjectCreateSystem* objects = SkillObjectCreateSystem::Instance()) {
            SkillObjCreateInfo info;
            // The object gets the world position, while the converted one serves the search alone.
            info.position = shot.position;
            info.skillObj = skillObj;
            // The acting side can differ from the shot's own: an attacker's weapon with a
            // goalTarget of 2 gives true != true, which is false.
            info.isAttacker = side;
            info.hero = eng::ecs::Entity::Null();
            // The goal groups travel with the object, so it carries the same restriction as the
            // direct hit.
            info.superWeaponFilter = goalGroup;
            objects->SkillObjCreateList().push_back(info);
        }
    }
    // The effect depends on the row alone and plays even when the search found nobody.
    if (row.effectId >= 1) {
        if (NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance()) {
            NormalEffectCreateInfo info =
                NormalEffectCreateInfo::BattleOneShot(row.effectId, shot.position, CSortingLayer::Top);
            info.life = 0;
            info.frameIndex = 0;
            info.scene = NormalEffectCreateInfo::PlayScene::Battle;
            info.tweenID = 0;
            effects->CreateEffectList.push_back(info);
        }
    }
}

}  // namespace wendle
