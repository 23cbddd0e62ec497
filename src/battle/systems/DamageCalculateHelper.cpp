// The attack formula of one hit.
#include "battle/systems/DamageCalculateHelper.h"

#include <algorithm>

namespace wendle {

float DamageCalculateHelper::DamageBonus(AdditionType type, const ATKAddition& owner, const ATKAddition& other) const {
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
