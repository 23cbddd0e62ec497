// The treasure-hunt quests: its widgets, the tabs, the ordered list and the refresh after a claim.
#include "activities/ui/events/treasure_hunt/UIShovelQuestDialog.h"

#include <memory>
#include <utility>

#include "activities/ui/events/common/TaskStateOrder.h"
#include "activities/ui/events/treasure_hunt/UIShovelTaskItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kTask = "UIShovelTaskItem";  ///< a row template

}  // namespace

// The dialog's widgets, each named once: the close button, the two tab buttons, the free tab's description, and
// the list with its hidden row template.
const BindTable<UIShovelQuestDialog>& UIShovelQuestDialog::Bindings() {
    // The table is built on the first call and kept for the life of the program, so the returned
    // reference stays valid after registration.
    static const BindTable<UIShovelQuestDialog> table = [] {
        using U = UIShovelQuestDialog;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Button("btnFree", &U::_btnFree, &U::OnClickFree),
            Bind::Button("btnShovel", &U::_btnShovel, &U::OnClickShovel),
            Bind::Text("txtFreeDesc", &U::_txtFreeDesc),
            Bind::Widget(eng::WidgetRow{"svfScrollView", K::Registered, "ScrollViewFiller"}, &U::_svfScrollView),
            Bind::Widget(eng::WidgetRow{kTask, K::Registered, "UIShovelTaskItem"}, &U::_taskItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the task row template saved hidden.
const LayoutHintTable& UIShovelQuestDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow row0 = HiddenHint(kTask);
        return LayoutHintTable{std::move(row0)};
    }();
    return hints;
}

void UIShovelQuestDialog::RegisterClass() {
    RegisterBoundWithHints<UIShovelQuestDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Prepares the list once, ahead of any UpdateView: the template is hidden so that it does not show
// as a row of its own, handed to the list, and the list starts with no items.
void UIShovelQuestDialog::Awake() {
    CGameUI::Awake();
    if (UIShovelTaskItem* tmpl = _taskItem.get()) {
        tmpl->GameObject().SetActive(false);
    }
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        list->SetTemplate(_taskItem ? &_taskItem->GameObject() : nullptr);
        list->SetItemsParams(ScrollItemList());
    }
}

// The handler is registered under this object and captures it, so every enable needs the matching
// UnregEventHandler in OnUIDisable; without it, a hidden dialog would go on reacting to task
// updates.
void UIShovelQuestDialog::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
    InitConfig();
    InitUI();
}

void UIShovelQuestDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CEventManager::FireEvent(EventSender(this), CEvent::ShovelUpdateRes());
}

// The button of the open tab is disabled and the other one enabled. With _tabIndex 1, btnFree can
// be clicked, btnShovel cannot, and the free tab's description is hidden. The list is then
// refilled for that tab.
void UIShovelQuestDialog::UpdateTab() {
    if (eng::Button* b = _btnFree.get()) {
        b->SetInteractable(_tabIndex != 0);
    }
    if (eng::Button* b = _btnShovel.get()) {
        b->SetInteractable(_tabIndex != 1);
    }
    if (eng::Text* t = _txtFreeDesc.get()) {
        t->GameObject().SetActive(_tabIndex == 0);
    }
    UpdateView();
}

// The tab index is passed on as the group selector, 0 for the free tab and 1 for the shovel tab.
// Sorting comes before the move into the shared list, since groups must not be used after it.
void UIShovelQuestDialog::UpdateView() {
    TaskGroupList groups = TaskMgr::Instance()->GetShovelConfigFrom(_tabIndex);
    TaskStateOrder::Sort(groups);
    ScrollViewFiller* list = _svfScrollView.get();
    if (!list) {
        return;
    }
    list->SetItemsParams(ScrollItemList(std::make_shared<TaskGroupList>(std::move(groups))));
    list->RefreshItems(false);
    // RefreshItems alone may leave a row as it was, because UIShovelTaskItem::SetFillParam returns
    // early when group, state and progress text are unchanged. RefreshContent has no such check,
    // so the rows in ActiveItems are redrawn in full. Views of another type give null and are
    // skipped.
    for (const ScrollFillView& view : list->ActiveItems) {
        if (auto* row = view.As<UIShovelTaskItem>()) {
            row->RefreshContent();
        }
    }
}

void UIShovelQuestDialog::OnClickFree() {
    _tabIndex = 0;
    UpdateTab();
}

void UIShovelQuestDialog::OnClickShovel() {
    _tabIndex = 1;
    UpdateTab();
}

// The tab itself has not changed, so only the list is rebuilt; the event then lets listeners
// outside this dialog redraw as well.
void UIShovelQuestDialog::OnTaskUpdate() {
    UpdateView();
    CEventManager::FireEvent(EventSender(this), CEvent::ShovelUpdateRes());
}

}  // namespace wendle
