// The dispatch tasks of the current campaign stage as the server last sent them, the heroes out on
// them and the campaign's task red dot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/campaign/CampaignTaskData.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct MsgRspLogin;

/// Follows the server's task pushes; the task screens send the dispatch requests themselves.
class CampaignTaskMgr : public Singleton<CampaignTaskMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using TaskRecords = eng::OrderedMap<int32_t, std::shared_ptr<CJsonCampaignTaskItemData>>;
    using TaskMap = eng::OrderedMap<int32_t, std::shared_ptr<CampaignTaskData>>;

    ~CampaignTaskMgr() override;

    /// Loads the task table, subscribes to logout and the task push, then builds the tasks from
    /// the current stage record.
    void Initialize() override;
    void Uninitialize() override;
    /// Nothing to do at login: the tasks come with the stage records.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }

    /// The task row of `campaignTaskId`, or none; loads the table first when it is empty.
    [[nodiscard]] std::shared_ptr<const JCCampaignTaskData> GetJCCampaignTaskData(int32_t campaignTaskId);
    /// The tasks by slot key; built from the current stage record first when empty.
    [[nodiscard]] const TaskMap& GetCampaignTaskDataDic();
    /// The heroes out on the current tasks, in task order; a hero on two tasks is listed twice.
    [[nodiscard]] const std::vector<int64_t>& heroGoIds() const { return _heroGoIds; }

    /// Writes the task badge ("3") of the current campaign's function: 1 when a reward waits.
    void CheckCampaignTaskRedDot();
    /// 1 when some task has finished and waits for its reward (state 2), else 0.
    [[nodiscard]] int32_t GetCampaignTaskRedPoint() const;

    /// The task the task screen has selected; set and read by the screens.
    std::shared_ptr<CampaignTaskData> ChooseUICampaignTaskData;

private:
    void _InitCampaignTaskCfg();
    /// Builds the tasks from the current campaign's current stage record, when there is one.
    void BuildFromCurrentStage();
    /// Replaces every task object with a new one made from `tasks`; none: nothing.
    void _UpDateCampaignTaskData(const TaskRecords* tasks);
    void OnLogoutEvent();

    std::shared_ptr<JCCampaignTask> table_;  // keeps the rows alive
    eng::OrderedMap<int32_t, const JCCampaignTaskData*> _CampaignTaskCfgs;
    TaskMap _CampaignTaskData;
    std::vector<int64_t> _heroGoIds;
};

}  // namespace wendle
