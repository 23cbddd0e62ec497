// The campaign manager: the player's campaign record from the login, the variable
// "campaign_data" and the stage pushes, one campaign object per configured campaign, and the
// stage-data request that keeps score, stage and mustering current.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/campaign/CampaignData.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct CSTcpMsg;
struct CJsonUnit;
struct MsgRspLogin;
class LoginFanOut;

class CampaignMgr : public Singleton<CampaignMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using StageMap = eng::OrderedMap<int32_t, std::shared_ptr<CJsonCampaignStageData>>;

    CampaignMgr();
    ~CampaignMgr() override;

    /// Loads the campaign objects and subscribes to the stage-data reply, the variable and
    /// stage pushes.
    void Initialize() override;
    void Uninitialize() override;
    /// Recounts the badges of every open campaign; first every campaign function's badges go to 0.
    void UpdateRedDot() override;

    /// The login: every campaign object reset, the record rebuilt from the login's stages and the
    /// variable, then the stage data, the campaign chat and the top-list ids asked for.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    /// Installs the campaign look-ups that the feature gate and the player model read.
    static void InstallPort();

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
    /// Opens the intelligence mission of row `id`, locking the screen until the reply.
    void ReqOpenIntelligence(int32_t id);
    /// Starts event `eventType` of mission `id` with `units` (none: no unit).
    void ReqStartIntelligence(int32_t id, int32_t eventType, const std::vector<std::shared_ptr<CJsonUnit>>* units);
    /// Asks for the ids of the campaigns that have a top list, locking the screen until the reply.
    void ReqTopRankList();
    /// Empties the top lists and asks for the ids again.
    void InitTopList();
    /// The campaigns that have a top list, ascending.
    [[nodiscard]] const std::vector<int32_t>& GetTopRankList() const { return _topRankListId; }

    /// The function id of the child of the campaign entry that opens campaign `campaignID`; 0 for none.
    [[nodiscard]] int32_t GetCampaignFuncID(int32_t campaignID) const;
    /// The "base" badge of `campaign`'s function: 1 when its energy is full and it is active.
    void UpdateEnergyRedDot(const CampaignData& campaign, int32_t funcID) const;
    /// The campaign pass and the gather battle write their badges of the current campaign.
    void UpdateOtherFuncRedDot() const;

    /// The function id of the current campaign, matched on the children's open-parameter text; 0
    /// outside a campaign or without a match.
    [[nodiscard]] int32_t GetCurCampaignFuncID() const;

    [[nodiscard]] std::shared_ptr<CampaignData> GetCampaignData(int32_t id) const;
    [[nodiscard]] std::shared_ptr<CampaignData> GetCurCampaignData() const;
    [[nodiscard]] const std::shared_ptr<CJsonCampain>& ServerData() const { return _svrData; }

    int32_t LastDefenseCost = 0;
    int64_t LastBattleID = 0;

    /// The campaign entry, whose children each open one campaign.
    static constexpr int32_t kCampaignFuncID = 11000;

private:
    /// Whether `funcID` is a function of the campaign kind whose campaign is open.
    [[nodiscard]] bool IsCampaignFuncOpen(int32_t funcID) const;
    void InitNetEvent();
    void InitIntelligenceEvent();
    void RspCampaignStateData(const std::shared_ptr<CSTcpMsg>& msg);
    void RspOpenIntelligence(const std::shared_ptr<CSTcpMsg>& msg);
    void RspStartIntelligence(const std::shared_ptr<CSTcpMsg>& msg);
    void RspTopRankList(const std::shared_ptr<CSTcpMsg>& msg);

    std::map<int32_t, std::shared_ptr<CampaignData>> _activeCampaign;
    std::shared_ptr<JCCampaignBase> _allCampaignCfg;
    std::shared_ptr<CJsonCampain> _svrData;
    std::vector<int32_t> _topRankListId;
    std::map<int32_t, int32_t> _funcCfgs;  // campaign id -> function id
};

}  // namespace wendle
