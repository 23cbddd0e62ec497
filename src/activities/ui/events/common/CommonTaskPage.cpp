// What the two event task pages share.
#include "activities/ui/events/common/CommonTaskPage.h"

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/TaskStateOrder.h"
#include "activities/ui/events/common/UICommonDailyTaskItem.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle {

// Keeps a scroll list filled with the task groups of one task type. Awake prepares the empty list,
// SetType picks the config, and both SetType and OnShow lead to UpdateUI, which sorts, calls the
// OnListed hook and refills. TaskUpdate events run the same refresh while the page is shown.
void CommonTaskPage::Awake() {
    ScrollViewFiller* list = _svfScrollView.get();
    if (!list) {
        return;
    }
    UICommonDailyTaskItem* tmpl = _taskItem.get();
    if (tmpl) {
        // The template is only copied: shown, it would stand as a stray row over the list.
        tmpl->GameObject().SetActive(false);
    }
    list->SetTemplate(tmpl ? &tmpl->GameObject() : nullptr);
    list->SetItemsParams({});
    list->RefreshItems(false);
}

void CommonTaskPage::OnShow() {
    // The subscription is made anew on each showing, since EventPage::OnDisable removes it.
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { UpdateUI(); });
    UpdateUI();
}

void CommonTaskPage::SetType(int32_t actType, int32_t taskType) {
    _actType = actType;
    _taskType = taskType;
    InitTask();
}

void CommonTaskPage::InitTask() {
    // The first config of the matching type wins; without a match, _config keeps the one found by
    // an earlier call.
    for (const JCActivityData* c : ActivityMgr::Instance()->GetLimitStoreConfigs(_actType)) {
        if (c && c->ActivityType() == _taskType) {
            _config = c;
            break;
        }
    }
    if (_config) {
        UpdateUI();
    } else {
        GameObject().SetActive(false);
    }
}

void CommonTaskPage::UpdateUI() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(_taskType);
    if (!groups) {
        return;
    }
    // The sort works through the pointer, so it reorders the task manager's list itself rather
    // than a copy.
    TaskStateOrder::Sort(*groups);
    // The hook runs before the scroll list is checked, so a subclass can update its own display
    // even when the layout has no list.
    OnListed();
    ScrollViewFiller* list = _svfScrollView.get();
    if (!list) {
        return;
    }
    list->SetItemsParams(ScrollItemList(*groups));
    list->RefreshItems(false);
    for (const ScrollFillView& view : list->ActiveItems) {
        if (auto* row = view.As<UICommonDailyTaskItem>()) {
            row->UpdateUI();
        }
    }
}

}  // namespace wendle
