// The attack formula of one hit: the attacker's attack and damage factors against the
// defender's damage reductions, the side-wide and per-unit damage bonuses weighed by both kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/systems/AdditionHelper.h"

namespace wendle {

/// The damage of one attack, and the attack part of it that bounces and talents read.
struct NormalAtkResult {
    float damage = 0.0f;  ///< after every factor
    float atk = 0.0f;     ///< the attack factor alone
};

/// The damage-bonus sums already walked while the bonus tables stay unchanged (from step to step,
/// until a bonus is added or removed): many hits share their attacker and the kind of their
/// target, and a sum depends on nothing else, so it is walked once. Two look-ups a hit, so the
/// look-up is kept small: the key packed into three words, compared at once, in an open-addressed
/// table of a power-of-two number of slots, at most half full, found with a multiply and a shift
/// (a standard hash map's division by its prime bucket count took a fifth of the stage's time).
class DamageBonusMemo {
public:
    /// What a sum depends on: the type, the owner of the bonuses (its side, instance, item and
    /// group) and the other record's item and group.
    struct Key {
        uint64_t instanceId = 0;
        uint64_t itemIds = 0;  // the owner's item id above the other's
        uint64_t kinds = 0;    // the type, both groups and the side
        friend bool operator==(const Key&, const Key&) = default;
    };
    [[nodiscard]] static Key MakeKey(AdditionType type, const ATKAddition& owner, const ATKAddition& other) {
        return {static_cast<uint64_t>(owner.instanceId),
                static_cast<uint64_t>(static_cast<uint32_t>(owner.itemId)) << 32 | static_cast<uint32_t>(other.itemId),
                static_cast<uint64_t>(static_cast<uint16_t>(type)) | static_cast<uint64_t>(owner.group) << 16 |
                    static_cast<uint64_t>(other.group) << 24 | static_cast<uint64_t>(owner.isAttacker) << 32};
    }

    /// The sum kept under `key`; null when none is.
    [[nodiscard]] const float* Find(const Key& key) const {
        if (count_ == 0) {
            return nullptr;
        }
        const size_t mask = slots_.size() - 1;
        for (size_t i = Home(key);; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.used) {
                return nullptr;
            }
            if (s.key == key) {
                return &s.sum;
            }
        }
    }
    /// Keeps `sum` under `key`, which holds none yet.
    void Add(const Key& key, float sum);
    /// How many sums are kept.
    [[nodiscard]] size_t size() const { return count_; }
    /// Forgets every sum; the room stays.
    void clear();

private:
    struct Slot {
        Key key;
        float sum = 0.0f;
        bool used = false;
    };
    [[nodiscard]] size_t Home(const Key& key) const {
        const uint64_t h = (key.instanceId * 0x9E3779B97F4A7C15ull ^ key.itemIds) * 0xBF58476D1CE4E5B9ull ^ key.kinds;
        return static_cast<size_t>((h * 0x9E3779B97F4A7C15ull) >> shift_);  // the top bits mix every word
    }
    void Grow();

    std::vector<Slot> slots_;  // empty, or a power of two of them
    size_t count_ = 0;         // used slots
    int shift_ = 63;           // 64 - log2(slots_.size()) once there are slots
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
