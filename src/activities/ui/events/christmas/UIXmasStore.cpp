// The Christmas store page: its layout fields, its two shop groups and its rows.
#include "activities/ui/events/christmas/UIXmasStore.h"

#include "activities/ui/events/christmas/EActivityXmas.h"
#include "activities/ui/events/christmas/UIXmasStoreItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle {
namespace {

using T = UIXmasStore;
using B = UICommonStore;

// Supplies the Christmas specifics to the common store page, which owns the shop selection and the
// list filling. The overrides choose the shop group, the row template and how a shown row is
// refreshed. On showing, the base restores the selected shop first and the list is filled after
// it.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIXmasStore",
                      {MemberComponentRef<ScrollViewFiller, &B::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
                       MemberComponentRef<UIXmasStoreItem, &T::_storeItem>("_storeItem", "UIXmasStoreItem"),
                       MemberComponentRef<eng::Button, &B::_btnStore1>("_btnStore1", "Button"),
                       MemberComponentRef<eng::Button, &B::_btnStore2>("_btnStore2", "Button"),
                       MemberComponentRef<eng::Text, &B::_txtStore1>("_txtStore1", "Text"),
                       MemberComponentRef<eng::Text, &B::_txtStore2>("_txtStore2", "Text"),
                       MemberComponentRef<eng::Text, &B::_txtTip>("_txtTip", "Text")});
}

// Asking the row type as well makes this file refer to the row's file, so linking from a static
// library keeps the row's registration too.
const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return UIXmasStoreItem::Shipped();
}();

}  // namespace

bool UIXmasStore::Shipped() { return kShipped; }

void UIXmasStore::Awake() {
    if (UIXmasStoreItem* tmpl = _storeItem.get()) {
        // The template is only copied: shown, it would stand as a stray row over the list.
        tmpl->GameObject().SetActive(false);
    }
    UICommonStore::Awake();
}

void UIXmasStore::OnShow() {
    UICommonStore::OnShow();  // follows the purchases and selects the kept shop
    FillView();
}

// Index 0 is the daily shop and any other index the limited one, so the result is never empty.
std::optional<int32_t> UIXmasStore::ShopGroup(int32_t index) const {
    return index == 0 ? Xmas::kDailyShop : Xmas::kLimitShop;
}

// Returns the template declared in this class, not the base's hidden field of the same name; null
// when the layout sets none.
eng::SceneObject* UIXmasStore::RowTemplate() const { return _storeItem ? &_storeItem->GameObject() : nullptr; }

// Calls UpdateUI directly because SetFillParam would ignore goods the row already holds. A view of
// another row type is skipped.
void UIXmasStore::RefreshRow(const ScrollFillView& view) {
    if (auto* row = view.As<UIXmasStoreItem>()) {
        row->UpdateUI();
    }
}

}  // namespace wendle
