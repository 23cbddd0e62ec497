// The battle pass manager of the passes named by their config group (equipment, world-map, hero
// and returning passes): the current group's derived data and level lines, the claim and purchase
// requests, and the four pass red dots.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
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

/// The process-wide pass manager; created on first use. It holds the data of one group at a time,
/// the current group, read from the player copy's variable "pass_{group}". Rows and lines are
/// built once per group and kept for the life of the process; the client never changes a pass:
/// the server's pushed variable refreshes everything.
class BasePassMgr : public Singleton<BasePassMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t GROUP1 = 20010;       ///< `GROUP1`: equipment pass 1
    static constexpr int32_t GROUP2 = 20011;       ///< `GROUP2`: equipment pass 2
    static constexpr int32_t GROUP_SLG = 15;       ///< `GROUP_SLG`: the world-map pass
    static constexpr int32_t kOldPass = 20405;     ///< the returning player's pass
    static constexpr int32_t kSlgDotKind = 30004;  ///< the world-map pass's red-dot key number

    using SellRows = eng::OrderedMap<int32_t, std::shared_ptr<const JCJudianZhanBattlePassSellData>>;

    BasePassMgr();
    ~BasePassMgr() override;
    /// Refreshes on every change of player variables.
    void Initialize() override;
    void Uninitialize() override;
    /// The four pass red dots, in order: "equipPass1", "equipPass2", the hero pass, the world map.
    void UpdateRedDot() override;
    /// Run by the hero equipment's login step: the red dots.
    void InitByLogin();
    /// Builds the group's rows and lines when missing, makes the group current and updates it.
    void InitCfgByID(int32_t group);  ///< `_InitCfgByID`
    /// Re-derives the current group's data when its variable changed, then fires `UpdateUIPass`.
    void UpdateData();
    /// `timeVar` becomes a new variable with the same numbers and the same `values` map (shared).
    void CopyTimeVar(const std::shared_ptr<CJsonVar>& locktimeVar);

    /// The group's top row; null without rows.
    [[nodiscard]] std::shared_ptr<const JCCampaignBattlePassData> GetDataPassMaxData(int32_t group) const;
    /// The current group's next-level row for `curLV` (the top row at or above the top).
    [[nodiscard]] const JCCampaignBattlePassData* GetDataPassByLv(int32_t curLV) const;
    /// `param` of the current group's first row of level `curLV`; 0 when none.
    [[nodiscard]] int32_t GetCurSocre(int32_t curLV) const;                            ///< (sic)
    [[nodiscard]] int32_t GetCurShowSocre(int32_t curLV, int32_t _curAllScore) const;  ///< (sic)
    /// The current group's first sell row of tier `Lev` `type`; null when none.
    [[nodiscard]] std::shared_ptr<const JCJudianZhanBattlePassSellData> GetPassSellDataByLev(int32_t type) const;
    /// The same for `group` (whose rows an earlier `InitCfgByID` built), whichever group is current.
    [[nodiscard]] std::shared_ptr<const JCJudianZhanBattlePassSellData> GetPassSellDataByLev(int32_t group,
                                                                                             int32_t type) const;

    /// Buys sell row `id`.
    void BuyMsgSend(int32_t id);
    /// Claims one reward (tier position, level) or, with 0 and 0, every claimable one of the pass.
    void ReqReceivePassRewards(int32_t Passtype, int32_t PassLevel, int32_t RewardLevel);

    /// The group's pass has a claimable reward; selects the group when its variable exists.
    [[nodiscard]] bool UpdateEquipPassRedDot(int32_t group);
    /// The same for the current hero-arena season's pass; false between seasons.
    [[nodiscard]] bool UpdateHeroBattlePassRedDot();
    /// The returning player's pass (group 20405).
    [[nodiscard]] bool UpdateOldPassRedDot();

    [[nodiscard]] int32_t CurGroup() const { return _curGroup; }
    /// The current group's data; null before the first update.
    [[nodiscard]] const std::shared_ptr<CurPassInfoData>& GetCurPassInfoData() const { return _curPassInfoData; }
    [[nodiscard]] const std::map<int32_t, std::vector<OperationYRPassDataItemInfo>>& passDataItemInfoListDic() const {
        return _passDataItemInfoListDic;
    }

    std::shared_ptr<CJsonVar> timeVar;         ///< `timeVar`: the copy of the current group's variable
    std::vector<JCItemData> JCItemDatasAward;  ///< `JCItemDatasAward`: what the caller expects a claim to grant

private:
    void OnPlayerVarUpdateEnd();                                         ///< `OnPlayerVarUpdateEnd`
    void OnRspReceivePassRewards(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRspReceivePassRewards`
    void OnRspUnlockPassPayAward(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRspUnlockPassPayAward`
    [[nodiscard]] const PassLevelRows& CurRows() const;

    std::map<int32_t, std::shared_ptr<PassLevelRows>> _cfgsDics;  ///< `_cfgsDics`, by group
    std::map<int32_t, std::shared_ptr<SellRows>> _cfgSellsDics;   ///< `_cfgSellsDics`, by group
    int32_t _curGroup = 0;                                        ///< `_curGroup`
    int32_t _derivedGroup = 0;                                    ///< the group `_curPassInfoData` describes
    std::shared_ptr<CurPassInfoData> _curPassInfoData;            ///< `_curPassInfoData`
    std::map<int32_t, std::vector<OperationYRPassDataItemInfo>> _passDataItemInfoListDic;  ///< by group
};

}  // namespace wendle
