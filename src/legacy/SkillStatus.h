// SkillStatus: a timed status effect on an entity and the checks units ask before they move, fire or take damage.
#pragma once

#include <cstdint>

namespace wendle::legacy {

class Entity;

/// Kind of a timed status.
enum class HV_SKILL_STATUS_TYPE : int32_t {
    HV_SKILL_STATUS_DAMAGE_RATE = 1,
    HV_SKILL_STATUS_ARMOR_RATE = 2,
    HV_SKILL_STATUS_BLOCK = 3,
    HV_SKILL_STATUS_DAMAGE_REBOUND = 4,
    HV_SKILL_STATUS_DAMAGE_REBOUND_RND = 5,
    HV_SKILL_STATUS_DAMAGE_MISS = 6,
    HV_SKILL_STATUS_MOVE_SPEED_RATE = 7,
    HV_SKILL_STATUS_ATTACK_SPEED_RATE = 8,
    HV_SKILL_STATUS_ENERGY_REMOVE_CD = 9,
    HV_SKILL_STATUS_INTERVAL_LIFE_MODIFY = 10,
    HV_SKILL_STATUS_INVINCIBLE = 11,
};

/// Kind of what set a status; NORMAL in a check means any source.
enum class HV_STATUS_SOURCE_TYPE : int32_t {
    HV_STATUS_SOURCE_TYPE_NORMAL = 0,
    HV_STATUS_SOURCE_TYPE_SKILL = 1,
    HV_STATUS_SOURCE_TYPE_TALENT = 2,
    HV_STATUS_SOURCE_TYPE_HERO_CARD = 3,
    HV_STATUS_SOURCE_TYPE_HERO_BASE = 4,
};

/// One timed status in an entity's list; it acts while StartTime <= now <= EndTime on the
/// engine's clock. Checks prune the statuses they find inactive.
class SkillStatus {
public:
    [[nodiscard]] int64_t StartTime() const { return startTime; }
    void SetStartTime(int64_t value) { startTime = value; }
    [[nodiscard]] int64_t EndTime() const { return endTime; }
    void SetEndTime(int64_t value) { endTime = value; }
    [[nodiscard]] int32_t GetAmount() const { return m_sAmount; }
    /// The status acts from now for `timeLength` milliseconds.
    void SetTime(int32_t timeLength);
    /// Acts at `now`.
    [[nodiscard]] bool IsActive(int64_t now) const { return startTime <= now && now <= endTime; }

    /// Whether the target has an active status of that kind with a non-zero amount, set by
    /// `sourceId` (0: any) and of `sourceType` (NORMAL: any). When there is none, the inactive
    /// statuses and those of amount 0 are removed.
    static bool CheckStatus(HV_SKILL_STATUS_TYPE type, Entity* target, int32_t sourceId,
                            HV_STATUS_SOURCE_TYPE sourceType);
    /// The summed strength of the target's active statuses of that kind and source type, as a
    /// fraction; inactive statuses are removed.
    static float CheckAmount(HV_SKILL_STATUS_TYPE type, Entity* target, HV_STATUS_SOURCE_TYPE sourceType);
    /// The damage a hit deals after statuses. No status changes a hit's damage yet and every hit
    /// is answered with 0, so no attacker damages a unit through it.
    static int32_t GetDamage(int32_t damage, Entity* attacker, Entity* defender, bool isRebound);

    int64_t startTime = 0;  ///< engine-clock milliseconds from which the status acts
    int64_t endTime = 0;    ///< engine-clock milliseconds until which it acts, inclusive
    HV_SKILL_STATUS_TYPE statusType = HV_SKILL_STATUS_TYPE::HV_SKILL_STATUS_DAMAGE_RATE;  ///< kind
    int32_t m_sAmount = 0;                                                                ///< strength, thousandths
    int32_t m_nSourceId = 0;                                                              ///< id of what set it
    HV_STATUS_SOURCE_TYPE m_eSourceType = HV_STATUS_SOURCE_TYPE::HV_STATUS_SOURCE_TYPE_NORMAL;  ///< kind of source
};

}  // namespace wendle::legacy
