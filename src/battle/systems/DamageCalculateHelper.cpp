// The attack formula of one hit.
#include "battle/systems/DamageCalculateHelper.h"

#include <algorithm>
#include <bit>

namespace wendle {

// Doubles the table and files every used slot again, because a slot's home depends on the shift.
// With 64 slots the shift is 58, so Home yields 0 to 63. The count restarts at 0 since Add counts
// each entry anew; the old entries fill at most a quarter of the new table, so Add does not grow
// again from here.
void DamageBonusMemo::Grow() {
    std::vector<Slot> old = std::move(slots_);
    const size_t size = old.empty() ? 64 : old.size() * 2;
    slots_.assign(size, Slot{});
    shift_ = 64 - std::countr_zero(size);
    count_ = 0;
    for (const Slot& s : old) {
        if (s.used) {
            Add(s.key, s.sum);
        }
    }
}

void DamageBonusMemo::Add(const Key& key, float sum) {
    // Keeps the table at most half full: with 64 slots the 32nd sum still fits and the 33rd
    // doubles the table first. The probe loops here and in Find rely on meeting an unused slot to
    // end. An empty table also grows here, before the mask is taken from its size.
    if ((count_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    const size_t mask = slots_.size() - 1;
    size_t i = Home(key);
    // Keys are not compared while probing, so adding a key twice would take up two slots;
    // DamageBonus calls Find first.
    while (slots_[i].used) {
        i = (i + 1) & mask;
    }
    slots_[i] = Slot{key, sum, true};
    ++count_;
}

void DamageBonusMemo::clear() {
    if (count_ == 0) {
        return;
    }
    for (Slot& s : slots_) {
        // Dropping the flag is enough, as Find looks at it before the key.
        s.used = false;
    }
    count_ = 0;
}

// Looks the sum up in the memo and walks the tables on a miss. A sum of 0 is kept like any other,
// so pairs without bonuses are not walked again either.
float DamageCalculateHelper::DamageBonus(AdditionType type, const ATKAddition& owner, const ATKAddition& other) const {
    if (memo == nullptr) {
        return WalkDamageBonus(type, owner, other);
    }
    const DamageBonusMemo::Key key = DamageBonusMemo::MakeKey(type, owner, other);
    if (const float* kept = memo->Find(key)) {
        return *kept;
    }
    const float sum = WalkDamageBonus(type, owner, other);
    memo->Add(key, sum);
    return sum;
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
                // A side-wide bonus must fit both the owner as its source and the other unit as
                // its target. The per-unit list below is already keyed by the owner's instance, so
                // there the target test is enough.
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
    // The arguments are swapped: reductions belong to the defender and are aimed at the attacker's
    // kind.
    const float dec = DamageBonus(AdditionType::decDmg, t, a);
    // Every sum is single precision and bracketed as written, so every build adds in one order.
    const float atkFactor =
        (((0.0f + a.additionByBuff.atkInc) + a.additionByEffect.atkInc) + a.additionByBirth.atkInc) + 1.0f;
    const float decTotal = t.additionByBirth.dmgDec + (t.additionByEffect.dmgDec + (dec + t.additionByBuff.dmgDec));
    // The cap limits the reductions alone, not the increases. With a source of 100, attack
    // increases of 0.5, damage increases of 0.25 and reductions of 0.9 capped at 0.75, the attack
    // factor is 1.5 and the damage factor 1.25 - 0.75 = 0.5, giving damage 75 and atk 150.
    const float dmgFactor =
        ((((inc + a.additionByBuff.dmgInc) + a.additionByEffect.dmgInc) + a.additionByBirth.dmgInc) + 1.0f) -
        std::min(dmgDecMax, decTotal);
    const float source = static_cast<float>(atkSource);
    return NormalAtkResult{atkFactor * (dmgFactor * source), atkFactor * source};
}

}  // namespace wendle
