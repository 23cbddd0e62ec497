// The cross-server PvP red dots: the quest reward count and the pass marker.
#include "activities/SSPvPMgr.h"

#include "app/ports/FeatureGatePorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/RedDotMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"

namespace wendle {

// Keeps the two red dots of one activity function in step with quests and unlocks. Initialize
// registers two event handlers that capture this object, and both lead to UpdateRedDot, which
// works the dots out afresh from the function, quest and red dot managers and keeps no result
// here. Uninitialize and the destructor each unregister the handlers, so none is left pointing at
// a destroyed object.
SSPvPMgr::~SSPvPMgr() { CEventManager::UnregEventHandler(this); }

void SSPvPMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(this,
                                                           [this](const EventSender&, const CEvent::FunctionUnlock& e) {
                                                               if (e.funcID == kFuncId) {
                                                                   UpdateRedDot();
                                                               }
                                                           });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { UpdateRedDot(); });
}

void SSPvPMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void SSPvPMgr::UpdateRedDot() {
    RedDotMgr* dots = RedDotMgr::Instance();
    const auto functions = FunctionMgrPort::Current();
    // With no function port, or no entry for this function, the count is cleared and the quest
    // data is not read.
    if (!functions || !functions->GetBaseFuncID(kFuncId)) {
        dots->UpdateRedDotInfo(kFuncId, "num", 0);
        return;
    }
    // Stays false for a locked function, a missing or empty group list, a null last group or no
    // shown quest. With three groups, just the third decides.
    bool flag = false;
    if (functions->CheckUnlock(kFuncId, false)) {
        const TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kQuestGroup);
        if (groups && !groups->empty() && groups->back()) {
            const TaskItemPtr shown = groups->back()->CurShowTask();
            flag = shown && shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
        }
    }
    dots->UpdateRedDotInfo(kFuncId, "num", flag ? 1 : 0);
    dots->UpdateRedDotInfo(kFuncId, "PASS", dots->CheckOperationPassRedDot());
}

}  // namespace wendle
