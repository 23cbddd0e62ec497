// Bouncing bullets fly from target to target: each hop flies with the linear mover, hits on
// arrival with a main hit, a splash and buffs, and then picks the next target near the last one.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/world/BattleTypes.h"
#include "config/battle/BattleInfluence.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class EntityManager;
class Query;
class World;
}  // namespace eng::ecs

namespace wendle {

class KDTreeProxy;
struct SkillBuffCreateInfo;
struct SoundCommonEvt;

/// What the per-chain work of both bounce kinds reaches: the unit index and the world's lists. A
/// null list keeps nothing of its kind.
struct BouncesJobBase {
    eng::ecs::EntityManager* em = nullptr;
    KDTreeProxy* proxy = nullptr;  ///< the unit index; null: no splash or next target is found
    EBattleGroupType mode = EBattleGroupType::None;
    std::vector<DamagePiece>* damagePieceList = nullptr;
    std::vector<SkillBuffCreateInfo>* applyBuffList = nullptr;
    std::vector<SoundCommonEvt>* soundList = nullptr;
    std::vector<eng::ecs::Entity>* destroyList = nullptr;
    std::vector<eng::ecs::Entity>* found = nullptr;  ///< search scratch

    /// Points at `world`'s damage, buff and sound lists and its unit index, those that exist.
    void Reach(eng::ecs::World& world, EBattleGroupType battleMode, std::vector<eng::ecs::Entity>& destroy,
               std::vector<eng::ecs::Entity>& scratch);
    /// The chains of `query`, collected before any runs: a chain's step writes its own components.
    static void CollectChains(eng::ecs::Query& query, std::vector<eng::ecs::Entity>& chains);
    /// Destroys the chains of `list` that still exist, and empties it.
    static void DestroyChains(eng::ecs::EntityManager& em, std::vector<eng::ecs::Entity>& list);

    /// One buff request per entry of `applyBuff` in the order x, y, z, up to the first 0.
    static void ApplyBuff(std::vector<SkillBuffCreateInfo>* list, Int3 applyBuff, int32_t skillId,
                          eng::ecs::Entity source, eng::ecs::Entity target);
    /// The hit sound of bullet `bulletId` on `target`.
    static void PlaySound(const eng::ecs::EntityManager& em, std::vector<SoundCommonEvt>* list, int32_t bulletId,
                          eng::ecs::Entity target, bool isSplash);
    /// A hit of the chain on `target` for `damage`, showing bullet `hitBullet`.
    [[nodiscard]] static DamagePiece Piece(const SkillBouncesBulletArgs& args, const BouncesHost& host,
                                           eng::ecs::Entity target, float damage, int32_t hitBullet);
    /// The splash victims around the iso point `centre`, at most `aoeCount`, never `target`;
    /// empty when the chain has no splash.
    static void FindSplash(const eng::ecs::EntityManager& em, KDTreeProxy* proxy, EBattleGroupType mode,
                           const SkillBouncesBulletArgs& args, bool isAttacker, eng::ecs::Entity target,
                           eng::Vector2 centre, std::vector<eng::ecs::Entity>& found);
    /// The pick among several candidates: a draw from the skill's own stream.
    [[nodiscard]] static eng::ecs::Entity Pick(const std::vector<eng::ecs::Entity>& candidates, uint16_t skillUniqueId);
};

class BouncesBulletLogicSystem final : public BattleSystem, public IEnterBattleHandler {
public:
    /// The per-chain work, run on the calling thread over the bouncing bullets in chunk order.
    struct BouncesLogicJob : BouncesJobBase {
        /// Moves one chain on by its step.
        void Execute(eng::ecs::Entity bounce) const;
        /// The main hit on `target` (none when it is null or has no position), the splash around
        /// the world point `point` and the hit sound.
        void DoSkillDamage(const SkillBouncesBulletArgs& args, const BouncesHost& host, eng::ecs::Entity target,
                           eng::Vector2 point) const;
        /// The next target in `rangeSq` of the iso point `centre`, never `exclude`; null when none.
        [[nodiscard]] eng::ecs::Entity FindNextGoal(const SkillBouncesBulletArgs& args, bool isAttacker, float rangeSq,
                                                    eng::Vector2 centre, eng::ecs::Entity exclude) const;
    };

    BouncesBulletLogicSystem() : BattleSystem(false) {}
    void OnEnterBattle(int mode) override;

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* bulletBouncesQuery = nullptr;
    std::vector<eng::ecs::Entity> destroyList;
    EBattleGroupType battleMode = EBattleGroupType::None;
    std::vector<eng::ecs::Entity> bounces_;  ///< the step's chains, kept for their room
    std::vector<eng::ecs::Entity> found_;    ///< search results, kept for their room
};

/// The iso point of the world point `p`.
[[nodiscard]] constexpr eng::Vector2 BouncesIso(eng::Vector2 p) { return {p.y + p.x * 0.5f, p.y - p.x * 0.5f}; }

}  // namespace wendle
