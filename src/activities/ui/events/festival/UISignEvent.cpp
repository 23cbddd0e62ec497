// The festival's sign-in page.
#include "activities/ui/events/festival/UISignEvent.h"

#include <algorithm>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/ActTime.h"
#include "activities/ui/events/festival/UISignItem.h"
#include "activities/ui/events/festival/UISignLastItem.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UISignEvent;

// Shows the festival's sign-in days: the task groups are sorted by day, the last goes to its own
// widget and the others fill the normal items in order. OnShow subscribes to task updates and
// draws once; a later TaskUpdate2 repeats the drawing of the tasks but not of the time label.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISignEvent",
                      {MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                       MemberRefList<UISignItem, &T::_normalTask>("_normalTask"),
                       MemberComponentRef<UISignLastItem, &T::_lastTask>("_lastTask", "UISignLastItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// A missing group, or one without a current task, counts as day 0 and sorts to the front.
int32_t DayOf(const std::shared_ptr<TaskGroupData>& group) {
    const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    return task ? task->Idx() : 0;
}

}  // namespace

void UISignEvent::OnShow() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate2>(this, [this](const EventSender&, const CEvent::TaskUpdate2&) {
        // Unlocks before redrawing, so the lock goes even when RefreshTask returns early for lack
        // of tasks.
        UIScreenLock::Remove(UISignItem::kLockKey);
        RefreshTask();
    });
    Init();
}

void UISignEvent::Init() {
    RefreshTask();
    if (const JCActivityData* config = ActivityMgr::Instance()->GetFestivalConfig(EActivityFestival::Tab2)) {
        widget_show::SetText(_txtTime,
                             Localization::GetText("nationalday_act_text_9",
                                                   Utility::ToFestivalDHM(ActTime::RemainingShown(*config, true))));
    }
}

void UISignEvent::RefreshTask() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kGroup);
    if (!groups) {
        return;
    }
    // The pointers are copied, so the manager's own list keeps its order. The sort is stable:
    // groups with the same day stay in their given order.
    std::vector<std::shared_ptr<TaskGroupData>> sorted(groups->begin(), groups->end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return DayOf(a) < DayOf(b); });
    // Too few groups leave _signTaskGroup and the widgets as they were, as the new list is taken
    // over only after this check.
    if (sorted.size() < kDays) {
        DebugLogger::LogError("配置任务数量不够");
        return;
    }
    _signTaskGroup = std::move(sorted);
    if (UISignLastItem* last = _lastTask.get()) {
        last->Init(_signTaskGroup.back());
    }
    // The layout has one normal item per day before the last; a longer list fills only the items it has.
    for (size_t k = 0; k < _normalTask.size() && k + 1 < _signTaskGroup.size(); ++k) {
        // With seven groups k runs from 0 to at most 5, leaving the seventh to _lastTask.
        if (UISignItem* item = _normalTask[k].get()) {
            item->Init(_signTaskGroup[k]);
        }
    }
}

}  // namespace wendle
