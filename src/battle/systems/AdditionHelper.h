// The bonuses that reach one battle unit: each operation sums the bonuses of one or a few kinds
// that fit the unit and writes the sum into one of its components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "config/battle/BattleArgs.gen.h"
#include "config/battle/BattleInfluence.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// Hashes the side-wide bonus key.
struct AdditionGroupKeyHash {
    [[nodiscard]] size_t operator()(const AdditionGroupKey& key) const {
        return (static_cast<size_t>(static_cast<uint16_t>(key.type)) << 1) ^ static_cast<size_t>(key.isAttacker);
    }
};

/// Hashes the per-unit bonus key.
struct AdditionSingleKeyHash {
    [[nodiscard]] size_t operator()(const AdditionSingleKey& key) const {
        return std::hash<int64_t>{}(key.instanceId) * 31u + (static_cast<size_t>(key.type) << 1) +
               static_cast<size_t>(key.isAttacker);
    }
};

/// The bonuses of one key, oldest first: a new bonus is appended and removal keeps the order, so
/// the walk from the back visits the newest first.
using AdditionList = std::vector<Addition>;
/// Side-wide bonuses by {kind, owning side}.
using GroupAdditionMap = std::unordered_map<AdditionGroupKey, AdditionList, AdditionGroupKeyHash>;
/// Per-unit bonuses by {receiving unit's instance id, side, kind}.
using SingleAdditionMap = std::unordered_map<AdditionSingleKey, AdditionList, AdditionSingleKeyHash>;

/// One hit-point bonus applied to one unit.
struct AddHpKey {
    int32_t instanceId = 0;   ///< `Addition.instanceId` of the bonus
    eng::ecs::Entity source;  ///< the unit that received it
    friend bool operator==(const AddHpKey&, const AddHpKey&) = default;
};

/// Hashes AddHpKey.
struct AddHpKeyHash {
    [[nodiscard]] size_t operator()(const AddHpKey& key) const {
        return (static_cast<size_t>(static_cast<uint32_t>(key.instanceId)) * 1000003u) ^
               (static_cast<size_t>(static_cast<uint32_t>(key.source.index)) << 8) ^
               static_cast<size_t>(static_cast<uint32_t>(key.source.version));
    }
};

/// The (bonus, unit) pairs whose hit points have been applied; the value is always true.
using AdditionHpMap = std::unordered_map<AddHpKey, bool, AddHpKeyHash>;

/// A view over the bonus tables of a battle, made anew for every refresh. Hit-point bonuses
/// apply once per unit (remembered in `additionHpMap`); every other result is recomputed and
/// overwrites the previous value.
struct AdditionHelper {
    const GroupAdditionMap* groupAddition = nullptr;
    const SingleAdditionMap* singleAddition = nullptr;
    AdditionHpMap* additionHpMap = nullptr;

    /// Raises the maximum and the current hit points by the `addHpMax` fraction of the original
    /// maximum.
    void AddHpMax(HP& hp, HPMaxVariable& hpMax, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId,
                  eng::ecs::Entity source) const;
    /// Raises the maximum and the current hit points by the `addHpMaxFixed` amount.
    void AddHpMaxFixed(HP& hp, HPMaxVariable& hpMax, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId,
                       eng::ecs::Entity source) const;
    /// Raises the current hit points by the `addHp` fraction of the original maximum; sets the
    /// cure factor and the percent-damage reduction.
    void AddHpPercent(HP& hp, HPMaxVariable hpMax, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId,
                      eng::ecs::Entity source) const;
    /// Raises the current hit points by the `addHpFixed` amount.
    void AddHpFixed(HP& hp, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId,
                    eng::ecs::Entity source) const;
    void AddMoveSpeed(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId) const;
    void AddAtkSpeed(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId) const;
    void AddAtkRange(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId) const;
    /// The table holds hundredths of a map unit.
    void AddAtkRangeFixed(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId) const;
    void AddViewRange(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId) const;
    /// atk.runtime = atk.original + the fixed attack bonuses.
    void AddAtkFixed(ATKVariable& atk, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId) const;
    /// The attack and damage influences of the record's own holder; damage influences come from
    /// per-unit bonuses only.
    void AddAtkAddition(ATKAddition& additionCpn) const;
    /// The six chance ratios; the final-damage members are zeroed.
    void AddDmgAddition(DMGAdditon& additionCpn, ItemGroup group, int32_t id, bool isAttacker,
                        int64_t instanceId) const;
    /// The extra energy recovery.
    void UpdateHeroData(EnergyRecoveryExtra& eneryRecovery, bool isAttacker, ItemGroup group, int32_t id,
                        int64_t instanceId) const;

private:
    void AddGroup(float& sum, float sign, AdditionType type, bool isAttacker, ItemGroup group, int32_t id) const;
    void AddSingle(float& sum, float sign, AdditionType type, bool isAttacker, int64_t instanceId) const;
    [[nodiscard]] float Sum(AdditionType type, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId) const;
    [[nodiscard]] float OnceSum(AdditionType type, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId,
                                eng::ecs::Entity source) const;
};

}  // namespace wendle
