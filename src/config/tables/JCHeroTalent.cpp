// The talent table's derived arrays, text reads, applied buffs and talent views.
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TableReads.h"
#include "config/tables/TalentData.h"

namespace wendle {
namespace {

// An index outside the array reads 0: a missing level applies no buff.
float BuffAt(const std::vector<int32_t>& list, int32_t index) {
    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    return static_cast<float>(tables::AtOrZero(list, index));
}

}  // namespace

// GetApplyBuffs reads the derived ApplyBuff lists, so it gives a zero vector while ApplyBuffA is
// still null.
void JCHeroTalentData::UpdateAttr() {
    tables::Derive(effectValue, BattleEffectValue);
    tables::Derive(dpsRate, BattleDpsRate);
    tables::Derive(range, BattleRange);
    tables::Derive(skillTime, BattleSkillTime);
    tables::Derive(armor, BattleArmor);
    tables::Derive(hpRate, BattleHpRate);
    tables::Derive(energy, BattleEnergy);
    tables::Derive(probability, BattleProbability);
    tables::Derive(speedRate, BattleSpeedRate);
    tables::Derive(max, BattleMax);
    tables::Derive(extraInt, BattleExtraInt);
    tables::Derive(extraFloat, BattleExtraFloat);
    tables::Derive(applyBuffA, ApplyBuffA);
    tables::Derive(applyBuffB, ApplyBuffB);
    tables::Derive(applyBuffC, ApplyBuffC);
}

std::string JCHeroTalentData::GetExtraStr(const std::string& key) const {
    const std::string* text = extraData.Find(key);
    return text ? *text : std::string();
}

eng::Vector3 JCHeroTalentData::GetApplyBuffs(int32_t index) const {
    eng::Vector3 buffs{0, 0, 0};
    // The lists fill x, y and z in the order A, B, C, and the first null list ends the read: with
    // B null, z stays 0 even if C has values.
    if (!ApplyBuffA) {
        return buffs;
    }
    // Each list is checked against its own length: A {5, 6}, B {7} and C {8, 9} at index 1 give
    // (6, 0, 9).
    buffs.x = BuffAt(*ApplyBuffA, index);
    if (!ApplyBuffB) {
        return buffs;
    }
    buffs.y = BuffAt(*ApplyBuffB, index);
    if (!ApplyBuffC) {
        return buffs;
    }
    buffs.z = BuffAt(*ApplyBuffC, index);
    return buffs;
}

void JCHeroTalent::UpdateData() {
    for (auto& [id, row] : herotalent) {
        if (row) {
            row->UpdateAttr();
        }
    }
}

std::shared_ptr<TalentData> JCHeroTalent::GetTalentData(int32_t id, int32_t level) const {
    const std::shared_ptr<JCHeroTalentData>* row = herotalent.Find(id);
    // Two misses are told apart here: an id that is not in the table, and an entry whose row
    // pointer is null. Both give null.
    if (!row || !*row) {
        return nullptr;
    }
    // Each call makes a new view, so two calls with the same id and level do not return the same
    // object. The level is passed on unchecked.
    return std::make_shared<TalentData>(*row, level);
}

}  // namespace wendle
