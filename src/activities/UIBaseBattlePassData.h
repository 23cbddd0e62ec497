// The campaign pass dialog's view of one pass: its variable and the statuses of every level.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace wendle {

struct CJsonVar;

/// One pass as the campaign pass dialog shows it: the player's variable "pass_{id}" (from the
/// player copy) and, for levels 1 to `sumRewardLv`, the statuses of the three tiers.
class UIBaseBattlePassData {
public:
    /// The state of one tier's reward at one level.
    enum class AwardStatus : int32_t {
        Unsigned = 0,  ///< level not yet attained
        Signed = 1,    ///< reached and claimable
        Rewarded = 2,  ///< claimed
        Locked = 3,    ///< tier not bought
    };
    /// The statuses of one level, position i for tier i + 1.
    struct StateData {
        std::array<AwardStatus, 3> status{};
    };

    explicit UIBaseBattlePassData(int32_t battlePassId);

    /// Takes the variable "pass_{id}"; without one it logs the id and holds none.
    void InitTimeVar(int32_t battlePassId);
    /// Takes the variable again; the statuses wait for the next `SetSumRewardLv`.
    void RefreshData();
    /// True when NO variable is held (the dialog shows its time left only while this is false).
    [[nodiscard]] bool IsValidData() const;
    /// Tier `type` (1 to 3) is bought; false without a variable.
    [[nodiscard]] bool IsTypeBuy(int32_t type) const;
    [[nodiscard]] AwardStatus GetAwardStatus(int32_t type, int32_t rewardLevel) const;
    [[nodiscard]] std::array<AwardStatus, 3> GetListAwardStatus(int32_t rewardLevel) const;
    /// Stores the count and rebuilds `StateList` for levels 1 to it (none for a count below 1).
    void SetSumRewardLv(int32_t SumRewardLv);
    /// The statuses of level `RewardLv`; outside 1 to `sumRewardLv` it logs and gives null.
    [[nodiscard]] const StateData* GetStateDatasByRewardLv(int32_t RewardLv) const;
    /// Some level of `StateList` has a claimable tier.
    [[nodiscard]] bool HaveCanGetAward() const;

    // The variable's readers; 0 without a variable (callers check `IsValidData` first).
    [[nodiscard]] int32_t Group() const;        ///< `values[1]`
    [[nodiscard]] int32_t Level() const;        ///< `values[0]`
    [[nodiscard]] int32_t Score() const;        ///< `values[2]`
    [[nodiscard]] int64_t Expire_time() const;  ///< `expire_time`
    [[nodiscard]] const std::shared_ptr<CJsonVar>& timevar() const { return _timevar; }

    int32_t sumRewardLv = 0;           ///< `sumRewardLv`: levels of the pass, as the dialog gives them
    std::vector<StateData> StateList;  ///< `StateList`: entry L - 1 holds level L

private:
    std::shared_ptr<CJsonVar> _timevar;  ///< `_timevar`; null when the player has none
    int32_t _battlePassId = 0;           ///< `_battlePassId`
};

}  // namespace wendle
