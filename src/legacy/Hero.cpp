// Hero: reading its record, skill experience, stars and talent.
#include "legacy/Hero.h"

#include <algorithm>

#include "config/legacy/Common.gen.h"
#include "config/legacy/Data.h"
#include "config/legacy/Item.gen.h"
#include "legacy/HeroModel.h"

namespace wendle::legacy {

// Loads a hero's record and keeps the values derived from it in step: skill experience yields the
// skill level, stars yield bonuses. The read order matters. SetSkillExp looks its level up by
// m_secQuality, so quality is stored first; SetStarLevel compares against Level, so Level is set
// before the stars. A null record reads as 0 throughout, which the clamps turn into level 1 and
// star 1.
void Hero::PreInitialize(const Data* data, bool isAttacker) {
    MilitaryUnit::PreInitialize(data, isAttacker);
    if (data && data->hasProperty("rc")) {
        ReliveCd = data->getInteger("rc");
    }
    m_secQuality = ItemConfig ? ItemConfig->quality : 0;
    const auto read = [&](const char* key) { return data ? data->getInteger(key) : 0; };
    SetSkillExp(read("sexp"));
    Level = std::clamp(read("l"), 1, Constants::HERO_MAX_LEVEL);
    m_secEXP = read("exp");
    SetStarLevel(std::clamp(read("q"), 1, Constants::HERO_STAR_MAX_LEVEL));
    m_secTalentType = read("tt");
    m_secTalentLv = read("tl");
}

void Hero::SetSkillExp(int32_t value) {
    m_secSkillPoint = value;
    const int32_t level = HeroModel::GetSkillLevel(m_secQuality, value);
    // Compared with the old level before that is overwritten below. OnUnitEnter clears the
    // cooldown, so an upgraded skill can fire at once; a falling level leaves the skill as it was
    // set up.
    if (level > m_secSkillLevel && m_pSkill) {
        m_pSkill->InitSkill(ItemConfig ? ItemConfig->skillId : 0, this, level);
        m_pSkill->OnUnitEnter();
    }
    m_secSkillLevel = level;
    SetCurSkillExp();
}

void Hero::SetCurSkillExp() {
    int32_t rest = m_secSkillPoint;
    // Quality 1 with 3000 points is level 4: taking off 1500, 700 and 0 for levels 3 to 1 leaves
    // 800.
    for (int32_t k = m_secSkillLevel - 1; k >= 1; --k) {
        rest -= HeroModel::GetSkillExp(m_secQuality, k);
    }
    m_secCurSkillExp = std::max(0, rest);
}

int32_t Hero::GetSkillLv() const { return HeroModel::GetSkillLevel(m_secQuality, m_secSkillPoint); }

void Hero::SetStarLevel(int32_t value) {
    if (value >= 2 && ItemConfig) {
        if (const HERO_STAR_DATA* star = ItemConfig->GetHeroStar(value)) {
            // Equality, not a minimum: star 3 pays out at level 40, but not at 41.
            if (Level == Constants::HERO_STAR_TO_LEVEL * (value - 1) && !ItemConfig->heroStarList.empty()) {
                HP += star->hp;
                HPMax += star->hp;
                m_Damage += star->damage;
            }
        }
    }
    if (value >= 2) {
        AttackRange += GetHeroStarProp(value, 1);
        MaxSpeed += GetHeroStarProp(value, 2);
    }
    m_secStarLv = value;
}

int32_t Hero::GetHeroStarProp(int32_t lv, int32_t type) const {
    if (lv <= 0 || !ItemConfig) {
        return 0;
    }
    int32_t sum = 0;
    for (int32_t n = std::min(lv, Constants::HERO_STAR_MAX_LEVEL); n >= 1; --n) {
        if (const HERO_STAR_DATA* star = ItemConfig->GetHeroStar(n)) {
            sum += type == 1 ? star->range : star->speed;
        }
    }
    return sum;
}

void Hero::InitTalent(int32_t type, int32_t lv) {
    // A refused talent leaves the present talent and second skill untouched.
    if (type == 0 || lv <= 0) {
        return;
    }
    m_pSkill2.reset();
    m_secTalentType = type;
    m_secTalentLv = std::clamp(lv, 0, Constants::HERO_TALENT_MAX_LEVEL);
}

eng::Vector2 Hero::GetHitPoint() const {
    if (ItemConfig && ItemConfig->air >= 1) {
        return {Position.x, Position.y + static_cast<float>(Constants::AIR_HEIGHT)};
    }
    return Position;
}

}  // namespace wendle::legacy
