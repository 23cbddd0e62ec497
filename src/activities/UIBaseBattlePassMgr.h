// The pass status evaluator: bought tiers, the status of a tier at a level, and the count of
// claimable levels, from a pass variable alone.
#pragma once

#include <array>
#include <cstdint>

#include "activities/UIBaseBattlePassData.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct CJsonVar;

/// The process-wide, stateless evaluator of pass variables, by level number and without config
/// rows; every evaluation covers the three tiers. The variable's `value` holds the bought tiers
/// as bits (bit 0 tier 1), `values[0]` the level and `values[t x 100 + k]` the claimed rewards of
/// tier t for levels 31k to 31k + 30, one bit per level.
class UIBaseBattlePassMgr : public Singleton<UIBaseBattlePassMgr>,
                            public AutoCreateSingletonAttribute,
                            public CEventOwner {
public:
    using AwardStatus = UIBaseBattlePassData::AwardStatus;
    /// The tiers of a pass.
    enum class BattlePassBuyType : int32_t {
        NormalType = 1,    ///< the free tier
        Advance1Type = 2,  ///< the first bought tier
        Advance2Type = 3,  ///< the second bought tier
    };

    ~UIBaseBattlePassMgr() override;
    void Initialize() override;
    void Uninitialize() override;

    /// Bit (type - 1) of `value`; any other type logs and gives false, as does no variable.
    [[nodiscard]] bool IsTypeBuy(BattlePassBuyType type, const CJsonVar* timeVar) const;
    /// `Locked` unless the tier is bought, else the claim rule (`ClaimStatus`).
    [[nodiscard]] AwardStatus GetAwardStatus(BattlePassBuyType type, const CJsonVar* timeVar,
                                             int32_t rewardLevel) const;
    /// [tier 1, tier 2, tier 3] at that level.
    [[nodiscard]] std::array<AwardStatus, 3> GetListAwardStatus(const CJsonVar* timeVar, int32_t rewardLevel) const;
    /// How many levels from 1 to `maxSumRewardLv` of the player's "pass_{battlepassID}" have a
    /// claimable tier; 0 without that variable.
    [[nodiscard]] int32_t HaveCanGetAward(int32_t battlepassID, int32_t maxSumRewardLv) const;

    /// The status of a bought tier `type` at `rewardLevel`: `Rewarded` when its claim bit is set,
    /// else `Signed` once the level is reached, else `Unsigned`. Every pass shares this rule.
    [[nodiscard]] static AwardStatus ClaimStatus(int32_t type, const CJsonVar& timeVar, int32_t rewardLevel);

    /// Installs the pass answers the player model asks for its red dots.
    static void InstallPort();
};

}  // namespace wendle
