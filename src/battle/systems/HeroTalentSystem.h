// Hero talents fired by hits, injuries and deaths: the damage and death stages record them during
// a step, and the talent stage of the next step turns them into buffs, heals, energy changes,
// damage and bullets.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "config/battle/BattleInfluence.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class EntityManager;
}

namespace wendle {

class KDTreeProxy;
struct BuffCreateInfo;
struct DefBulletCreateInfo;
struct NormalEffectCreateInfo;
struct TalentBuffCreateInfo;

/// One talent that fired.
struct TalentTriggerInfo {
    uint16_t sourceUniqueId = 0;  ///< the hero's unique id
    eng::ecs::Entity target;      ///< the unit the talent acts on
    eng::ecs::Entity source;
    eng::Vector2 centerIso;   ///< the hero's position, isometric
    bool isAttacker = false;  ///< the hero's side
    ItemToLandAir toLandAir{};
    bool targetIsAir = false;
    TalentBuffType type{};
    TalentFrom from{};
    Float3 talentBuffArgs;  ///< the talent's values
    int32_t eftId = 0;      ///< effect shown when it acts
    int32_t atk = 0;        ///< the hero's attack
    ATKAddition atkAddition;
};

/// Owns the fired talents and acts on them once per step, in the order they were recorded.
class HeroTalentSystem final : public BattleSystem {
public:
    /// Where the talents' results go; a null list drops its kind.
    struct TalentJob {
        eng::ecs::EntityManager* em = nullptr;
        std::vector<TalentBuffCreateInfo>* talentBuffs = nullptr;
        std::vector<BuffCreateInfo>* buffs = nullptr;
        std::vector<CurePiece>* cures = nullptr;
        std::vector<DamagePiece>* damage = nullptr;
        std::vector<NormalEffectCreateInfo>* effects = nullptr;
        std::vector<DefBulletCreateInfo>* bullets = nullptr;
        KDTreeProxy* kdTree = nullptr;  ///< null: a death blast hits nobody
        /// Changes a hero's skill energy (by `value`, added with `isOverlay`).
        void (*setEnergy)(eng::ecs::Entity hero, int32_t value, bool isOverlay) = nullptr;

        void Execute(const TalentTriggerInfo& info);

    private:
        void Buff(eng::ecs::Entity target, BuffType type, float duration, float value, int32_t maxLayer,
                  int32_t overlay, bool fromEnemy, int32_t eftId) const;
        void Reborn(const TalentTriggerInfo& info) const;
        void DeadBlast(const TalentTriggerInfo& info);
        void DeadAttack(const TalentTriggerInfo& info) const;
        std::vector<eng::ecs::Entity> found_;
    };

    HeroTalentSystem() : BattleSystem(false) {}
    ~HeroTalentSystem() override;
    /// The made system; null when none exists.
    [[nodiscard]] static HeroTalentSystem* Instance();

    [[nodiscard]] std::vector<TalentTriggerInfo>& TalentTriggerList() { return talentTriggerList; }

protected:
    void OnCreate() override;
    void Step() override;

private:
    std::vector<TalentTriggerInfo> talentTriggerList;
    TalentJob job_;
};

}  // namespace wendle
