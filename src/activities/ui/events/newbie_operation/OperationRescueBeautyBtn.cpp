// The hall's rescue-operation button: its remaining time or fixed text, its red dot, and when it hides.
#include "activities/ui/events/newbie_operation/OperationRescueBeautyBtn.h"

#include "activities/ui/events/newbie_operation/OperationTime.h"
#include "activities/ui/events/newbie_operation/UIOperationRescueBeauty.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Turns the operation's variable and task states into a hidden button, a countdown, or a fixed
// text with or without the red dot. SetInfo makes that choice, and a running task leads to
// StartCountdown, which runs OnTimer once and then hands it to the Scheduler. The flag `counting_`
// records that a countdown is active, so StopCountdown knows whether there is a task to remove.
// The paths that hide the button go through Hide, which ends the countdown first.
constexpr int32_t kRunning = static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING);
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
constexpr int32_t kRewarded = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);

}  // namespace

// The event manager and the scheduler were both given `this`, so both are released here too. After
// an OnDisable this repeats nothing harmful: `counting_` is already false and StopCountdown skips
// the scheduler.
OperationRescueBeautyBtn::~OperationRescueBeautyBtn() {
    CEventManager::UnregEventHandler(this);
    StopCountdown();
}

void OperationRescueBeautyBtn::Awake() {
    taskRefreshCntKey = UIOperationRescueBeauty::VarKey();
    if (eng::SceneObject* text = GameObject().FindChild("txtTimer")) {
        _txtTimer = text->GetComponent<eng::Text>();
    }
    imgRed = GameObject().FindChild("imgRed");
}

void OperationRescueBeautyBtn::OnEnable() {
    // Removing first leaves one registration even if enabling happens twice in a row.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::OperationRescueBeautyDone>(
        this, [this](const EventSender&, const CEvent::OperationRescueBeautyDone&) { OnOperationRescueBeautyDone(); });
}

void OperationRescueBeautyBtn::OnDisable() {
    StopCountdown();
    CEventManager::UnregEventHandler(this);
}

// Also reached from inside OnTimer, where it removes the very task that is being stepped.
void OperationRescueBeautyBtn::Hide() {
    StopCountdown();
    GameObject().SetActive(false);
}

void OperationRescueBeautyBtn::SetInfo() {
    // The dot goes dark before anything is decided, since the hiding and countdown exits below
    // return without touching it.
    if (eng::SceneObject* dot = imgRed.get()) {
        dot->SetActive(false);
    }
    _cJsonVar = UIOperationRescueBeauty::ReadVar();
    if (!_cJsonVar) {
        Hide();
        return;
    }
    GameObject().SetActive(true);
    // Must be read before StartCountdown, whose immediate first step already uses it.
    lastTime = UIOperationRescueBeauty::ReadDuration();
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(UIOperationRescueBeauty::kTaskList);
    if (!groups || groups->empty()) {
        Hide();
        return;
    }
    // The fixed text is the default; if a countdown starts, its first step writes over it at once.
    if (eng::Text* t = _txtTimer.get()) {
        t->SetText(Localization::GetText("target_task_text_2"));
    }
    // The order of the tasks matters, as the first running one ends the scan. With a claimable
    // final task followed by a running task, `isEndTaskDown` is set and the countdown still
    // starts.
    for (const TaskGroupPtr& group : *groups) {
        if (!group) {
            continue;
        }
        for (const TaskItemPtr& task : group->tasks) {
            if (!task) {
                continue;
            }
            if (task->CurState() == kRunning) {
                // A running task counts down, even when the final task can already be claimed; no dot then.
                StartCountdown();
                return;
            }
            if (task->CfgData() && task->CfgData()->id == UltimateTaskID) {
                if (task->CurState() == kRewarded) {
                    Hide();
                    return;
                }
                if (task->CurState() == kCompleted) {
                    isEndTaskDown = true;
                }
            }
        }
    }
    // Reached only when no task is running. With no time left the button hides, unless the final
    // reward can still be claimed, which keeps it up past the deadline.
    if (UIOperationRescueBeauty::Remaining(_cJsonVar->last_time, lastTime) < 1 && !isEndTaskDown) {
        Hide();
        return;
    }
    if (eng::SceneObject* dot = imgRed.get()) {
        dot->SetActive(isEndTaskDown);
    }
}

void OperationRescueBeautyBtn::StartCountdown() {
    StopCountdown();
    // Set before the first step, because that step may find no time left and call Hide, which
    // clears it again. The check below then adds no loop for a hidden button.
    counting_ = true;
    OnTimer();  // the first step at once
    if (counting_) {
        Scheduler::Instance()->AddLoopTask(Action(this, &OperationRescueBeautyBtn::OnTimer), -1, 1, 1);
    }
}

void OperationRescueBeautyBtn::StopCountdown() {
    // HasInstance is asked first so that a teardown without a scheduler does not reach for one.
    // The Action is rebuilt from the same object and method as the one that was added.
    if (counting_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &OperationRescueBeautyBtn::OnTimer));
    }
    counting_ = false;
}

void OperationRescueBeautyBtn::OnTimer() {
    // Without the variable the rest counts as 0, so the step clears the text and hides the button.
    const int64_t remaining = _cJsonVar ? UIOperationRescueBeauty::Remaining(_cJsonVar->last_time, lastTime) : 0;
    if (remaining > 0) {
        if (eng::Text* t = _txtTimer.get()) {
            t->SetText(Utility::ToSymbolTime(OperationShownSeconds(remaining)));
        }
        return;
    }
    if (eng::Text* t = _txtTimer.get()) {
        t->SetText("");
    }
    Hide();
}

void OperationRescueBeautyBtn::OnOperationRescueBeautyDone() { Hide(); }

}  // namespace wendle
