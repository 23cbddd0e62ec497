// Bonus sums per unit over the battle's bonus tables.
#include "battle/systems/AdditionHelper.h"

#include "engine/math/FloatMath.h"

namespace wendle {
namespace {

// Sums the bonuses that fit one unit and writes the result into that unit's components. The Find
// overloads turn a key into a list, or null when the table or the key is absent, and a null list
// simply adds nothing. AddGroup and AddSingle walk those lists for Sum, which recomputes a value
// from scratch, while OnceSum does its own walk and skips the (bonus, unit) pairs already in
// additionHpMap. The hit-point methods add OnceSum results on top of the current values; the
// others assign, so calling them again does not stack.
const AdditionList* Find(const GroupAdditionMap* map, AdditionType type, bool isAttacker) {
    if (map == nullptr) {
        return nullptr;
    }
    const auto it = map->find(AdditionGroupKey{type, isAttacker});
    return it == map->end() ? nullptr : &it->second;
}

// The instance id is part of this key, so the list found belongs to one unit and needs no further
// filtering by the callers.
const AdditionList* Find(const SingleAdditionMap* map, AdditionType type, bool isAttacker, int64_t instanceId) {
    if (map == nullptr) {
        return nullptr;
    }
    const auto it = map->find(AdditionSingleKey{instanceId, isAttacker, type});
    return it == map->end() ? nullptr : &it->second;
}

}  // namespace

// Both walks add into the caller's accumulator one bonus at a time: the float sum depends on the
// order, and the order is part of the result.
void AdditionHelper::AddGroup(float& sum, float sign, AdditionType type, bool isAttacker, ItemGroup group,
                              int32_t id) const {
    // A missing list leaves the accumulator as it was, so the caller's earlier additions survive.
    if (const AdditionList* list = Find(groupAddition, type, isAttacker)) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            // One group list serves a whole side, so each bonus is tested against this unit's
            // group and id; AddSingle needs no such test.
            if (it->FitSource(group, id)) {
                // The sign lets an increasing and a decreasing kind share one accumulator: 0.5
                // with sign 1 and then 0.25 with sign -1 leave 0.25.
                sum += sign * it->value;
            }
        }
    }
}

void AdditionHelper::AddSingle(float& sum, float sign, AdditionType type, bool isAttacker, int64_t instanceId) const {
    if (const AdditionList* list = Find(singleAddition, type, isAttacker, instanceId)) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            sum += sign * it->value;
        }
    }
}

// Adds the side-wide bonuses first and the per-unit ones second. With no fitting bonus it returns
// 0, and since callers assign the result, a bonus that has left the tables also disappears from
// the component at the next call.
float AdditionHelper::Sum(AdditionType type, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId) const {
    float sum = 0.0f;
    AddGroup(sum, 1.0f, type, isAttacker, group, id);
    AddSingle(sum, 1.0f, type, isAttacker, instanceId);
    return sum;
}

// Walks the lists in the same order as Sum but counts a bonus for this source only the first time.
// A bonus of 0.25 gives 0.25 on the first call and 0 on the next, which is why callers may add the
// result to stored hit points. Although const, the method writes to additionHpMap.
float AdditionHelper::OnceSum(AdditionType type, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId,
                              eng::ecs::Entity source) const {
    float sum = 0.0f;
    // A pair is remembered even when the sum turns out to change nothing, so that bonus never
    // reaches this unit later in the battle.
    auto count = [&](const Addition& addition) {
        // Without a map there is no memory, so every fitting bonus counts on every call.
        if (additionHpMap == nullptr) {
            sum += addition.value;
            return;
        }
        // emplace reports true only when the key was not there yet, so the lookup and the
        // remembering are a single step.
        if (additionHpMap->emplace(AddHpKey{addition.instanceId, source}, true).second) {
            sum += addition.value;
        }
    };
    if (const AdditionList* list = Find(groupAddition, type, isAttacker)) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            // The fit is tested before count runs, so a bonus that does not fit this unit is not
            // remembered for it.
            if (it->FitSource(group, id)) {
                count(*it);
            }
        }
    }
    if (const AdditionList* list = Find(singleAddition, type, isAttacker, instanceId)) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            count(*it);
        }
    }
    return sum;
}

