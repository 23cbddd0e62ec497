// The year-beast event: the data derived from the "year_beast" player variable, the event's task lists, its
// requests with their outcomes as events, the weapon picture of a score and the event's red dots.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/messages/ActivityMessages.gen.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"

namespace eng {
class Image;
}

namespace wendle {

class CSTcpMsg;
struct CJsonAllianceMember;
struct CJsonVar;

/// What one "year_beast" variable says, with the inviters looked up among the alliance's members.
class NianBeastLevelupDataInfo {
public:
    /// Derives the fields from `cJsonVar` and the event's row (`config` may be null: no bullet slots).
    NianBeastLevelupDataInfo(const CJsonVar& cJsonVar, std::shared_ptr<const JCNianBeastLevelupData> config);

    std::shared_ptr<const JCNianBeastLevelupData> _config;  ///< the event's row
    bool isGetAwarded = false;                              ///< the end reward was claimed
    int64_t expire_time = 0;
    int64_t js_time = 0;  ///< the variable's `last_time`, in server seconds
    int32_t nianScore = 0;
    int32_t ownBullet = 0;
    int32_t curIndexBullet = 0;            ///< bullet slots used up
    std::vector<int32_t> indexBulletList;  ///< the value of each bullet slot, in slot order
    std::vector<std::shared_ptr<CJsonAllianceMember>> invitedAlliances;  ///< inviters found among the members
    std::vector<int64_t> invitedAllianceIDs;                             ///< inviters not (yet) found
    std::vector<int64_t> beInvitedAlliancIDs;                            ///< (sic) the ids this player has invited
    std::map<int64_t, YearBeastTeamData> YearBeastTeamDataDic;           ///< the team members by player id

    /// Stores each member under its id, replacing an entry of the same id.
    void SetYearBeastTeamDataList(const std::vector<std::shared_ptr<YearBeastTeamData>>& members);
    /// Whether the invitation view has something to show: false with more than two team members.
    [[nodiscard]] bool IsShowInvitedAllianceView() const;
};

/// The process-wide year-beast manager; created on first use.
class NianMgr : public Singleton<NianMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr const char* ImageWeaponPath = "Assets/ArtResources/Textures/Atlas/Nian/";
    static constexpr const char* VAR_YEAR_BEAST = "year_beast";
    static constexpr int32_t kActivityId = 3326;     ///< the event's activity config
    static constexpr int32_t kTaskGroup = 20304;     ///< `NianTaskGroupId`
    static constexpr int32_t kRedDotFunc = 10055;    ///< the new-year entry's function
    static constexpr int32_t kMilestoneIndex = 100;  ///< a task whose `extraData.index` is above this is a milestone
    static constexpr float kLockSeconds = 5;         ///< each request's screen lock
    static constexpr int32_t kCodeTeamFull = 1068;   ///< `NIAN_TEAMFAIL`

    /// Fills the new-year event's port.
    static void InstallPort();

    ~NianMgr() override;
    void Initialize() override;
    void Uninitialize() override;

    /// Nothing for null; else keeps the variable and derives new data from it, keeping a non-empty team map.
    void UpdateBaseData(const std::shared_ptr<CJsonVar>& jsonVar);
    /// New data from the kept variable, with an empty team map.
    void UpdateNianBeastLevelupDataInfo();
    /// Keeps a copy of the cached "year_beast" variable (sharing its `values`).
    void CopyTimeVar();
    void OnLoginSuccessEvent();
    void OnPlayerVarUpdateEnd(const std::shared_ptr<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>& update);
    /// Fetches the event's task groups; raises `MaxTaskScore` to their largest milestone.
    void SetTaskDataList();

    [[nodiscard]] const std::shared_ptr<CJsonVar>& m_timeVar() const { return timeVar; }
    [[nodiscard]] const std::shared_ptr<::wendle::NianBeastLevelupDataInfo>& NianBeastLevelupDataInfo() const {
        return nianBeastLevelupDataInfo_;
    }
    [[nodiscard]] int32_t MaxTaskScore() const { return _maxTaskScore; }
    /// The ordinary tasks by id, filled on the first read while there are groups.
    [[nodiscard]] const std::vector<TaskItemPtr>& tasks();
    /// The score milestones by id, filled on the first read while there are groups.
    [[nodiscard]] const std::vector<TaskItemPtr>& taskGroupDatasScore();

    [[nodiscard]] bool IsGetTaskAward() const;
    [[nodiscard]] bool IsGetEndAward() const;
    [[nodiscard]] bool IsCanShoot() const;
    /// (sic) The weapon picture of the last threshold `nianScore` reaches.
    void SetWeapn(int32_t nianScore, eng::Image* image) const;
    /// (sic) The weapon picture of number `index`.
    void SetWeapnByIndex(int32_t index, eng::Image* image) const;
    /// The event's red dots under the new-year entry.
    void UpdateRed();

    void MsgReqGetYearBeastTeamList();
    void MsgReqYearBeastInvite(int64_t id);
    void MsgReqYearBeastInviteResp(bool isAccept, int64_t id);
    void MsgReqYearBeastOpenFire(int32_t mult);
    void MsgReqYearBeastRandomOpenFireSeq();
    void MsgReqYearBeastSettlement();

    void OnTeamListReply(const std::shared_ptr<CSTcpMsg>& msg);
    void OnInviteReply(const std::shared_ptr<CSTcpMsg>& msg);
    void OnInviteRespReply(const std::shared_ptr<CSTcpMsg>& msg);
    void OnOpenFireReply(const std::shared_ptr<CSTcpMsg>& msg);
    void OnRandomOpenFireSeqReply(const std::shared_ptr<CSTcpMsg>& msg);
    void OnSettlementReply(const std::shared_ptr<CSTcpMsg>& msg);

private:
    void InitCfgOnCreate();  ///< `_InitCfg`
    [[nodiscard]] static bool IsMilestone(const TaskItemData& task);

    std::shared_ptr<const JCNianBeastLevelupData> config_;  ///< `_Config`, row 1 of the table
    std::shared_ptr<CJsonVar> timeVar;
    std::shared_ptr<::wendle::NianBeastLevelupDataInfo> nianBeastLevelupDataInfo_;  ///< `_NianBeastLevelupDataInfo`
    int32_t _maxTaskScore = 0;
    std::optional<TaskGroupList> _taskGroupDatas;  ///< the event's task groups; none when the task manager has none
    std::vector<TaskItemPtr> _tasks;
    std::vector<TaskItemPtr> _taskGroupDatasScore;
};

}  // namespace wendle
