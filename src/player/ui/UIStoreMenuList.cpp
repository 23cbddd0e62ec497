// The base store's menu page.
#include "player/ui/UIStoreMenuList.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/ui/UIStoreBuyItem.h"
#include "player/ui/UIStoreMenuItem.h"

namespace wendle {
namespace {

using T = UIStoreMenuList;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIStoreMenuList", {MemberRefList<UIStoreMenuItem, &T::_menuItems>("_menuItems")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Wires each item to this list and sets its first badge. The handlers capture `this`, so the list
// must live as long as its items can be clicked.
void UIStoreMenuList::Awake() {
    for (const eng::Ref<UIStoreMenuItem>& ref : _menuItems) {
        UIStoreMenuItem* item = ref.get();
        if (!item) {
            continue;
        }
        // `_OnMenuItemClick`: forwards the item's category to the dialog's handler set later.
        item->SetClickCalback([this](EStoreItemType t) {
            // The handler is looked up at click time, so Initialize may run after Awake or replace
            // the handler later.
            if (_callback) {
                _callback(t);
            }
        });
        if (UIStoreBuyItem::IsBuilding(item->StoreType())) {
            item->RefreshTipNum();
        } else {
            // Categories without buildings start with a hidden badge; SetItemTip can give them a
            // number afterwards.
            item->SetTipNum(0);
        }
    }
}

// Items outside the building categories are refreshed too and get 0. A number given to one of them
// through SetItemTip is therefore hidden by this call and has to be set again after it.
void UIStoreMenuList::RefreshTips() {
    for (const eng::Ref<UIStoreMenuItem>& ref : _menuItems) {
        if (UIStoreMenuItem* item = ref.get()) {
            item->RefreshTipNum();
        }
    }
}

// The search ends at the first match, so a second item of the same category keeps its badge. A
// category without an item changes nothing.
void UIStoreMenuList::SetItemTip(EStoreItemType type, int32_t tipNum) {
    for (const eng::Ref<UIStoreMenuItem>& ref : _menuItems) {
        if (UIStoreMenuItem* item = ref.get(); item && item->StoreType() == type) {
            item->SetTipNum(tipNum);
            return;
        }
    }
}

}  // namespace wendle
