// The hall's defend-target button: filling it, the pre-task check, the countdown and the hand-over to the dialog.
#include "activities/ui/events/newbie_operation/OperationDefendTargetBtn.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "activities/ui/events/newbie_operation/OperationTime.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

/// The quest row id of `task` (its own id without a row).
int32_t RowId(const TaskItemData& task) { return task.CfgData() ? task.CfgData()->id : task.id; }

}  // namespace

// Looks the component up before adding it, so repeated calls on one button keep a single instance
// along with its running countdown and cached task groups.
void OperationDefendTargetBtn::SetInfo(eng::SceneObject& button) {
    auto* info = button.GetComponent<OperationDefendTargetBtn>();
    if (!info) {
        info = button.AddComponent<OperationDefendTargetBtn>();
    }
    if (info) {
        info->SetInfo();
    }
}

void OperationDefendTargetBtn::Awake() {
    const eng::SceneObject& self = GameObject();
    eng::SceneObject* timer = Utility::FindDeepChild(self, "txtTimer");
    _txtTimer = timer ? timer->GetComponent<eng::Text>() : nullptr;
    _redDot = Utility::FindDeepChild(self, "imgRed");
}

// The handler captures `this`, so it is registered under this owner here and removed for the same
// owner in OnDisable. The pairing keeps a hidden button from being called.
void OperationDefendTargetBtn::OnEnable() {
    CEventManager::RegEventHandler<CEvent::OperationDefendTargetDone>(
        this, [this](const EventSender&, const CEvent::OperationDefendTargetDone&) { OnOperationDefendTargetDone(); });
}

void OperationDefendTargetBtn::OnDisable() {
    CEventManager::UnregEventHandler(this);
    StopTimer();
}

void OperationDefendTargetBtn::StopTimer() {
    // The handle is emptied after the stop, so Counting() turns false and a second call does
    // nothing.
    if (timer_) {
        StopRoutine(timer_);
        timer_ = {};
    }
}

void OperationDefendTargetBtn::SetInfo() {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // Without player data the variable read earlier, if there is one, stays in use.
    if (player.PlayerData) {
        _cJsonVar = player.GetVar(_taskRefreshCntKey);
    }
    if (!_cJsonVar) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    _lastTime = OperationDuration(0);
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kTaskList);
    if (!groups || groups->empty()) {
        _taskGroups.clear();
        GameObject().SetActive(false);
        return;
    }
    // The list itself is copied, because OnTimer reads it through PreTaskFinished long after this
    // call has returned.
    _taskGroups = *groups;
    if (IsTimeOver()) {
        ShowResult();
    } else {
        // One countdown at a time: each showing of the hall calls this again.
        StopTimer();
        timer_ = StartRoutine(OnTimer());
        SetShown(_redDot.get(), false);
    }
    // Runs last so that it overrides the result or countdown set above: once the final reward was
    // taken the button hides, and OnDisable then stops the countdown just started.
    for (const TaskGroupPtr& group : _taskGroups) {
        // The conditional yields a temporary vector that lives as long as the loop, so a null
        // group simply gives no rounds.
        for (const TaskItemPtr& task : group ? group->tasks : std::vector<TaskItemPtr>{}) {
            if (task && RowId(*task) == UltimateTaskID &&
                task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD)) {
                GameObject().SetActive(false);
                return;
            }
        }
    }
}

int64_t OperationDefendTargetBtn::RemainSeconds() const {
    return OperationRemainSeconds(_cJsonVar ? _cJsonVar->last_time : 0, _lastTime, Utility::GetServerTime());
}

// Exactly 0 seconds counts as over, which matches the loop in OnTimer that runs only while the
// rest is above 0.
bool OperationDefendTargetBtn::IsTimeOver() const { return RemainSeconds() < 1; }

// The first running task other than the final one settles the answer; with no groups at all the
// result is true.
bool OperationDefendTargetBtn::PreTaskFinished() const {
    for (const TaskGroupPtr& group : _taskGroups) {
        for (const TaskItemPtr& task : group ? group->tasks : std::vector<TaskItemPtr>{}) {
            if (task && RowId(*task) != UltimateTaskID &&
                task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING)) {
                return false;
            }
        }
    }
    return true;
}

void OperationDefendTargetBtn::ShowResult() {
    SetText(_txtTimer.get(), Localization::GetText(PreTaskFinished() ? "target_task_text_15" : "target_task_text_16"));
    SetShown(_redDot.get(), true);
}

// The rest is worked out anew from the server time on each pass instead of being counted down, so
// a late wake-up adds no drift. The first text is set before the first wait.
eng::Routine OperationDefendTargetBtn::OnTimer() {
    for (int64_t remain = RemainSeconds(); remain > 0; remain = RemainSeconds()) {
        const int32_t shown = OperationShownSeconds(remain);
        SetText(_txtTimer.get(), Utility::ToSymbolTime(shown));
        co_await eng::WaitSeconds{1};
    }
    SetText(_txtTimer.get(), "");
    // Emptied before the dialog opens, so a StopTimer called from then on does not try to stop the
    // routine it is called from.
    timer_ = {};  // this routine ends here; nothing else of the button runs on
    ShowResult();
    DialogContext context;
    // The dialog's OnUIEnable plays the raid for either value and passes `tabIndex == 1` to it; 0
    // would open the main panel without a raid.
    context.tabIndex = PreTaskFinished() ? 1 : 2;
    DialogsPort::Current()->OpenUI(kDialog, &context, false);
}

void OperationDefendTargetBtn::OnOperationDefendTargetDone() { GameObject().SetActive(false); }

}  // namespace wendle
