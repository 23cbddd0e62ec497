// ISkill: the skill set-up and its cooldown gate.
#include "legacy/ISkill.h"

#include <cmath>

#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "legacy/CommonUtil.h"
#include "legacy/Hero.h"
#include "util/log/DebugLogger.h"

namespace wendle::legacy {

// Prepares a skill from its config row and owner, then gates its use by time. InitSkill fixes the
// damage when it runs, so a later change to the owner's damage counts only after another call.
// OnUnitEnter and OnFire share m_nPrevSkillTime, where 0 stands for no earlier use.
void ISkill::InitSkill(int32_t skillType, Hero* owner, int32_t level) {
    SkillType = skillType;
    SkillLevel = level;
    m_ItemConfig = Config::GetItem(skillType);
    m_sName = "skillname_" + std::to_string(skillType);
    m_sDesc = "skilldesc_" + std::to_string(skillType);
    const int32_t damage = owner != nullptr ? owner->m_Damage : 0;
    const int32_t rate = m_ItemConfig ? m_ItemConfig->Get("dpsRate", level - 1) : 0;
    // The two ints are multiplied first, as whole numbers, before the percentage.
    const int64_t product = static_cast<int64_t>(damage) * rate;
    // Rounds up: damage 33 at rate 150 gives 4950, then 49.5, stored as 50.
    m_secDamage = static_cast<int32_t>(std::ceil(static_cast<double>(product) * 0.01));
    m_pOwnerHero = owner;
    m_secLevel = level;
    if (owner != nullptr && owner->ItemConfig) {
        m_secSkillCD = owner->ItemConfig->skillCD * 1000;
    }
}

void ISkill::OnUnitEnter() { m_nPrevSkillTime = 0; }

bool ISkill::OnFire() {
    if (m_secSkillCD <= 0) {
        return true;
    }
    const int64_t now = CommonUtil::MillSecondNow();
    // A refused try keeps the stored time, so repeated tries don't prolong the wait.
    if (m_nPrevSkillTime != 0 && now - m_nPrevSkillTime < m_secSkillCD) {
        DebugLogger::Log("技能时间未到");
        return false;
    }
    m_nPrevSkillTime = now;
    DebugLogger::Log("CD时间 {0}", now);
    return true;
}

}  // namespace wendle::legacy
