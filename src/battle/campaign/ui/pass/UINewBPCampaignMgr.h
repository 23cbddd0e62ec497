// The campaign battle pass's manager: its configuration by group and level, the sale rows, the items of the claim in
// progress, and the red dot of the current campaign's function.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "config/tables/PassTables.gen.h"
#include "events/CEventOwner.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// Created and initialized on first access. The player model's red dots read its level count and the campaign
/// manager asks it to recount through the pass port (`InstallPort`).
class UINewBPCampaignMgr : public Singleton<UINewBPCampaignMgr>,
                           public AutoCreateSingletonAttribute,
                           public CEventOwner {
public:
    static constexpr int32_t campaignPassType = 1;  ///< the campaign pass's id ("pass_1")
    // The server's indices of the three reward tracks.
    static constexpr int32_t NormalTypeConstSer = 0;
    static constexpr int32_t Advance1TypeConstSer = 1;
    static constexpr int32_t Advance2TypeConstSer = 2;
    static constexpr const char* kRedDotKey = "1002";  ///< badge of the campaign function

    /// Fills the pass port's campaign operations with this manager, keeping the other passes' answers.
    static void InstallPort();

    void Initialize() override;
    void Uninitialize() override;

    /// Builds `Cfgs` once from the pass table (rows of level 0 are left out).
    void InitCfg();
    /// The row of `groupId` and `lv`, or null.
    [[nodiscard]] const JCCampaignBattlePassData* GetConfig(int32_t groupId, int32_t lv);
    /// The last sale row (table order) of `groupid` and `lev`; none: a log line and null.
    [[nodiscard]] const JCJudianZhanBattlePassSellData* GetSellConfig(int32_t groupid, int32_t lev);
    /// The number of level rows of `groupId` (0 without any).
    [[nodiscard]] int32_t MaxLevel(int32_t groupId);
    /// Writes badge "1002" of the current campaign's function: the levels with a claimable reward.
    void UpdateRedPoint();

    [[nodiscard]] std::vector<JCItemData>& JCItemDatasAward() { return itemDatasAward_; }

    std::map<int32_t, std::map<int32_t, JCCampaignBattlePassData>> Cfgs;  ///< group -> level -> row

private:
    std::vector<JCItemData> itemDatasAward_;                  ///< `JCItemDatasAward`
    std::shared_ptr<const JCJudianZhanBattlePassSell> sell_;  ///< keeps the sale rows handed out alive
};

}  // namespace wendle
