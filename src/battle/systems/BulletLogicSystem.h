// Bullets land here: once a bullet may hit it becomes damage pieces, buff and skill-object
// requests, a hit sound and a hit effect, and a used bullet is removed.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "config/battle/BattleInfluence.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class KDTreeProxy;
struct SkillBuffCreateInfo;
struct SkillObjCreateInfo;
struct SoundCommonEvt;

/// Where a hit effect is to be shown.
struct BulletHitEffectCreateInfo {
    bool isAir = false;  ///< the bullet's target flies
    int32_t id = 0;      ///< bullet row
    eng::Vector2 position;
};

/// Applies every bullet that may hit: moving bullets once they arrived, the others at once. A
/// bullet is applied once: moving ones and those without a sprite that ends them (`Nearly`, a
/// laser whose sprite could not be made) are destroyed after it; the others keep
/// `BulletStatus.hit` and end with their sprite.
class BulletLogicSystem final : public BattleSystem {
public:
    /// The per-bullet work, run on the calling thread over the bullets in chunk order.
    struct BulletUpdateJob {
        eng::ecs::EntityManager* em = nullptr;
        KDTreeProxy* tree = nullptr;  ///< the unit index; null: no splash target is found
        std::vector<eng::ecs::Entity>* destroyList = nullptr;
        std::vector<BulletHitEffectCreateInfo>* hitEffectList = nullptr;
        std::vector<DamagePiece>* damagePieceList = nullptr;           ///< null: none kept
        std::vector<SkillBuffCreateInfo>* applyBuffList = nullptr;     ///< null: none kept
        std::vector<SkillObjCreateInfo>* applySkillObjList = nullptr;  ///< null: none kept
        std::vector<SoundCommonEvt>* soundList = nullptr;              ///< null: none kept
        std::vector<eng::ecs::Entity>* found = nullptr;                ///< splash search scratch

        /// Applies `bullet` when it may hit (`arrived`: a moving bullet reached its end); true when
        /// it was applied, so the caller marks it hit. `endsItself`: a sprite life will destroy it.
        bool Execute(eng::ecs::Entity bullet, const BulletArgs& args, bool arrived, bool endsItself) const;
        /// One request per non-zero entry of `buffs`, in the order x, y, z, up to the first 0.
        void ApplyBuff(Int3 buffs, int32_t skillId, eng::ecs::Entity source, eng::ecs::Entity target) const;
        void PlaySound(int32_t bulletId, eng::ecs::Entity target, bool isSplash) const;

    private:
        mutable eng::ecs::Entity lastTarget_;  ///< the last sound's target and what it is
        mutable bool lastTargetRead_ = false;
        mutable bool lastTargetIsBuilding_ = false;
        void Splash(const BulletArgs& args, DamagePiece::From from, bool targetBuffs) const;
    };

    BulletLogicSystem() : BattleSystem(false) {}

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __bulletQuery = nullptr;
    std::vector<eng::ecs::Entity> __destroyCollect;
    std::vector<BulletHitEffectCreateInfo> __hitEffectCollect;
    std::vector<eng::ecs::Entity> found_;  ///< the splash search's results, kept for their room
    std::set<std::string> refused_;        ///< faults already logged
};

}  // namespace wendle
