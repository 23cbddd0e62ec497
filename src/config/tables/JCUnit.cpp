// The preparation of the unit, weapon, super-weapon and trap rows and the readers of their levels.
#include <algorithm>

#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableReads.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

// A derived array is made once, and only from a source that is there.
template <class T>
void Derive(std::shared_ptr<std::vector<T>>& target, const std::vector<T>& source) {
    // An empty source leaves the target null, so readers must test the pointer. An array that
    // already exists is kept, with whatever has been written to it since.
    if (!source.empty() && !target) {
        target = std::make_shared<std::vector<T>>(source);
    }
}

// The same rule as Derive, for lists keyed by quality: the whole map is copied once, and an empty
// source leaves the target null.
template <class T>
void DeriveTable(std::shared_ptr<eng::OrderedMap<int32_t, std::vector<T>>>& target,
                 const eng::OrderedMap<int32_t, std::vector<T>>& source) {
    if (!source.empty() && !target) {
        target = std::make_shared<eng::OrderedMap<int32_t, std::vector<T>>>(source);
    }
}

}  // namespace

// Each Battle array is a separate copy, so a change to BattleHp leaves the configured hp as it
// was. Running this again does not bring the copies back to the source values, because Derive
// skips targets that exist.
void JCUnitData::UpdateAttr() {
    Derive(BattleMaxSpee, maxSpeed);
    Derive(BattleHeal, heal);
    Derive(BattleAttackRange, attackRange);
    Derive(BattleViewRange, viewRange);
    Derive(BattleHp, hp);
    Derive(BattleDamage, damage);
    Derive(BattleDamagePercent, damagePercent);
}

void JCUnit::UpdateData() {
    // The rows are taken by reference; the derived arrays must land in the table's own rows and
    // not in copies.
    for (auto& [id, row] : unit) {
        row.UpdateAttr();
    }
}

void JCWeaponData::UpdateAttr() {
    DeriveTable(_addTable, add);
    DeriveTable(_expTable, exp);
}

// Levels count from 1 and list entries from 0, hence level - 1. A level below 1 reads the first
// value and one past the list the last. The answer is 0 for an unknown quality, an empty list, or
// before UpdateAttr has made the table. Widening to 64 bits first keeps the subtraction from
// overflowing.
float JCWeaponData::GetAddValue(int32_t quality, int32_t level) const {
    if (!_addTable) {
        return 0;
    }
    const std::vector<float>* values = _addTable->Find(quality);
    return values ? tables::Clamped(*values, int64_t{level} - 1) : 0.0f;
}

// Turns total experience into a level by finding the first threshold above it. With thresholds 0,
// 100, 300, an exp of 150 stops at index 2 and gives level 2, while 300 or more gives 3, the
// list's size. The thresholds are expected in ascending order. Without a list for the quality the
// level is 1.
int32_t JCWeaponData::Exp2Level(int32_t quality, int32_t exp) const {
    const std::vector<int32_t>* found = _expTable ? _expTable->Find(quality) : nullptr;
    if (!found || found->empty()) {
        return 1;
    }
    const std::vector<int32_t>& t = *found;
    const auto n = static_cast<int32_t>(t.size());
    if (t.back() <= exp) {
        return n;
    }
    for (int32_t i = 0; i < n; ++i) {
        if (t[static_cast<size_t>(i)] > exp) {
            // The index of the first threshold not yet reached equals the number already reached,
            // which is the level. Index 0 is raised to 1, as no level lies below 1.
            return i < 1 ? 1 : i;
        }
    }
    return n;
}

void JCWeapon::UpdateData() {
    for (auto& [id, row] : weapon) {
        row.UpdateAttr();
    }
}

void JCSuperWeaponData::UpdateAttr() {
    Derive(DamageRange, damageRange);
    Derive(DamageValue, damageValue);
    Derive(SkillObj, skillObj);
}

void JCSuperWeapon::UpdateData() {
    for (auto& [id, row] : super_weapon) {
        row.UpdateAttr();
    }
}

// Packs up to four group numbers into one integer, one byte each with the first in the lowest
// byte. The list 1, 2, 3, 4 becomes 0x04030201, which is 67305985; an empty list gives 0 and
// entries past the fourth are ignored.
int32_t JCSuperWeaponData::GoalGroup() const {
    // Unsigned: the fourth group's high bit would overflow a signed shift; the bits are the same.
    uint32_t packed = 0;
    const size_t count = std::min<size_t>(goalGroupType.size(), 4);
    for (size_t i = 0; i < count; ++i) {
        const auto value = static_cast<uint32_t>(goalGroupType[i]);
        // The mask keeps a large or negative value from spilling into the next group's byte. The
        // fourth needs none, since shifting by 24 drops its upper bits. As no bytes overlap,
        // adding works like a bitwise or.
        packed += (i < 3 ? (value & 0xFFu) : value) << (8 * i);
    }
    return static_cast<int32_t>(packed);
}

void JCSuperWeaponData::GetAttrDescribe(int32_t lv, eng::OrderedMap<std::string, std::vector<float>>& attributes,
                                        std::vector<int32_t>& stars) const {
    // Both outputs are emptied first, so nothing from an earlier call remains when the caller
    // reuses its containers.
    attributes = {};
    stars.clear();
    // The slots only refer to the row's members, which spares copying the lists; they must not
    // outlive this call.
    struct Slot {
        const std::string& key;
        const std::vector<float>& values;
        int32_t star;
    };
    const Slot slots[] = {
        {attrKey1, attrValue1, attrStar1}, {attrKey2, attrValue2, attrStar2}, {attrKey3, attrValue3, attrStar3},
        {attrKey4, attrValue4, attrStar4}, {attrKey5, attrValue5, attrStar5},
    };
    for (const Slot& slot : slots) {
        if (slot.key.empty()) {
            continue;
        }
        if (attributes.Contains(slot.key)) {
            // One list per key: the later slot (and its star) cannot stand beside the first.
            eng::Logger::Write(eng::LogType::Warning,
                               "super_weapon row " + std::to_string(id) +
                                   ": a display attribute key is used twice; the later slot is skipped");
            continue;
        }
        // Three values per key: this level's, the next level's and the last one, the index 10000
        // being clamped to the end of a shorter list. For values 5, 8, 12, level 1 gives 5, 8, 12
        // and level 3 gives 12, 12, 12.
        attributes[slot.key] = {tables::Clamped(slot.values, int64_t{lv} - 1), tables::Clamped(slot.values, lv),
                                tables::Clamped(slot.values, 10000)};
        // Pushed only together with a new key, so the star at position i belongs to the i-th
        // attribute.
        stars.push_back(slot.star);
    }
}

void JCSuperTrap::UpdateData() {
    for (auto& [id, row] : super_trap) {
        row.UpdateAttr();
    }
}

}  // namespace wendle
