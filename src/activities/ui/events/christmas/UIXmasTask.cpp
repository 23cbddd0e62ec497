// The Christmas daily-task page: its layout fields and the activation both task pages share.
#include "activities/ui/events/christmas/UIXmasTask.h"

#include "activities/ui/events/christmas/EActivityXmas.h"
#include "activities/ui/events/christmas/UIXmasTaskItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle {
namespace {

using P = CommonTaskPage;

// Runs the Christmas daily-task page on the common task page. Activate is static and takes the
// page as an argument, so that a page of another class can share the same steps with its own task
// list.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UIXmasTask>(
        "UIXmasTask", {MemberComponentRef<eng::Text, &UICommonDailyTask::_txtTip>("_txtTip", "Text"),
                       MemberComponentRef<ScrollViewFiller, &P::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
                       MemberComponentRef<UICommonDailyTaskItem, &P::_taskItem>("_taskItem", "UIXmasTaskItem")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return UIXmasTaskItem::Shipped();
}();

}  // namespace

bool UIXmasTask::Shipped() { return kShipped; }

void UIXmasTask::Activate(CommonTaskPage& page, int32_t tasks) {
    // The handler is registered under the page's address and captures it by reference, so it must
    // not outlive the page.
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        &page, [&page](const EventSender&, const CEvent::TaskUpdate&) { page.UpdateUI(); });
    // Emptied before SetType, which may fill the list; doing it afterwards would wipe the new
    // rows.
    if (ScrollViewFiller* list = page._svfScrollView.get()) {
        list->SetItemsParams({});
        list->RefreshItems(false);
    }
    page.SetType(Xmas::kActivity, tasks);
}

void UIXmasTask::OnShow() { Activate(*this, kTasks); }

}  // namespace wendle
