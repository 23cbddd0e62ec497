// The derived data of one pass variable over one group's level rows: level, scores, bought tiers
// and the status of every tier at a level.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "activities/UIBaseBattlePassData.h"
#include "activities/UIBaseBattlePassMgr.h"
#include "config/tables/PassTables.gen.h"
#include "engine/json/OrderedMap.h"

namespace wendle {

struct CJsonVar;

/// A pass group's level rows by row id, in the order they were found in the table.
using PassLevelRows = eng::OrderedMap<int32_t, std::shared_ptr<const JCCampaignBattlePassData>>;

/// Immutable once made. The tiers are those of the group's top row (at most three); a group
/// without rows derives no next level, no score and no tier.
class CurPassInfoData {
public:
    using AwardStatus = UIBaseBattlePassData::AwardStatus;
    using BattlePassBuyType = UIBaseBattlePassMgr::BattlePassBuyType;

    CurPassInfoData(std::shared_ptr<const CJsonVar> _timeVar, std::shared_ptr<const PassLevelRows> _cfgs);

    /// Bit (type - 1) of `value`; false for any other type.
    [[nodiscard]] static bool IsTypeBuy(BattlePassBuyType type, const CJsonVar& timeVar);
    /// `Locked` when not bought, else the shared claim rule.
    [[nodiscard]] static AwardStatus GetAwardStatus(int32_t type, const CJsonVar& timeVar, int32_t rewardLevel,
                                                    bool isbuy);
    /// Position i for tier i + 1 where `isBuyList` has an entry; `Unsigned` beyond.
    [[nodiscard]] std::array<AwardStatus, 3> GetListAwardStatus(const CJsonVar& timeVar, int32_t rewardLevel) const;
    /// The first row (in order) with a claimable tier: true, and `level` is its level; else false
    /// and `level` is left as it was.
    [[nodiscard]] bool HaveCanGetAward(int32_t& level) const;

    [[nodiscard]] const std::shared_ptr<const CJsonVar>& timeVar() const { return _timeVar; }
    [[nodiscard]] const std::shared_ptr<const PassLevelRows>& cfgs() const { return _cfgs; }
    [[nodiscard]] int32_t curAllScore() const { return _curAllScore; }
    [[nodiscard]] int32_t curLV() const { return _curLV; }
    [[nodiscard]] int32_t showMaxScore() const { return _showMaxScore; }
    [[nodiscard]] int32_t curShowScore() const { return _curShowScore; }
    [[nodiscard]] const std::vector<bool>& isBuyList() const { return _isBuyList; }

    // The row rules every pass shares.
    /// The last row (the top level); null without rows.
    [[nodiscard]] static const JCCampaignBattlePassData* TopRow(const PassLevelRows& rows);
    /// The top row when `curLV` is at or above its level, else the first row of level `curLV` + 1,
    /// else null.
    [[nodiscard]] static const JCCampaignBattlePassData* NextLevelRow(const PassLevelRows& rows, int32_t curLV);
    /// `param` of the first row of level `curLV`; 0 when none.
    [[nodiscard]] static int32_t LevelScore(const PassLevelRows& rows, int32_t curLV);
    /// Score needed from `curLV` to the next level, at least 0 (0 at the top).
    [[nodiscard]] static int32_t ShowMaxScore(const PassLevelRows& rows, int32_t curLV);
    /// `allScore` less the score of `curLV`.
    [[nodiscard]] static int32_t ShowScore(const PassLevelRows& rows, int32_t curLV, int32_t allScore);
    /// The tier count of a row, at most the three a status list holds.
    [[nodiscard]] static int32_t TierCount(const JCCampaignBattlePassData* row);

private:
    std::shared_ptr<const CJsonVar> _timeVar;    ///< `_timeVar`
    std::shared_ptr<const PassLevelRows> _cfgs;  ///< `_cfgs`
    int32_t _curAllScore = 0;                    ///< `_curAllScore` = `values[2]`
    int32_t _curLV = 0;                          ///< `_curLV` = `values[0]`
    int32_t _showMaxScore = 0;                   ///< `_showMaxScore`
    int32_t _curShowScore = 0;                   ///< `_curShowScore`
    std::vector<bool> _isBuyList;                ///< `_isBuyList`: entry i for tier i + 1
};

}  // namespace wendle
