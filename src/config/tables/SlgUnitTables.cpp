// The world-map soldier, hero, skill, skill-experience and effect tables' look-ups.
#include <algorithm>

#include "config/ConfigLog.h"
#include "config/items/ItemLookups.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// The icon names of the three troop classes; null for any other class.
const char* TroopIcon(int32_t type) {
    switch (type) {
        case 1:
            return "slg_wuqizhongxin_tanke_cb";
        case 2:
            return "slg_wuqizhongxin_bing";
        case 3:
            return "slg_wuqizhongxin_feiji_cb";
        default:
            return nullptr;
    }
}

}  // namespace

// The name is looked up on first use and kept in the row, which is why this is not const. A class
// without an icon leaves the text empty, and the look-up runs again on the next call.
const std::string& JCSlgSoldierData::TypeIcon() {
    if (_typeIcon.empty()) {
        const char* icon = TroopIcon(type);
        _typeIcon = icon ? icon : "";
    }
    return _typeIcon;
}

std::string JCSlgSoldierData::Name() const { return LocalizationBridge::GetText(name, true); }

// The highest level of a troop type is taken as its number of rows, so it fits only while each
// level has exactly one row. Types 1, 1, 2 give 2 for type 1 and 1 for type 2. Clearing first
// keeps a second run from doubling the counts.
void JCSlgSoldier::UpdateData() {
    _typeMaxLevel.clear();
    for (const auto& [id, row] : slg_soldier) {
        ++_typeMaxLevel.FindOrAdd(row.type);
    }
}

int32_t JCSlgSoldier::GetMaxLevel(const JCSlgSoldierData* cfg) const {
    if (!cfg) {
        ConfigLogError("cfg is null");
        return 0;
    }
    return GetMaxLevel(cfg->type);
}

// Reads the counts made by UpdateData; before that has run, every type is logged as not found and
// answers 0.
int32_t JCSlgSoldier::GetMaxLevel(int32_t type) const {
    if (const int32_t* count = _typeMaxLevel.Find(type)) {
        return *count;
    }
    ConfigLogError("cfg is type not find " + std::to_string(type));
    return 0;
}

// The maximum is taken for each column on its own, so the six numbers may come from different
// rows. The order is attack, armor, penetration, health, capacity, power. Starting from 0 means an
// empty table gives six zeros and no result is negative.
std::vector<int32_t> JCSlgSoldier::GetMaxValue() const {
    std::vector<int32_t> largest(6, 0);
    for (const auto& [id, row] : slg_soldier) {
        const int32_t values[6] = {row.base_attack, row.base_armor, row.base_penetrate,
                                   row.base_maxHP,  row.capactiy,   row.power};
        for (size_t i = 0; i < largest.size(); ++i) {
            largest[i] = std::max(largest[i], values[i]);
        }
    }
    return largest;
}

// The pointers are mutable and lead into the table itself, so a change made through them is seen
// by every reader of the row.
std::vector<JCSlgSoldierData*> JCSlgSoldier::GetTypeConfigs(int32_t ty) {
    std::vector<JCSlgSoldierData*> rows;
    for (auto& [id, row] : slg_soldier) {
        if (row.type == ty) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Answers null for a class without an icon, where the soldier row answers an empty text. The
// pointed-to string is owned by the row.
const std::string* JCSlgHeroData::TypeIcon() {
    if (!_typeIcon) {
        const char* icon = TroopIcon(type);
        if (!icon) {
            return nullptr;
        }
        _typeIcon = std::make_shared<std::string>(icon);
    }
    return _typeIcon.get();
}

const JCSlgHeroData* JCSlgHero::GetCfg(int32_t id) const { return slg_hero.Find(id); }

std::shared_ptr<HeroSlgData> JCSlgHero::GetData(int32_t id) const {
    const JCSlgHeroData* row = GetCfg(id);
    // An unknown id gives null without asking the item look-ups to build anything.
    return row ? ItemLookups::Current().CreateHeroSlgData(*row) : nullptr;
}

// The table is keyed by text, so the number is turned into its decimal form first.
const JCSlgSkillData* JCSlgSkill::GetSkillCfg(int32_t skillID) const { return skill_slg.Find(std::to_string(skillID)); }

eng::OrderedMap<int32_t, const JCSlgSkillData*> JCSlgSkill::GetGroupSkill(int32_t group) const {
    eng::OrderedMap<int32_t, const JCSlgSkillData*> byLevel;
    for (const auto& [key, row] : skill_slg) {
        // The first row of a level wins, which agrees with GetSkillData, where the scan stops at
        // the first match.
        if (row.group == group && !byLevel.Contains(row.level)) {
            byLevel.FindOrAdd(row.level) = &row;
        }
    }
    return byLevel;
}

const JCSlgSkillData* JCSlgSkill::GetSkillData(int32_t group, int32_t level) const {
    for (const auto& [key, row] : skill_slg) {
        if (row.group == group && row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

int32_t JCSlgSkillExp::GetSkillCost(int32_t level, int32_t quality) const {
    // Levels below 1 are charged like level 1. A level or quality the table lacks costs 0.
    const int32_t lv = std::max(level, 1);
    for (const auto& row : slg_skill_cost) {
        if (row.lv == lv && row.color == quality) {
            return row.cost_exp;
        }
    }
    return 0;
}

std::vector<const JCSlgSkillExpData*> JCSlgSkillExp::GetQualityCostList(int32_t quality) const {
    std::vector<const JCSlgSkillExpData*> rows;
    for (const auto& row : slg_skill_cost) {
        if (row.color == quality) {
            rows.push_back(&row);
        }
    }
    // Callers that add up costs need ascending levels whatever the table's order; rows of equal
    // level keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->lv < b->lv; });
    return rows;
}

// Adds up the costs in level order and rises one level for each running sum the experience covers.
// With costs 100, 200, 300 and 350 experience, the sums are 100, 300, 600, so the level is 3.
// Covering every row gives one more than the number of rows; a quality without rows stays at 1.
int32_t JCSlgSkillExp::SkillLevel(int32_t quality, int64_t expValue) const {
    int32_t level = 1;
    int64_t sum = 0;  // 64 bits: the costs of many levels never wrap
    for (const JCSlgSkillExpData* row : GetQualityCostList(quality)) {
        sum += row->cost_exp;
        if (sum <= expValue) {
            ++level;
        }
    }
    return level;
}

// The total experience needed to reach a level from level 1, the counterpart of SkillLevel. With
// costs 100, 200, 300, level 3 needs 100 + 200 = 300; level 1 and below need 0.
int32_t JCSlgSkillExp::SkillAddExp(int32_t quality, int32_t level) const {
    // Levels past the table's highest cost nothing, so a huge level does not loop for long.
    int32_t highest = 0;
    for (const auto& row : slg_skill_cost) {
        if (row.color == quality) {
            highest = std::max(highest, row.lv);
        }
    }
    int64_t sum = 0;
    for (int32_t l = 1; l < level && l <= highest; ++l) {
        sum += GetSkillCost(l, quality);
    }
    // The sum is kept in 64 bits, so a total too large for the return type stops at its limit
    // instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// The map's key is not NumId, so this scans the rows and returns the first match.
const JCSlgEffectData* JCSlgEffect::GetCfg(int32_t NumId) const {
    for (const auto& [key, row] : slg_effect) {
        if (row.NumId == NumId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace wendle
