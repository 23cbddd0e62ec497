// The Christmas store page: its layout fields, its shop switch and its purchase refresh.
#include "activities/ui/events/christmas/UIXmasStore.h"

#include "activities/ui/events/christmas/EActivityXmas.h"
#include "activities/ui/events/christmas/UIXmasStoreItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

using T = UIXmasStore;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIXmasStore",
                      {MemberComponentRef<ScrollViewFiller, &T::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
                       MemberComponentRef<UIXmasStoreItem, &T::_storeItem>("_storeItem", "UIXmasStoreItem"),
                       MemberComponentRef<eng::Button, &T::_btnStore1>("_btnStore1", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnStore2>("_btnStore2", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtStore1>("_txtStore1", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtStore2>("_txtStore2", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return UIXmasStoreItem::Shipped();
}();

}  // namespace

bool UIXmasStore::Shipped() { return kShipped; }

void UIXmasStore::Awake() {
    if (eng::Button* b = _btnStore1.get()) {
        b->onClick.AddListener([this] { OnClickStore(0); });
    }
    if (eng::Button* b = _btnStore2.get()) {
        b->onClick.AddListener([this] { OnClickStore(1); });
    }
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        UIXmasStoreItem* tmpl = _storeItem.get();
        if (tmpl) {
            // The template is only copied: shown, it would stand as a stray row over the list.
            tmpl->GameObject().SetActive(false);
        }
        list->SetTemplate(tmpl ? &tmpl->GameObject() : nullptr);
    }
}

void UIXmasStore::OnShow() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnPurchased(); });
    OnClickStore(_indexClicking);
    UpdateView();
}

void UIXmasStore::OnClickStore(int32_t index) {
    _indexClicking = index == 0 ? 0 : 1;
    if (eng::Button* b = _btnStore1.get()) {
        b->SetInteractable(_indexClicking != 0);
    }
    if (eng::Button* b = _btnStore2.get()) {
        b->SetInteractable(_indexClicking == 0);
    }
    UpdateView();
}

void UIXmasStore::UpdateView() {
    ScrollViewFiller* list = _svfScrollView.get();
    if (!list) {
        return;
    }
    const int32_t group = _indexClicking == 0 ? Xmas::kDailyShop : Xmas::kLimitShop;
    list->SetItemsParams(ScrollItemList(StoreMgr::Instance()->GetAutoShopDataByGroup(group)));
    list->RefreshItems(false);
}

void UIXmasStore::OnPurchased() {
    UIPopupTips::ShowLocalized("continue_purchase_buy_success");
    UpdateView();
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        for (const ScrollFillView& view : list->ActiveItems) {
            if (auto* row = view.As<UIXmasStoreItem>()) {
                row->UpdateUI();
            }
        }
    }
}

}  // namespace wendle
