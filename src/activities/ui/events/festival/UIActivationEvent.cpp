// The festival's activity-task page.
#include "activities/ui/events/festival/UIActivationEvent.h"

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/ActTime.h"
#include "activities/ui/events/common/TaskStateOrder.h"
#include "activities/ui/events/festival/ActivationTaslItem.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UIActivationEvent;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIActivationEvent",
                      {MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                       MemberComponentRef<ScrollViewFiller, &T::_itemContent>("_itemContent", "ScrollViewFiller"),
                       MemberComponentRef<ActivationTaslItem, &T::_taskItem>("_taskItem", "ActivationTaslItem")});
}

// Static initialisation hands the page's field table over, so the page needs no explicit
// registration call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIActivationEvent::Awake() {
    ScrollViewFiller* list = _itemContent.get();
    ActivationTaslItem* tmpl = _taskItem.get();
    if (tmpl) {
        tmpl->GameObject().SetActive(false);  // only copied
    }
    if (list) {
        // The list gets its template and an empty set of items before `Init` supplies real ones.
        // Without a template widget it is given null.
        list->SetTemplate(tmpl ? &tmpl->GameObject() : nullptr);
        list->SetItemsParams({});
        list->RefreshItems(false);
    }
}

void UIActivationEvent::OnShow() {
    // A task update reruns the whole of `Init`, so the groups are fetched and sorted again and a
    // row may move when its state changes.
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { Init(); });
    // The first fill is done directly, since no task update need arrive while the page opens.
    Init();
}

void UIActivationEvent::Init() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kGroup);
    if (!groups) {
        DebugLogger::LogError("没有找到活动任务");
        return;
    }
    // Sorting a copy leaves the task manager's own order alone. Only the shared pointers are
    // copied, so rows receive the same group objects each time and can recognise their own group
    // by pointer.
    std::vector<std::shared_ptr<TaskGroupData>> sorted(groups->begin(), groups->end());
    TaskStateOrder::Sort(sorted);
    // Both early returns come before `_taskGroup` is replaced, so the list and the time text stay
    // as they were.
    if (sorted.empty()) {
        DebugLogger::LogError("至少需要一个活跃度任务");
        return;
    }
    // The member is replaced first because the scroll list's items are built from it just below.
    _taskGroup = std::move(sorted);
    if (ScrollViewFiller* list = _itemContent.get()) {
        list->SetItemsParams(ScrollItemList(_taskGroup));
        list->RefreshItems(false);
    }
    // The remaining time is worked out once per `Init`, so it is renewed on showing and on task
    // updates. Without a config for this tab the text is left unchanged.
    if (const JCActivityData* config = ActivityMgr::Instance()->GetFestivalConfig(EActivityFestival::Tab2)) {
        widget_show::SetText(_txtTime,
                             Localization::GetText("nationalday_act_text_9",
                                                   Utility::ToFestivalDHM(ActTime::RemainingShown(*config, true))));
    }
}

}  // namespace wendle
