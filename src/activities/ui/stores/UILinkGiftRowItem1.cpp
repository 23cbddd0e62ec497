// A cell of the one-pack list of the chained gift packs.
#include "activities/ui/stores/UILinkGiftRowItem1.h"

#include "activities/ui/stores/UILinkGiftItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"

namespace wendle {
namespace {

using T = UILinkGiftRowItem1;

// Takes the shop row out of the list's parameter and hands it, with the list position, to the one
// pack the cell holds.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UILinkGiftRowItem1", {MemberComponentRef<UILinkGiftItem, &T::item>("item", "UILinkGiftItem")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    // Asking the pack type here ties its registration to this cell's, since the layout field
    // refers to it.
    return UILinkGiftItem::Shipped();
}();

}  // namespace

bool UILinkGiftRowItem1::Shipped() { return kShipped; }

void UILinkGiftRowItem1::SetFillParam(const AnyRef& p, int32_t idx) {
    // A parameter without a shop row, or an unset `item`, leaves the pack as it was.
    if (auto row = p.Shared<JCShopData>()) {
        if (UILinkGiftItem* pack = item.get()) {
            pack->SetData(std::move(row), idx);
        }
    }
}

}  // namespace wendle
