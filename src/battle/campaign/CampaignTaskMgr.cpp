// The campaign's dispatch tasks: table, task map, heroes out and the task red dot.
#include "battle/campaign/CampaignTaskMgr.h"

#include "app/ports/RedDotPort.h"
#include "battle/campaign/CampaignMgr.h"
#include "config/JCManager.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {

// Keeps the current stage's dispatch tasks in a map that is rebuilt whole from each record set it
// gets, either a task push or the current stage record. A rebuild joins every record with its
// config row and collects the heroes out again, so the map and the hero list stay in step. The red
// dot is worked out from the map, which is why the push handler rebuilds first and checks the dot
// afterwards. Logout empties the tasks, heroes and selection but keeps the config index. The
// handlers capture this, so the destructor unsubscribes as well as Uninitialize.
CampaignTaskMgr::~CampaignTaskMgr() { CEventManager::UnregEventHandler(this); }

void CampaignTaskMgr::Initialize() {
    _InitCampaignTaskCfg();
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    CEventManager::RegEventHandler<CEvent::CampaignTaskUpdate>(
        this, [this](const EventSender&, const CEvent::CampaignTaskUpdate& e) {
            _UpDateCampaignTaskData(e.campainTasks.get());
            CheckCampaignTaskRedDot();
        });
    BuildFromCurrentStage();
}

void CampaignTaskMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void CampaignTaskMgr::_InitCampaignTaskCfg() {
    // The index is filled once; if the table was not available it stays empty, and a later lookup
    // tries again.
    if (!_CampaignTaskCfgs.empty()) {
        return;
    }
    table_ = JCManager::Instance()->GetConfig<JCCampaignTask>();
    if (!table_) {
        return;
    }
    for (const auto& [id, row] : table_->campaign_Task) {
        _CampaignTaskCfgs.InsertOrAssign(row.id, &row);
    }
}

void CampaignTaskMgr::BuildFromCurrentStage() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    const auto stage = campaign ? campaign->CurStageData() : nullptr;
    if (stage) {
        _UpDateCampaignTaskData(&stage->tasks);
    }
}

void CampaignTaskMgr::_UpDateCampaignTaskData(const TaskRecords* tasks) {
    // A null pointer keeps the old tasks, whereas an empty record map clears them.
    if (!tasks) {
        return;
    }
    _CampaignTaskData.clear();
    for (const auto& [slot, record] : *tasks) {
        auto task = std::make_shared<CampaignTaskData>();
        // A null record still gets a task object with both fields null, so its slot stays in the
        // map and readers must check the fields.
        task->jCCampaignTaskData = record ? GetJCCampaignTaskData(record->id) : nullptr;
        task->cJsonCampaignTaskItemData = record;
        _CampaignTaskData.InsertOrAssign(slot, std::move(task));
    }
    _heroGoIds.clear();
    for (const auto& [slot, task] : _CampaignTaskData) {
        if (task->cJsonCampaignTaskItemData) {
            const auto& heroes = task->cJsonCampaignTaskItemData->heroIds;
            _heroGoIds.insert(_heroGoIds.end(), heroes.begin(), heroes.end());
        }
    }
}

std::shared_ptr<const JCCampaignTaskData> CampaignTaskMgr::GetJCCampaignTaskData(int32_t campaignTaskId) {
    if (_CampaignTaskCfgs.empty()) {
        _InitCampaignTaskCfg();
    }
    const JCCampaignTaskData* const* row = _CampaignTaskCfgs.Find(campaignTaskId);
    // The aliasing constructor points at the row but shares ownership of the whole table, so a row
    // held by a caller stays valid without this manager.
    return row ? std::shared_ptr<const JCCampaignTaskData>(table_, *row) : nullptr;
}

const CampaignTaskMgr::TaskMap& CampaignTaskMgr::GetCampaignTaskDataDic() {
    if (_CampaignTaskData.empty()) {
        BuildFromCurrentStage();
    }
    return _CampaignTaskData;
}

void CampaignTaskMgr::CheckCampaignTaskRedDot() {
    RedDotPort::Current()->UpdateRedDotInfo(CampaignMgr::Instance()->GetCurCampaignFuncID(), "3",
                                            GetCampaignTaskRedPoint());
}

int32_t CampaignTaskMgr::GetCampaignTaskRedPoint() const {
    for (const auto& [slot, task] : _CampaignTaskData) {
        // One task in state 2 is enough: three of them still give 1, because the badge is a flag
        // and not a count.
        if (task->cJsonCampaignTaskItemData && task->cJsonCampaignTaskItemData->state == 2) {
            return 1;
        }
    }
    return 0;
}

void CampaignTaskMgr::OnLogoutEvent() {
    _CampaignTaskData.clear();
    _heroGoIds.clear();
    ChooseUICampaignTaskData.reset();
}

}  // namespace wendle
