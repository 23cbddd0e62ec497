// The attack formula of one hit.
#include "battle/systems/DamageCalculateHelper.h"

#include <algorithm>

namespace wendle {

size_t DamageBonusMemo::KeyHash::operator()(const Key& k) const noexcept {
    uint64_t h = static_cast<uint64_t>(k.instanceId) * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<uint64_t>(static_cast<uint32_t>(k.ownerItemId)) << 32) ^
         static_cast<uint64_t>(static_cast<uint32_t>(k.otherItemId));
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= static_cast<uint64_t>(static_cast<uint16_t>(k.type)) | (static_cast<uint64_t>(k.ownerGroup) << 16) |
         (static_cast<uint64_t>(k.otherGroup) << 24) | (static_cast<uint64_t>(k.isAttacker) << 32);
    h ^= h >> 31;
    return static_cast<size_t>(h);
}

float DamageCalculateHelper::DamageBonus(AdditionType type, const ATKAddition& owner, const ATKAddition& other) const {
    if (memo == nullptr) {
        return WalkDamageBonus(type, owner, other);
    }
    const DamageBonusMemo::Key key{owner.instanceId, owner.itemId, other.itemId,    type,
                                   owner.group,      other.group,  owner.isAttacker};
    const auto [it, added] = memo->sums.try_emplace(key, 0.0f);
    if (added) {
        it->second = WalkDamageBonus(type, owner, other);
    }
    return it->second;
}

float DamageCalculateHelper::WalkDamageBonus(AdditionType type, const ATKAddition& owner,
                                             const ATKAddition& other) const {
    // One accumulator, group bonuses first, newest first within a key: the float sum depends on
    // the order and must be the same in every run.
    float sum = 0.0f;
    if (groupAddition != nullptr) {
        const auto it = groupAddition->find(AdditionGroupKey{type, owner.isAttacker});
        if (it != groupAddition->end()) {
            for (auto a = it->second.rbegin(); a != it->second.rend(); ++a) {
                if (a->FitSource(owner.group, owner.itemId) && a->FitTarget(other.group, other.itemId)) {
                    sum += a->value;
                }
            }
        }
    }
    if (singleAddition != nullptr) {
        const auto it = singleAddition->find(AdditionSingleKey{owner.instanceId, owner.isAttacker, type});
        if (it != singleAddition->end()) {
            for (auto a = it->second.rbegin(); a != it->second.rend(); ++a) {
                if (a->FitTarget(other.group, other.itemId)) {
                    sum += a->value;
                }
            }
        }
    }
    return sum;
}

std::optional<NormalAtkResult> DamageCalculateHelper::NormalAtk(int32_t atkSource, const ATKAddition& additionSource,
                                                                const ATKAddition& additinonTarget,
                                                                float dmgDecMax) const {
    const ATKAddition& a = additionSource;
    const ATKAddition& t = additinonTarget;
    if (a.isAttacker == t.isAttacker) {
        return std::nullopt;
    }
    const float inc = DamageBonus(AdditionType::incDmg, a, t);
    const float dec = DamageBonus(AdditionType::decDmg, t, a);
    // Every sum is single precision and bracketed as written, so every build adds in one order.
    const float atkFactor =
        (((0.0f + a.additionByBuff.atkInc) + a.additionByEffect.atkInc) + a.additionByBirth.atkInc) + 1.0f;
    const float decTotal = t.additionByBirth.dmgDec + (t.additionByEffect.dmgDec + (dec + t.additionByBuff.dmgDec));
    const float dmgFactor =
        ((((inc + a.additionByBuff.dmgInc) + a.additionByEffect.dmgInc) + a.additionByBirth.dmgInc) + 1.0f) -
        std::min(dmgDecMax, decTotal);
    const float source = static_cast<float>(atkSource);
    return NormalAtkResult{atkFactor * (dmgFactor * source), atkFactor * source};
}

}  // namespace wendle
