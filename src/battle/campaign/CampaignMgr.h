// The campaign manager: the player's campaign record from the login, the variable
// "campaign_data" and the stage pushes, one campaign object per configured campaign, and the
// stage-data request that keeps score, stage and mustering current.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/campaign/CampaignData.h"
#include "engine/math/Vector3.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct CSTcpMsg;
struct MsgRspLogin;

class CampaignMgr : public Singleton<CampaignMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using StageMap = eng::OrderedMap<int32_t, std::shared_ptr<CJsonCampaignStageData>>;

    CampaignMgr();
    ~CampaignMgr() override;

    /// Loads the campaign objects and subscribes to the stage-data reply, the variable and
    /// stage pushes.
    void Initialize() override;
    void Uninitialize() override;

    /// The scroll position of the campaign map; (0, 0, 0) moves it to the current stage's focus.
    static eng::Vector3 MapPoint;
    /// Set whenever the current stage changes; the campaign screen clears it after its dialog.
    static bool StageChange;

    /// One campaign object per row of the campaign table, none of them with a record.
    void InitCfg();
    /// Builds a new record from the variable and the login's stage map (none: an empty map) and
    /// hands it to its campaign; fires nothing.
    void InitCampaignData(const StageMap* stages);
    /// Takes the variable again: stage count, id and activity silently; an energy or purchase
    /// change updates, fires and asks for the stage data.
    void SetVarData();

    void SetEnergy(int32_t campaignEnergy, int32_t buyTimes);
    void SetCurStage(int32_t stage);
    void SetScore(int32_t campaignScore);
    void SetUnit(int32_t gatheringUnitNum);
    /// Hands `svrData` to its campaign object (making one from the table when missing) and fires
    /// the update.
    void UpdateCampaignData(const std::shared_ptr<CJsonCampain>& svrData);
    /// A stage push: deletions, then updates, then the stage-data request in every case.
    void OnDataUpdate(const std::shared_ptr<StageMap>& updateCampaignStage,
                      const std::shared_ptr<std::vector<int32_t>>& deleteCampaignStage);

    /// Asks for score, stage and mustering; only while the player is in a campaign.
    void ReqCampaignStageData();

    [[nodiscard]] std::shared_ptr<CampaignData> GetCampaignData(int32_t id) const;
    [[nodiscard]] std::shared_ptr<CampaignData> GetCurCampaignData() const;
    [[nodiscard]] const std::shared_ptr<CJsonCampain>& ServerData() const { return _svrData; }

    int32_t LastDefenseCost = 0;
    int64_t LastBattleID = 0;

private:
    void RspCampaignStateData(const std::shared_ptr<CSTcpMsg>& msg);

    std::map<int32_t, std::shared_ptr<CampaignData>> _activeCampaign;
    std::shared_ptr<JCCampaignBase> _allCampaignCfg;
    std::shared_ptr<CJsonCampain> _svrData;
};

}  // namespace wendle
