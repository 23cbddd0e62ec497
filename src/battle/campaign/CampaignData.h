// One campaign: its base row joined with the player's server record of it, and the answers the
// campaign screens ask of both.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/campaign/CampaignIntelligenceData.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/math/Vector3.h"
#include "net/records/CampaignRecords.gen.h"

namespace wendle {

/// One unclaimed reward of an earlier stage.
struct CampaignTaskRewardData {
    int32_t taskID = 0;    ///< the repair or dispatch task's id; 0 for a mustering reward
    int32_t stage = 0;     ///< stage index from 0
    int32_t taskType = 0;  ///< 1 mustering, 2 repair, 3 dispatch task

    bool operator==(const CampaignTaskRewardData&) const = default;
};

/// What a campaign play's dialog is opened with.
struct CampaignUIData {
    std::vector<std::any> args;  ///< what the caller passed to the jump; the campaign id first where needed
    std::string uiOpenParam;     ///< the function row's `uiOpenParam`
};

/// One campaign. The server record is shared with the campaign manager, which replaces its
/// contents in place; the object only reads it.
class CampaignData {
public:
    /// The folder of the campaign's full-screen pictures.
    static constexpr const char* kLoadingRoot = "Assets/ArtResources/Textures/FullTextures/Campaign/";

    /// `locCfg` must not be null; `svrData` may be.
    CampaignData(std::shared_ptr<JCCampaignBaseData> locCfg, std::shared_ptr<CJsonCampain> svrData);

    /// Stores the record. With one, the intelligence data gets the current stage record and the
    /// activity row is looked up again; without one, the intelligence data is cleared and the
    /// activity row kept.
    void SetServerData(std::shared_ptr<CJsonCampain> svrData);
    /// Drops the record and the activity row.
    void Reset();

    int32_t ID = 0;
    std::string LoadingRoot;

    [[nodiscard]] CampaignIntelligenceData& intelligenceData() { return *_intelligenceData; }
    [[nodiscard]] bool IsHaveIntelligenceData() const { return _intelligenceData->IsHaveIntelligence(); }
    [[nodiscard]] const std::shared_ptr<CJsonCampain>& ServerData() const { return _svrData; }
    [[nodiscard]] const std::shared_ptr<const JCCampaignActivityData>& ActivityCfg() const { return _locActivityCfg; }

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] int32_t MaxStage() const { return _svrData ? _svrData->stage : 0; }
    [[nodiscard]] int32_t CurSvrStage() const { return _svrData ? _svrData->curStage : 0; }
    [[nodiscard]] int32_t CurStage() const { return CurSvrStage() + 1; }
    [[nodiscard]] bool IsMaxStage() const { return CurStage() == MaxStage(); }
    /// The record of the current stage; none before the stages are known or past their end.
    [[nodiscard]] std::shared_ptr<CJsonCampaignStageData> CurStageData() const;
    [[nodiscard]] int32_t SelfPoint() const;
    [[nodiscard]] int32_t Point() const { return _svrData ? _svrData->Score : 0; }
    /// The current stage's score target; the last one past the end of the list.
    [[nodiscard]] int32_t MaxPoint() const;
    [[nodiscard]] int32_t Energy() const { return _svrData ? _svrData->energy : 0; }
    [[nodiscard]] int32_t BuyTimes() const { return _svrData ? _svrData->buyTimes : 0; }
    [[nodiscard]] int32_t GatherUnitNumber() const { return _svrData ? _svrData->gatheringUnitNum : 0; }
    [[nodiscard]] std::string StageName() const { return GetStageName(CurStage() - 1); }
    [[nodiscard]] std::string VideoUrl() const;
    [[nodiscard]] std::string scienceVideoUrl() const;
    [[nodiscard]] int32_t AllRankReward() const { return _locCfg->rank_award_group_total; }
    [[nodiscard]] const std::vector<int32_t>& RankReward() const { return _locCfg->rank_award_group; }
    [[nodiscard]] const std::vector<int32_t>& ScoreReward() const { return _locCfg->point_award_group; }
    [[nodiscard]] int32_t ActivityID() const { return _locActivityCfg ? _locActivityCfg->id : 0; }
    [[nodiscard]] std::string MapResDir() const;
    /// The plays open in the current stage; empty without a record or outside the list.
    [[nodiscard]] std::vector<int32_t> StagePlay() const;
    /// The config group of each play of `StagePlay`, by position.
    [[nodiscard]] std::vector<int32_t> StagePlayGroup() const;
    [[nodiscard]] int32_t ShopGroup() const;
    /// The stage description's text key (a format the screens fill with the time left).
    [[nodiscard]] std::string StageDesc() const;
    [[nodiscard]] std::string StageInfo() const;
    [[nodiscard]] std::string OpenDes() const;
    [[nodiscard]] std::string OpenIcon() const;
    [[nodiscard]] std::string BombBackground() const;
    [[nodiscard]] std::string LoadingImage() const;
    [[nodiscard]] std::string LoadingIcon() const;
    /// The bomb picture's index; "1" when the row names none.
    [[nodiscard]] std::string BombIndex() const;

    [[nodiscard]] bool IsActive() const;
    /// The localized name of stage `stage` (from 0); outside the names the generic stage text
    /// with the current stage number.
    [[nodiscard]] std::string GetStageName(int32_t stage) const;
    [[nodiscard]] bool IsPlayActive(int32_t funcID) const;
    /// The config group of play `funcID` in the current stage (its last listing); -1 for none.
    [[nodiscard]] int32_t GetPlayGroup(int32_t funcID) const;
    /// Score progress in whole percent; 0 when it cannot be computed.
    [[nodiscard]] int32_t StageProcess() const;
    /// Seconds left in the current stage; negative once it is over, 0 without an activity row.
    [[nodiscard]] int32_t GetRemainingTime() const;
    [[nodiscard]] std::vector<const JCCampaignFixData*> GetFixMission() const;
    [[nodiscard]] bool IsHaveFixMission() const;
    [[nodiscard]] std::shared_ptr<CJsonCampaignTaskItemData> GetFixingMission(int32_t missionID) const;
    [[nodiscard]] eng::Vector3 GetCurStageFocus() const;
    [[nodiscard]] std::vector<const JCCampaignIntelligenceData*> GetIntelligence() const;

    /// Writes the current stage's repair, dispatch-task and mustering badges ("2", "3", "1") on
    /// function `curFuncID`, the function id of the current campaign.
    void UpdateRedDot(int32_t curFuncID) const;
    /// The same on the current campaign's function id.
    void UpdateRedDot() const;
    [[nodiscard]] int32_t GetTaskRedDotCount() const { return static_cast<int32_t>(GetUnCompleteTask().size()); }
    /// The rewards left unclaimed in the stages before the current one.
    [[nodiscard]] std::vector<CampaignTaskRewardData> GetUnCompleteTask() const;

private:
    [[nodiscard]] const std::string* Extra(std::string JCCampaignBaseDataEx::*member) const;

    std::shared_ptr<JCCampaignBaseData> _locCfg;
    std::shared_ptr<const JCCampaignActivityData> _locActivityCfg;
    std::shared_ptr<CJsonCampain> _svrData;
    std::unique_ptr<CampaignIntelligenceData> _intelligenceData;
};

}  // namespace wendle