void AdditionHelper::AddHpMax(HP& hp, HPMaxVariable& hpMax, bool isAttacker, ItemGroup group, int32_t id,
                              int64_t instanceId, eng::ecs::Entity source) const {
    const float sum = OnceSum(AdditionType::addHpMax, isAttacker, group, id, instanceId, source);
    // Zero is the usual result once all bonuses have been counted; a negative sum changes nothing
    // either.
    if (sum > 0.0f) {
        // The fraction is taken of the original maximum, not the runtime one, so bonuses arriving
        // at different times do not compound: 0.25 of an original 1000 is 250 whatever was added
        // before.
        const int32_t d = eng::TruncToInt(sum * static_cast<float>(hpMax.original));
        // Maximum and current value rise by the same amount, so the damage already taken stays the
        // same: 600 of 1000 becomes 850 of 1250.
        hpMax.runtime += d;
        hp.value += d;
    }
}

void AdditionHelper::AddHpMaxFixed(HP& hp, HPMaxVariable& hpMax, bool isAttacker, ItemGroup group, int32_t id,
                                   int64_t instanceId, eng::ecs::Entity source) const {
    const float sum = OnceSum(AdditionType::addHpMaxFixed, isAttacker, group, id, instanceId, source);
    if (sum > 0.0f) {
        // The fraction is cut once, after summing: two bonuses of 1.5 give 3, not 2.
        const int32_t d = eng::TruncToInt(sum);
        hpMax.runtime += d;
        hp.value += d;
    }
}

// Takes hpMax by value because only the current hit points change here. It mixes both rules: the
// hit points grow once per bonus, while the two factors below are recomputed on every call.
void AdditionHelper::AddHpPercent(HP& hp, HPMaxVariable hpMax, bool isAttacker, ItemGroup group, int32_t id,
                                  int64_t instanceId, eng::ecs::Entity source) const {
    const float sum = OnceSum(AdditionType::addHp, isAttacker, group, id, instanceId, source);
    if (sum > 0.0f) {
        hp.value += eng::TruncToInt(sum * static_cast<float>(hpMax.original));
    }
    // These assignments stand outside the condition, so they are refreshed even when no hit-point
    // bonus is new.
    hp.cureExtra = Sum(AdditionType::cureAdditional, isAttacker, group, id, instanceId);
    hp.percentDmgDerate = Sum(AdditionType::percentDmgDerate, isAttacker, group, id, instanceId);
}

void AdditionHelper::AddHpFixed(HP& hp, bool isAttacker, ItemGroup group, int32_t id, int64_t instanceId,
                                eng::ecs::Entity source) const {
    const float sum = OnceSum(AdditionType::addHpFixed, isAttacker, group, id, instanceId, source);
    if (sum > 0.0f) {
        hp.value += eng::TruncToInt(sum);
    }
}

void AdditionHelper::AddMoveSpeed(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id,
                                  int64_t instanceId) const {
    effectOut.moveSpeedPercent = Sum(AdditionType::addMoveSpeed, isAttacker, group, id, instanceId);
}

void AdditionHelper::AddAtkSpeed(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id,
                                 int64_t instanceId) const {
    effectOut.atkSpeedPercent = Sum(AdditionType::addAtkSpeed, isAttacker, group, id, instanceId);
}

void AdditionHelper::AddAtkRange(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id,
                                 int64_t instanceId) const {
    effectOut.atkRangePercent = Sum(AdditionType::addAtkRange, isAttacker, group, id, instanceId);
}

