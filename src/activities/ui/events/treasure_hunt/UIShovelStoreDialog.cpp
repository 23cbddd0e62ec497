// The treasure-hunt shovel store: its widgets, the rows and the redraw after a purchase.
#include "activities/ui/events/treasure_hunt/UIShovelStoreDialog.h"

#include "activities/ui/events/common/UICommonStoreItem.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kRow = "UICommonStoreItem";  ///< the goods row template

}  // namespace

// The dialog's widgets, each named once: the close button, the goods list and its row template.
const BindTable<UIShovelStoreDialog>& UIShovelStoreDialog::Bindings() {
    // Built once, on the first call, and shared by every later one; kRow names the same widget
    // here and in the layout hints, so the two must stay in step.
    static const BindTable<UIShovelStoreDialog> table = [] {
        using U = UIShovelStoreDialog;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Part("svfScrollView", &U::_svfScrollView),
            Bind::Part(kRow, &U::_storeItem),
        };
    }();
    return table;
}

// The row template is saved hidden.
const LayoutHintTable& UIShovelStoreDialog::LayoutHints() {
    static const LayoutHintTable hints{HiddenHint(kRow)};
    return hints;
}

void UIShovelStoreDialog::RegisterClass() {
    RegisterBoundWithHints<UIShovelStoreDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Runs before the first fill: hides the template row, gives it to the list to copy from, and
// starts the list empty. A missing template is passed as null.
void UIShovelStoreDialog::Awake() {
    CGameUI::Awake();
    if (UICommonStoreItem* tmpl = _storeItem.get()) {
        tmpl->GameObject().SetActive(false);
    }
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        list->SetTemplate(_storeItem ? &_storeItem->GameObject() : nullptr);
        list->SetItemsParams(ScrollItemList());
    }
}

// Listening starts before the first draw and ends in OnUIDisable. The registration is keyed by
// this object, which the lambda captures, so the two calls must stay paired.
void UIShovelStoreDialog::OnUIEnable() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this,
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    InitConfig();
    InitUI();
}

// Unregisters first, then announces the change, so listeners can redraw their counters once the
// store is hidden.
void UIShovelStoreDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CEventManager::FireEvent(EventSender(this), CEvent::ShovelUpdateRes());
}

void UIShovelStoreDialog::UpdateView() {
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        // The rows are fetched anew from StoreMgr on each call, so the list follows the current
        // shop data and not a copy kept in the dialog.
        list->SetItemsParams(ScrollItemList(StoreMgr::Instance()->GetAutoShopDataByGroup(kShopGroup)));
        list->RefreshItems(false);
    }
}

// The event's content is not looked at, so any successful shop purchase made while the dialog is
// enabled shows the tip and redraws, whichever goods were bought.
void UIShovelStoreDialog::OnShopPurchaseSuccess() {
    UIPopupTips::ShowLocalized("continue_purchase_buy_success");
    UpdateView();
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        // After the refill, the rows in ActiveItems are also told to update themselves, so that a
        // row kept by the list shows its state after the purchase. This loop must follow
        // UpdateView, which may change which rows are active.
        for (const ScrollFillView& view : list->ActiveItems) {
            if (auto* row = view.As<UICommonStoreItem>()) {
                row->UpdateUI();
            }
        }
    }
    CEventManager::FireEvent(EventSender(this), CEvent::ShovelUpdateRes());
}

}  // namespace wendle
