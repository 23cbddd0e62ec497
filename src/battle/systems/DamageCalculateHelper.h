// The attack formula of one hit: the attacker's attack and damage factors against the
// defender's damage reductions, the side-wide and per-unit damage bonuses weighed by both kinds.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "battle/systems/AdditionHelper.h"

namespace wendle {

/// The damage of one attack, and the attack part of it that bounces and talents read.
struct NormalAtkResult {
    float damage = 0.0f;  ///< after every factor
    float atk = 0.0f;     ///< the attack factor alone
};

/// The damage-bonus sums already walked while the bonus tables stay unchanged (within one damage
/// stage): many hits share their attacker and the kind of their target, and a sum depends on
/// nothing else, so it is walked once.
struct DamageBonusMemo {
    struct Key {
        int64_t instanceId = 0;
        int32_t ownerItemId = 0;
        int32_t otherItemId = 0;
        AdditionType type{};
        ItemGroup ownerGroup{};
        ItemGroup otherGroup{};
        bool isAttacker = false;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept;
    };
    std::unordered_map<Key, float, KeyHash> sums;
};

/// A view over the battle's bonus tables for the damage stage.
struct DamageCalculateHelper {
    const GroupAdditionMap* groupAddition = nullptr;
    const SingleAdditionMap* singleAddition = nullptr;
    /// Null: every sum is walked afresh. Must be emptied whenever the tables change.
    DamageBonusMemo* memo = nullptr;

    /// The damage `atkSource` does from the holder of `additionSource` to the holder of
    /// `additinonTarget`, reductions capped at `dmgDecMax`. Empty when both records are of one
    /// side: such a piece is a producer's fault and must not be applied.
    [[nodiscard]] std::optional<NormalAtkResult> NormalAtk(int32_t atkSource, const ATKAddition& additionSource,
                                                           const ATKAddition& additinonTarget, float dmgDecMax) const;

private:
    // The damage bonuses of `type` owned by `owner` and aimed at the kind of `other`.
    [[nodiscard]] float DamageBonus(AdditionType type, const ATKAddition& owner, const ATKAddition& other) const;
    [[nodiscard]] float WalkDamageBonus(AdditionType type, const ATKAddition& owner, const ATKAddition& other) const;
};

}  // namespace wendle
