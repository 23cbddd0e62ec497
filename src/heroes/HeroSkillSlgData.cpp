// A hero's world-map skill.
#include "heroes/HeroSkillSlgData.h"

#include <algorithm>

#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

// Joins the rows of one skill group with the level and total experience from the server. The
// constructor fetches the tables and the group's rows; SetServerData then picks the current row,
// and the name, description and icon stay empty until it has found one. Experience is stored as a
// running total, so SkillAddExp, the summed cost of the lower levels, turns it into progress
// within a level.
HeroSkillSlgData::HeroSkillSlgData(int32_t skillGroup, int32_t index)
    : _index(index),
      _skills(JCManager::Instance()->GetConfig<JCSlgSkill>()),
      _costs(JCManager::Instance()->GetConfig<JCSlgSkillExp>()) {
    if (_skills) {
        _allSkill = _skills->GetGroupSkill(skillGroup);
    }
}

void HeroSkillSlgData::SetServerData(const std::vector<int32_t>* svrData, int32_t quality, int32_t star) {
    if (!svrData) {
        return;
    }
    // An empty list resets the skill to level 1 with no experience, while null above leaves the
    // old state alone. A level below 1 is raised to 1.
    _level = svrData->empty() ? 1 : std::max((*svrData)[0], 1);
    _exp = svrData->size() < 2 ? 0 : (*svrData)[1];
    _star = star;
    _quality = quality;
    const auto* const* row = _allSkill.Find(_level);
    // A level without a row clears the old row, so no text of the former level remains.
    _localCfg = row ? *row : nullptr;
    _skillUpExp = GetSkillCost(_level, quality);
}

int32_t HeroSkillSlgData::UnlockStar() const {
    const auto normal = JCManager::Instance()->GetConfig<JCNormal>();
    // The slot counts from 1 and the list from 0: slot 3 reads element 2 and needs three entries.
    if (!normal || _index < 1 || static_cast<size_t>(_index) > normal->normal.slgheroskillunlock.size()) {
        return 0;
    }
    return normal->normal.slgheroskillunlock[static_cast<size_t>(_index - 1)];
}

// With costs of 100 for level 1 and 200 for level 2, a total of 350 at level 3 gives 350 - 300 =
// 50.
int32_t HeroSkillSlgData::Exp() const { return static_cast<int32_t>(_exp - SkillAddExp(_quality, _level)); }

std::string HeroSkillSlgData::Name() const {
    return _localCfg ? Localization::GetText("skill_" + std::to_string(_localCfg->id) + "_name") : std::string();
}

std::string HeroSkillSlgData::DesByLevel(int32_t level) const {
    if (!_localCfg) {
        return {};
    }
    const JCSlgSkillData* row = _localCfg;
    // Level 0, which Des passes, keeps the current row.
    if (level >= 1) {
        row = _skills ? _skills->GetSkillData(_localCfg->group, level) : nullptr;
        if (!row) {
            return {};
        }
    }
    return Localization::GetText("skill_" + std::to_string(row->id) + "_desc");
}

std::string HeroSkillSlgData::Icon() const {
    return _localCfg && _localCfg->extraData ? _localCfg->extraData->icon : std::string();
}

int32_t HeroSkillSlgData::GetSkillCost(int32_t level, int32_t quality) const {
    return _costs ? _costs->GetSkillCost(level, quality) : 0;
}

int64_t HeroSkillSlgData::SkillAddExp(int32_t quality, int32_t level) const {
    int64_t sum = 0;
    if (!_costs) {
        return sum;
    }
    // Only levels with a row cost anything, so the walk stops past the table's last level.
    int32_t top = 0;
    for (const auto& row : _costs->slg_skill_cost) {
        top = std::max(top, row.lv);
    }
    // The cost of `level` itself is not counted: level 3 adds up levels 1 and 2. If the table ends
    // at level 10, level 1000 adds up 1 to 10.
    for (int32_t l = 1; l < std::min(level, top + 1); ++l) {
        sum += GetSkillCost(l, quality);
    }
    return sum;
}

int32_t HeroSkillSlgData::GetSkillLvByExp(int64_t exp) const { return _costs ? _costs->SkillLevel(_quality, exp) : 1; }

int64_t HeroSkillSlgData::GetSkillExpByExp(int64_t totalExp, int32_t skillLv) const {
    return totalExp - SkillAddExp(_quality, skillLv);
}

}  // namespace wendle
