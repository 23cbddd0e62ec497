// The campaign manager: the player's campaign record from the login, the variable
// "campaign_data" and the stage pushes, one campaign object per configured campaign, the campaign
// requests and their replies, the top lists, the campaign badges and the daily pop-up checks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/campaign/CampaignData.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

struct CJsonPlayerBase;
struct CJsonUnit;
struct MsgRspLogin;
class LoginFanOut;

class CampaignMgr : public Singleton<CampaignMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using StageMap = eng::OrderedMap<int32_t, std::shared_ptr<CJsonCampaignStageData>>;

    CampaignMgr();
    ~CampaignMgr() override;

    /// Loads the tables and the campaign objects, then subscribes to the campaign replies and
    /// pushes, logout, the variable push, the stage push and function unlocks.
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

    /// What a stage-reward request claims (the request's `type`).
    enum class CampaignStageRewardType : int32_t {
        Campaign_FUNC_MUSTERED = 1,
        Campaign_FUNC_FIX = 2,
        Campaign_FUNC_TASK = 3,
        Campaign_FUNC_LOTTERY = 4,
        Campaign_FUNC_BATTLE = 50,
    };

    /// Asks for score, stage and mustering; only while the player is in a campaign.
    void ReqCampaignStageData();
    /// Claims the reward `type` of `id` (campaign, repair mission or task) in stage `stage`.
    void ReqCampaignStageReward(int32_t id, int32_t stage, int32_t type);
    /// Claims every reward left in the earlier stages.
    void ReqCampaignAllStageReward();
    /// Repairs the campaign building `id`.
    void ReqCampaignBuilding(int32_t id);
    /// Speeds the repair of campaign building `id` up.
    void ReqCampaignBuildingAcc(int32_t id);
    /// Musters `units`, each once; nothing for none or an empty list.
    void ReqMusteredCampaignUnits(const std::vector<std::shared_ptr<CJsonUnit>>* units);
    /// Buys energy; only while the player is in a campaign.
    void ReqBuyEnergy();
    /// Asks for the top list of campaign `id`; a cached one is announced at once instead.
    void ReqTopList(int32_t id);
    /// Draws from lottery row `id`; `callback` gets the exchange.
    void ReqLottery(int32_t id, bool isSingle, CSTcpMsg::Callback callback);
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
    /// The cached top list of campaign `id`; a new empty list (not stored) when none is cached.
    [[nodiscard]] std::vector<std::shared_ptr<CJsonPlayerBase>> GetTopRankPlayer(int32_t id) const;

    /// The battles of `group`, by id.
    [[nodiscard]] std::vector<const JCCampaignBattleData*> GetCampaignBattleConfigsByGroup(int32_t group) const;
    /// The first battle row of `id`, or null.
    [[nodiscard]] const JCCampaignBattleData* GetCampaignBattleConfigById(int64_t id) const;
    /// The musters of `group`, by id.
    [[nodiscard]] std::vector<const JCCampaignMusteredData*> GetCampaignMusteredConfigsByGroup(int32_t group) const;
    /// The first lottery row whose `lotteryid` is `id`, or null.
    [[nodiscard]] const JCCampaignLotteryData* GetLotteryFromID(int32_t id) const;
    /// The lottery rows of `group`, in table order.
    [[nodiscard]] std::vector<const JCCampaignLotteryData*> GetLotteryFromGroup(int32_t group) const;
    /// The shout keys of the first row of `chapter` and `step`: the player's side when `mine`.
    [[nodiscard]] std::vector<std::string> GetShoutList(int32_t chapter, int32_t step, bool mine) const;

    /// True when the war-opening screen has not been shown today.
    [[nodiscard]] bool CheckOpenToday() const;
    /// A stored daily pop-up value, "time#count".
    struct PopupValue {
        int64_t time = 0;   ///< server time in seconds of the last ask
        int32_t count = 0;  ///< asks on that day
        bool operator==(const PopupValue&) const = default;
    };
    /// Reads a stored pop-up value; a part that is missing or not a whole number counts 0.
    [[nodiscard]] static PopupValue ParsePopupValue(std::string_view text);
    /// How often the daily pop-up was asked for today; 0 on another day.
    [[nodiscard]] int32_t GetLastTime() const;
    /// Stores `count` with the current time.
    void SetLastTime(int32_t count);
    /// The current campaign's id on the second ask of a day while it is open; -1 otherwise.
    [[nodiscard]] int32_t GetCampaignShowPop();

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
    void RspCampaignStageReward(const std::shared_ptr<CSTcpMsg>& msg);
    void RspCampaignHistoryStageRewards(const std::shared_ptr<CSTcpMsg>& msg);
    void RspCampaignBuilding(const std::shared_ptr<CSTcpMsg>& msg);
    void RspCampaignBuildingAcc(const std::shared_ptr<CSTcpMsg>& msg);
    void RspBuyEnergy(const std::shared_ptr<CSTcpMsg>& msg);
    void RspTopRankList(const std::shared_ptr<CSTcpMsg>& msg);
    void RspTopList(const std::shared_ptr<CSTcpMsg>& msg);
    void NtfSwitchCampaignStage(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnMusteredCampaignUnits(const std::shared_ptr<CSTcpMsg>& msg);
    void RspOpenIntelligence(const std::shared_ptr<CSTcpMsg>& msg);
    void RspStartIntelligence(const std::shared_ptr<CSTcpMsg>& msg);

    std::map<int32_t, std::shared_ptr<CampaignData>> _activeCampaign;
    std::shared_ptr<JCCampaignBase> _allCampaignCfg;
    std::shared_ptr<CJsonCampain> _svrData;
    std::shared_ptr<JCCampaignLottery> _lotteryCampaignCfg;
    std::shared_ptr<JCCampaignShout> _shoutCampaignCfg;
    std::shared_ptr<JCCampaignBattle> _campaignBattleCfg;
    std::shared_ptr<JCCampaignMustered> _campaignMusteredCfg;
    std::vector<int32_t> _topRankListId;
    std::map<int32_t, std::vector<std::shared_ptr<CJsonPlayerBase>>> _topRankList;
    std::map<int32_t, int32_t> _funcCfgs;  // campaign id -> function id
    int32_t _reqBuildingAccID = -1;
    int32_t _reqRewardID = 0;
    int32_t _reqRewardStage = 0;
    int32_t _reqRewardType = 0;
    int32_t _reqTopListID = -1;
};

}  // namespace wendle
