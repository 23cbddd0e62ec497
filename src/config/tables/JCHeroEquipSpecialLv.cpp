// The exclusive piece levels: derived attribute lists, validity, world-map effects and the levels of a hero.
#include <algorithm>

#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "config/tables/TableReads.h"

namespace wendle {

// Prepares the star lists of the level rows, which are grouped by hero, and reads their world-map
// effects by position or by id. UpdateData walks both map levels and calls UpdateAttr on each row,
// while IsValid checks the source lists and so does not depend on it.
void JCHeroEquipSpecialLvData::UpdateAttr() {
    tables::Derive(starAbility, StarAbility);
    tables::Derive(starValue, StarValue);
}

bool JCHeroEquipSpecialLvData::IsValid() const {
    return starAbility.size() == static_cast<size_t>(MaxAttrCnt) && starValue.size() == static_cast<size_t>(MaxAttrCnt);
}

// Counts pairs from 0 in map order. With pairs 7:30 and 9:50, idx 1 sets key to 9 and returns 50;
// a negative idx or one past the end gives 0 for both.
int32_t JCHeroEquipSpecialLvData::GetSlgEffect(int32_t idx, int32_t& key) const {
    key = 0;
    int32_t n = 0;
    for (const auto& [effectId, value] : slgeffect) {
        if (n++ == idx) {
            key = effectId;
            return value;
        }
    }
    return 0;
}

int32_t JCHeroEquipSpecialLvData::GetSlgEffectByKey(int32_t key) const {
    const int32_t* value = slgeffect.Find(key);
    return value ? *value : 0;
}

void JCHeroEquipSpecialLv::UpdateData() {
    for (auto& [heroId, levels] : equip_special_lv) {
        for (auto& [key, row] : levels) {
            row.UpdateAttr();
        }
    }
}

void JCHeroEquipSpecialLv::GetLvCfg(int32_t heroID, std::vector<const JCHeroEquipSpecialLvData*>& all) const {
    all.clear();
    if (const auto* levels = equip_special_lv.Find(heroID)) {
        for (const auto& [key, row] : *levels) {
            all.push_back(&row);
        }
    }
    // Callers get rising lv whatever the map order is; rows of equal lv stay in map order. An
    // unknown hero leaves the list empty.
    std::stable_sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return a->lv < b->lv; });
}

}  // namespace wendle
