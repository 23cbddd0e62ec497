// Where hit points change: during a step the attack, bullet and skill systems only append damage
// and cure pieces here, and the end group applies them all at once, in a fixed order, through the
// damage formula; then it hands hit effects, floating numbers and building damage on.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/DamageCalculateHelper.h"
#include "config/battle/BattleInfluence.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class EffectAdditionSystem;
struct BuffCreateInfo;
struct EnergyCollectInfo;
struct TalentTriggerInfo;

/// Puts damage pieces in the order of DamagePiece::CompareTo, pieces equal in every key keeping
/// the order they came in: the order std::stable_sort gives. It keeps its own room, so sorting
/// as many pieces as the last time allocates nothing.
class DamagePieceSort {
public:
    void Sort(std::vector<DamagePiece>& pieces);
    /// The places of `pieces` in that order, leaving the pieces where they are: a pass that only
    /// reads them in order moves none. Valid until the next call.
    [[nodiscard]] std::span<const uint32_t> Order(const std::vector<DamagePiece>& pieces);

private:
    /// A piece's keys as unsigned words of the same order, and its place in the list.
    struct Key {
        uint64_t words[4] = {};  // unique ids, cause and basis, attack value and damage, target
        uint32_t at = 0;         // the piece's place before the sort, the last tie-break
    };
    /// Negative, 0 or positive as `a`'s keys come before, with or after `b`'s, places aside.
    [[nodiscard]] static int CompareWords(const Key& a, const Key& b);

    std::vector<Key> keys_;
    std::vector<uint32_t> order_;      // what Order hands out
    std::vector<DamagePiece> sorted_;  // the list in its new order, swapped in
};

/// A hit effect to show where a unit was damaged.
struct HitEffectCreateInfo {
    bool idIsBulletId = false;  ///< `id` names a bullet whose hit effect is meant
    bool isAir = false;         ///< the damaged unit flies
    int32_t id = 0;
    eng::Vector2 position;  ///< the unit's centre
};

/// A floating number for damage that did not come from a normal attack.
struct DamageTipCreateInfo {
    DamagePiece::From from = DamagePiece::From::None;
    int32_t number = 0;  ///< hit points taken
    eng::Vector2 position;
    int64_t instanceId = 0;
};

/// A floating number for hit points restored.
struct CureTipCreateInfo {
    CurePiece::From from = CurePiece::From::None;
    int32_t number = 0;  ///< hit points restored
    eng::Vector2 position;
    int64_t instanceId = 0;
};

/// An enemy building that took damage this step.
struct EnemyBuildingInjuredInfo {
    int64_t instanceId = 0;
    float damage = 0;
};

/// The damage and cure pieces of the step, applied at the start of the end group; the lists are
/// kept for the battle and emptied at the end of every update.
class BattleHpUpdateSystem final : public BattleSystem, public IExitBattleHandler {
public:
    /// The text a piece's cause is logged with.
    [[nodiscard]] static const char* FromName(DamagePiece::From from);

    /// Applies the damage pieces in order. It holds the state of the piece in hand (`final`,
    /// `atk`) for its step methods; every list it appends to is borrowed from its owner.
    struct DamageJob {
        eng::ecs::EntityManager* em = nullptr;
        DamageCalculateHelper helper;
        float dmgDecMax = 0;
        std::vector<CurePiece>* cureList = nullptr;
        std::vector<HitEffectCreateInfo>* damageEftCreateList = nullptr;
        std::vector<DamageTipCreateInfo>* damageTipCreateList = nullptr;
        std::vector<EnemyBuildingInjuredInfo>* buildingInjuredCollectList = nullptr;
        std::vector<BuffCreateInfo>* buffCreateList = nullptr;        ///< null: ripostes are dropped
        std::vector<TalentTriggerInfo>* talentTriggerList = nullptr;  ///< null: talent triggers are dropped
        std::multimap<eng::ecs::Entity, EnergyCollectInfo>* energyCollectList = nullptr;  ///< null: none
        /// Pieces refused because attacker and defender records are of one side.
        int sameSideRefused = 0;

        /// Applies `piece`; nothing when its target has no hit points.
        void Execute(const DamagePiece& piece);

        /// Takes `amount` from `unit`, credited to `credited`; the hit points actually taken.
        int32_t Damage(eng::ecs::Entity unit, eng::ecs::Entity credited, int32_t amount, int32_t effectId,
                       bool effectIsBulletId, bool setZero, DamagePiece::From from);
        void TryTriggerTalentForAttakcer(const TalentBuffer& entry);       // (sic)
        void TryTriggerTalentForAttakcerSkill(const TalentBuffer& entry);  // (sic)
        void TryTriggerTalentForDefender(const TalentBuffer& entry, float atkValue, bool direct);
        /// The final-damage modifiers; the defender's two records as the piece found them.
        void TryApplyDmgAddition(const DMGAdditon* defenderDmg, const ATKAddition* defenderAtk);
        void TryTriggerTalentForFinalDamage(const TalentBuffer& entry, eng::ecs::Entity owner, int32_t dealt);
        /// A bounce back to the attacker, raised by the credited unit's bounce talents.
        int32_t TryTriggerTalentForBounce(eng::ecs::Entity credited, int32_t amount) const;

    private:
        // The piece in hand and its parties.
        const DamagePiece* piece_ = nullptr;
        eng::ecs::Entity attacker_;
        eng::ecs::Entity defender_;
        float final_ = 0;
        float atk_ = 0;

        void Bounce(int32_t amount);
        [[nodiscard]] int AttackerStream() const;
        [[nodiscard]] int DefenderStream() const;
        [[nodiscard]] float ExtraForMaxHp(const TalentBuffer& entry) const;
        void Talent(eng::ecs::Entity target, const TalentBuffer& entry, uint16_t sourceUniqueId);
        void SecondFormTalent(const TalentBuffer& entry);
    };

    BattleHpUpdateSystem() : BattleSystem(true) {}

    [[nodiscard]] std::vector<DamagePiece>& DamageList() { return __damageList; }
    [[nodiscard]] std::vector<CurePiece>& CureList() { return __cureList; }

    void OnExitBattle() override;

protected:
    void OnCreate() override;
    void Step() override;

private:
    std::vector<DamagePiece> __damageList;
    std::vector<CurePiece> __cureList;
    std::vector<HitEffectCreateInfo> __damageEftCreateList;
    std::vector<DamageTipCreateInfo> __damageTipCreateList;
    std::vector<CureTipCreateInfo> __cureTipCreateList;
    std::vector<EnemyBuildingInjuredInfo> __buildingInjuredCollectList;
    eng::ecs::Query* __allFlagQuery = nullptr;
    float __dmgDecMax = 0;
    DamageBonusMemo bonusMemo_;  // kept across steps while the bonus tables stay as they were
    const EffectAdditionSystem* bonusMemoTables_ = nullptr;  // whose tables bonusMemo_ was summed from
    uint64_t bonusMemoVersion_ = 0;                          // their AdditionsVersion() then
    bool sameSideLogged_ = false;                            // the same-side fault is logged once per battle
    DamagePieceSort sort_;                                   // orders the pieces of a step

    /// Fills in the targets' unique ids and returns the places of the pieces in the order they apply.
    [[nodiscard]] std::span<const uint32_t> NativeListSortJob();
    void FlagResetJob();
    void CureJob();
    void ClearAll();
};

}  // namespace wendle
