// The pool information's item row.
#include "heroes/ui/catalogue/UIHeroLotPropRowItems.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Names the row's container for the layout and hands each row's items to cells_, which makes and
// reuses the cells.
void RegisterFields(eng::UiTypeTable& table) {
    using T = UIHeroLotPropRowItems;
    table.Register<T>("UIHeroLotPropRowItems", {eng::fields::MemberObjectRef<&T::goContainer>("goContainer")});
}

}  // namespace

void UIHeroLotPropRowItems::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroLotPropRowItems::SetShowData(const std::shared_ptr<HeroLotRowData>& row, UIHeroLotPropItem* cellTemplate) {
    // A null row and a row without PropDatas both give a null list. Without a goContainer the
    // row's own object is the parent.
    cells_.Fill(row, row && row->PropDatas ? &*row->PropDatas : nullptr, cellTemplate,
                goContainer ? *goContainer.get() : GameObject());
}

}  // namespace wendle
