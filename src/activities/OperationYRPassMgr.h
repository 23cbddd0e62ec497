// The cross-server PvP activity's battle pass (config group 20009): its level lines, level, scores
// and bought tiers, the claim and purchase requests, and the activity's red dots on each change.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/CurPassInfoData.h"
#include "activities/OperationYRPassDataItemInfo.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
struct CJsonVar;

/// The process-wide manager of the PvP pass; created on first use. It works as the group passes
/// do (same variable layout, statuses and requests) for its one group, keeping the derived values
/// in its own fields and taking the tier count from the FIRST level row. The variable is
/// "pass_{type}" with the `type` of the first sell row (2, `passType`).
class OperationYRPassMgr : public Singleton<OperationYRPassMgr>,
                           public AutoCreateSingletonAttribute,
                           public CEventOwner {
public:
    using AwardStatus = UIBaseBattlePassData::AwardStatus;
    using SellRows = eng::OrderedMap<int32_t, std::shared_ptr<const JCJudianZhanBattlePassSellData>>;

    static constexpr int32_t GROUP = 20009;      ///< `GROUP`: the pass's config group
    static constexpr int32_t passType = 2;       ///< `passType`: the pass id of its variable
    static constexpr const char* PASS = "PASS";  ///< `PASS`: the pass's red-dot key

    ~OperationYRPassMgr() override;
    /// Loads the rows, derives the data when the variable exists, refreshes the activity's dots.
    void Initialize() override;
    void Uninitialize() override;

    /// Fills the sell rows and the level rows of group 20009, each only while empty.
    void InitCfg();  ///< `_InitCfg`
    /// Re-derives everything when the variable changed, then fires `UpdateUIOperationYRPass`.
    void UpdateData();
    /// The cross-server PvP activity's red dots, the pass's among them.
    void UpdateRed();
    /// Reads the variable again; `timeVar` becomes a new variable with its numbers and its
    /// `values` map (shared).
    void CopyTimeVar();

    /// The next-level row for `curLV` (the last line's row at or above its level); null when none.
    [[nodiscard]] const JCCampaignBattlePassData* GetDataPassByLv() const;
    [[nodiscard]] int32_t GetCurSocre() const;      ///< (sic) `param` of `curLV`'s first row; 0 when none
    [[nodiscard]] int32_t GetCurShowSocre() const;  ///< (sic) `curAllScore` less that `param`
    /// Positions beyond `isBuyList` stay `Unsigned`.
    [[nodiscard]] std::array<AwardStatus, 3> GetListAwardStatus(const CJsonVar& timeVar, int32_t rewardLevel) const;
    [[nodiscard]] AwardStatus GetAwardStatus(int32_t type, const CJsonVar& timeVar, int32_t rewardLevel,
                                             bool isbuy) const;
    /// The first row with a claimable tier: true and its level; else false, `level` untouched.
    [[nodiscard]] bool HaveCanGetAward(int32_t& level) const;
    /// The first sell row whose `Lev` is `type`; null when none.
    [[nodiscard]] std::shared_ptr<const JCJudianZhanBattlePassSellData> GetPassSellDataByLev(int32_t type) const;
    /// For every line and every claimable tier position, the first item of that tier's rewards
    /// (line order, then tier order).
    [[nodiscard]] std::vector<JCItemData> GetJCItemDatas() const;

    void BuyMsgSend(int32_t id);
    void ReqReceivePassRewards(int32_t Passtype, int32_t PassLevel, int32_t RewardLevel);

    [[nodiscard]] const std::vector<OperationYRPassDataItemInfo>& OperationYRPassDataItemInfoList() const {
        return OperationYRPassDataItemInfoList_;
    }
    [[nodiscard]] const std::vector<bool>& isBuyList() const { return _isBuyList; }
    [[nodiscard]] int32_t curLV() const { return _curLV; }
    [[nodiscard]] int32_t curAllScore() const { return _curAllScore; }
    [[nodiscard]] int32_t showMaxScore() const { return _showMaxScore; }
    [[nodiscard]] int32_t curShowScore() const { return _curShowScore; }
    /// "pass_{type of the first sell row}"; empty without sell rows.
    [[nodiscard]] std::string PassVarName() const;

    PassLevelRows Cfgs;                        ///< `Cfgs`: the level rows of group 20009, in table order
    SellRows CfgSells;                         ///< `CfgSells`: the sell rows of group 20009
    std::shared_ptr<CJsonVar> timeVar;         ///< `timeVar`: the copy of the variable; null before the first update
    std::vector<JCItemData> JCItemDatasAward;  ///< `JCItemDatasAward`: what the caller expects a claim to grant

private:
    void OnPlayerVarUpdateEnd();                                         ///< `OnPlayerVarUpdateEnd`
    void OnRspReceivePassRewards(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRspReceivePassRewards`
    void OnRspUnlockPassPayAward(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRspUnlockPassPayAward`

    std::vector<OperationYRPassDataItemInfo> OperationYRPassDataItemInfoList_;  ///< `_OperationYRPassDataItemInfoList`
    std::vector<bool> _isBuyList;  ///< `_isBuyList`: entry i for tier i + 1
    int32_t _curLV = 0;            ///< `_curLV`
    int32_t _curAllScore = 0;      ///< `_curAllScore`
    int32_t _showMaxScore = 0;     ///< `_showMaxScore`
    int32_t _curShowScore = 0;     ///< `_curShowScore`
};

}  // namespace wendle
