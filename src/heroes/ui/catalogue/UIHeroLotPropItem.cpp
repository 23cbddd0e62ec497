// The pool information's item cell.
#include "heroes/ui/catalogue/UIHeroLotPropItem.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

// Connects the cell's item view to the layout and fills it from a prop, keeping that prop so a
// repeated fill with it ends early.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroLotPropItem;
    table.Register<T>("UIHeroLotPropItem", {MemberComponentRef<UIPropItem, &T::propItem>("propItem", "UIPropItem")});
}

}  // namespace

void UIHeroLotPropItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroLotPropItem::SetShowData(const std::shared_ptr<PropData>& prop) {
    // The pointers are compared, not the contents, so an item changed in place is not redrawn by
    // passing it again.
    if (prop == propData_) {
        return;
    }
    propData_ = prop;
    // A null prop has been stored by now, but the view keeps its earlier content.
    if (!propData_ || !propItem) {
        return;
    }
    propItem->Show(propData_->GetItemData());
    propItem->SetCountEnable(false);
    propItem->SetDescEnable(true);
}

}  // namespace wendle
