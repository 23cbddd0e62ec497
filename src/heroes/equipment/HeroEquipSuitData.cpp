// An equipment suit's texts and its skill.
#include "heroes/equipment/HeroEquipSuitData.h"

#include <utility>

#include "config/JCManager.h"
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TalentData.h"

namespace wendle {

// Answers an equipment suit's texts from its table row, and its skill from the hero talent table.
// The plain getters read the row directly and fall back to 0 or an empty string without one, while
// the skill texts go through SuitSkill, which looks the talent up and keeps it.
HeroEquipSuitData::HeroEquipSuitData(std::shared_ptr<JCHeroEquipSuitData> localCfg) : _localCfg(std::move(localCfg)) {}

HeroEquipSuitData::~HeroEquipSuitData() = default;

int32_t HeroEquipSuitData::ID() const { return _localCfg ? _localCfg->id : 0; }

std::string HeroEquipSuitData::Name() const { return _localCfg ? _localCfg->name() : std::string(); }

std::string HeroEquipSuitData::TypeName() const { return _localCfg ? _localCfg->typename_() : std::string(); }

std::shared_ptr<TalentData> HeroEquipSuitData::SuitSkill() {
    // Only a found talent is kept: if the talent table is missing or gives null, the next call
    // looks again.
    if (!_suitSkill && _localCfg) {
        if (const auto talents = JCManager::Instance()->GetConfig<JCHeroTalent>()) {
            _suitSkill = talents->GetTalentData(_localCfg->skillid(), 1);
        }
    }
    return _suitSkill;
}

std::string HeroEquipSuitData::SkillName() {
    const auto skill = SuitSkill();
    return skill ? skill->Name() : std::string();
}

std::string HeroEquipSuitData::SkillDesc() {
    const auto skill = SuitSkill();
    return skill ? skill->Desc() : std::string();
}

std::string HeroEquipSuitData::Icon() const { return _localCfg ? _localCfg->icon() : std::string(); }

std::string HeroEquipSuitData::BigIcon() const { return _localCfg ? _localCfg->bigicon() : std::string(); }

}  // namespace wendle
