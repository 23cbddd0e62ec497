// The preparation of the card abilities and the readers of their targets and values.
#include "config/tables/JCHeroCard.gen.h"

namespace wendle {

// Copies the ability targets and hero bonuses into shared lists and reads them by checked index.
// UpdateData prepares each row through UpdateAttr; until then GetTarget and GetHeroAddValue find
// null lists and return 0. GetBuffCfg looks rows up by id and gives pointers to them.
void JCHeroCardAbilityData::UpdateAttr() {
    if (!target.empty() && !_target) {
        _target = std::make_shared<std::vector<int32_t>>(target);
    }
    if (!heroAdd.empty() && !_heroAdd) {
        _heroAdd = std::make_shared<std::vector<std::vector<float>>>(heroAdd);
    }
}

int32_t JCHeroCardAbilityData::GetTarget(int32_t idx) const {
    if (!_target || idx < 0 || static_cast<size_t>(idx) >= _target->size()) {
        return 0;
    }
    return (*_target)[static_cast<size_t>(idx)];
}

// Each inner list is checked against its own length: with {{1.5, 2}, {3}}, indexes (0, 1) give 2
// and (1, 1) give 0.
float JCHeroCardAbilityData::GetHeroAddValue(int32_t quaIdx, int32_t levelIdx) const {
    if (!_heroAdd || quaIdx < 0 || static_cast<size_t>(quaIdx) >= _heroAdd->size()) {
        return 0;
    }
    const std::vector<float>& values = (*_heroAdd)[static_cast<size_t>(quaIdx)];
    if (levelIdx < 0 || static_cast<size_t>(levelIdx) >= values.size()) {
        return 0;
    }
    return values[static_cast<size_t>(levelIdx)];
}

void JCHeroCardAbility::UpdateData() {
    for (auto& [id, row] : herocardability) {
        row.UpdateAttr();
    }
}

std::vector<const JCHeroCardAbilityData*> JCHeroCardAbility::GetBuffCfg(const std::vector<int32_t>& ids) const {
    std::vector<const JCHeroCardAbilityData*> out;
    out.reserve(ids.size());
    for (int32_t id : ids) {
        // Unknown ids are left out, so the result can be shorter than ids and positions need not
        // match; a repeated id gives its row again.
        if (const JCHeroCardAbilityData* row = herocardability.Find(id)) {
            out.push_back(row);
        }
    }
    return out;
}

}  // namespace wendle
