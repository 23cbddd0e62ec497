// SkillStatus: timing of a status and the checks over an entity's status list.
#include "legacy/SkillStatus.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "legacy/CommonUtil.h"
#include "legacy/Entity.h"

namespace wendle::legacy {

namespace {

/// A source type in a check that accepts the status's own.
bool SourceMatches(HV_STATUS_SOURCE_TYPE wanted, HV_STATUS_SOURCE_TYPE own) {
    // The wildcard works one way: asking for NORMAL accepts a SKILL status, but asking for SKILL
    // does not accept a NORMAL one.
    return wanted == HV_STATUS_SOURCE_TYPE::HV_STATUS_SOURCE_TYPE_NORMAL || wanted == own;
}

/// Removes the statuses of `marked` from the list.
void RemoveMarked(std::vector<std::shared_ptr<SkillStatus>>& list, const std::vector<const SkillStatus*>& marked) {
    if (marked.empty()) {
        return;
    }
    // Erasing happens here, after the callers' loops, because removing entries during their
    // range-for would invalidate its iterators. The marked pointers are only compared, and null
    // entries stay in the list.
    std::erase_if(list, [&](const std::shared_ptr<SkillStatus>& s) {
        return s && std::find(marked.begin(), marked.end(), s.get()) != marked.end();
    });
}

}  // namespace

// Both ends count as active: with the clock at 10000, a length of 500 acts from 10000 up to and
// including 10500.
void SkillStatus::SetTime(int32_t timeLength) {
    startTime = CommonUtil::MillSecondNow();
    endTime = startTime + timeLength;
}

bool SkillStatus::CheckStatus(HV_SKILL_STATUS_TYPE type, Entity* target, int32_t sourceId,
                              HV_STATUS_SOURCE_TYPE sourceType) {
    if (target == nullptr || target->skillStatus.empty()) {
        return false;
    }
    // The clock is read once, so every status in the walk is judged against the same moment.
    const int64_t now = CommonUtil::MillSecondNow();
    std::vector<const SkillStatus*> marked;
    for (const std::shared_ptr<SkillStatus>& s : target->skillStatus) {
        if (!s) {
            continue;
        }
        const bool active = s->IsActive(now);
        if (s->statusType == type && (sourceId == 0 || sourceId == s->m_nSourceId) && active &&
            SourceMatches(sourceType, s->m_eSourceType) && s->m_sAmount != 0) {
            // A match ends the walk; pruning waits for a check that finds nothing.
            return true;
        }
        if (!active || s->m_sAmount == 0) {
            marked.push_back(s.get());
        }
    }
    RemoveMarked(target->skillStatus, marked);
    return false;
}

// Amounts add up rather than multiply: active statuses of 200 and 300 thousandths answer 0.5, and
// a negative one lowers the sum. The 64-bit sum leaves room for many 32-bit amounts.
float SkillStatus::CheckAmount(HV_SKILL_STATUS_TYPE type, Entity* target, HV_STATUS_SOURCE_TYPE sourceType) {
    if (target == nullptr || target->skillStatus.empty()) {
        return 0;
    }
    const int64_t now = CommonUtil::MillSecondNow();
    int64_t sum = 0;
    std::vector<const SkillStatus*> marked;
    for (const std::shared_ptr<SkillStatus>& s : target->skillStatus) {
        if (!s) {
            continue;
        }
        const bool active = s->IsActive(now);
        if (s->statusType == type && active && SourceMatches(sourceType, s->m_eSourceType)) {
            sum += s->m_sAmount;
        }
        // Unlike CheckStatus, this walk always reaches the end of the list before pruning, and it
        // keeps active statuses of amount 0.
        if (!active) {
            marked.push_back(s.get());
        }
    }
    RemoveMarked(target->skillStatus, marked);
    return static_cast<float>(static_cast<double>(sum) * 0.001);
}

// The check's answer is discarded, so its one effect is on the defender's list: when no active
// INVINCIBLE status is found, the inactive and zero-amount entries are pruned. A null defender is
// turned away inside CheckStatus.
int32_t SkillStatus::GetDamage(int32_t damage, Entity* attacker, Entity* defender, bool isRebound) {
    (void)damage;
    (void)attacker;
    (void)isRebound;
    (void)CheckStatus(HV_SKILL_STATUS_TYPE::HV_SKILL_STATUS_INVINCIBLE, defender, 0,
                      HV_STATUS_SOURCE_TYPE::HV_STATUS_SOURCE_TYPE_NORMAL);
    return 0;
}

}  // namespace wendle::legacy
