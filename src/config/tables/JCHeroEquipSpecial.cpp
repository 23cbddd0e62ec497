// The exclusive piece's derived skills and texts.
#include "config/tables/JCHeroEquipSpecial.gen.h"

namespace wendle {

// Copies a non-empty skillId into SkillId where that is null or empty, keeping a filled one, and
// reads extra texts by key, with an empty string for a missing key.
void JCHeroEquipSpecialData::UpdateAttr() {
    if (!skillId.empty() && (!SkillId || SkillId->empty())) {
        SkillId = std::make_shared<std::vector<int32_t>>(skillId);
    }
}

std::string JCHeroEquipSpecialData::GetExtraStr(const std::string& key) const {
    const std::string* text = extraData.Find(key);
    return text ? *text : std::string();
}

void JCHeroEquipSpecial::UpdateData() {
    for (auto& [id, row] : equip_special) {
        row.UpdateAttr();
    }
}

}  // namespace wendle