void AdditionHelper::AddAtkRangeFixed(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id,
                                      int64_t instanceId) const {
    // The scaling comes after the sum, so a total of 250 in the table becomes about 2.5.
    effectOut.atkRangeFixed = Sum(AdditionType::addAtkRangeFixed, isAttacker, group, id, instanceId) * 0.01f;
}

void AdditionHelper::AddViewRange(EffectOut& effectOut, bool isAttacker, ItemGroup group, int32_t id,
                                  int64_t instanceId) const {
    effectOut.viewRangePercent = Sum(AdditionType::addViewRange, isAttacker, group, id, instanceId);
}

void AdditionHelper::AddAtkFixed(ATKVariable& atk, bool isAttacker, ItemGroup group, int32_t id,
                                 int64_t instanceId) const {
    // Starting from original makes repeated calls give the same value. Only the bonus sum is
    // truncated: an original 100 with a sum of 12.75 gives 112.
    atk.runtime = atk.original + eng::TruncToInt(Sum(AdditionType::addAtkFixed, isAttacker, group, id, instanceId));
}

// The unit's side, group, id and instance id are read from the record itself, so they must be
// filled in before this call.
void AdditionHelper::AddAtkAddition(ATKAddition& additionCpn) const {
    const bool side = additionCpn.isAttacker;
    const ItemGroup group = additionCpn.group;
    const int32_t id = additionCpn.itemId;
    const int64_t instanceId = additionCpn.instanceId;
    float atkInc = 0.0f;
    AddGroup(atkInc, 1.0f, AdditionType::incAtk, side, group, id);
    AddSingle(atkInc, 1.0f, AdditionType::incAtk, side, instanceId);
    // The decreases go into the same accumulator after all the increases; atkInc is therefore a
    // net value and can be negative.
    AddGroup(atkInc, -1.0f, AdditionType::decAtk, side, group, id);
    AddSingle(atkInc, -1.0f, AdditionType::decAtk, side, instanceId);
    // Side-wide damage bonuses are weighed per hit against the enemy's kind, not kept here.
    float dmgDec = 0.0f;
    AddSingle(dmgDec, 1.0f, AdditionType::decDmg, side, instanceId);
    float dmgInc = 0.0f;
    AddSingle(dmgInc, 1.0f, AdditionType::incDmg, side, instanceId);
    // The initializer is positional, with the damage decrease ahead of the increase. All three are
    // floats, so a swap would compile without complaint.
    additionCpn.additionByEffect = ATKInfluence{atkInc, dmgDec, dmgInc};
}

void AdditionHelper::AddDmgAddition(DMGAdditon& additionCpn, ItemGroup group, int32_t id, bool isAttacker,
                                    int64_t instanceId) const {
    // Unlike Sum, this adds the per-unit bonuses before the side-wide ones. Replacing it with Sum
    // could change the last bits of the ratios.
    auto sum = [&](AdditionType type) {
        float s = 0.0f;
        AddSingle(s, 1.0f, type, isAttacker, instanceId);
        AddGroup(s, 1.0f, type, isAttacker, group, id);
        return s;
    };
    DMGInfluence& out = additionCpn.dmgAddition;
    out.pierceRatio = sum(AdditionType::incPierce);
    out.non_pierceRatio = sum(AdditionType::decPierce);
    out.critRatio = sum(AdditionType::incCrit);
    out.non_critRatio = sum(AdditionType::decCrit);
    out.critValue = sum(AdditionType::incCritValue);
    out.non_critValue = sum(AdditionType::decCritValue);
    out.finalDmgInc = 0.0f;
    out.finalDmgDec = 0.0f;
}

void AdditionHelper::UpdateHeroData(EnergyRecoveryExtra& eneryRecovery, bool isAttacker, ItemGroup group, int32_t id,
                                    int64_t instanceId) const {
    eneryRecovery.value = Sum(AdditionType::enemyAdditional, isAttacker, group, id, instanceId);
}

}  // namespace wendle
