// The pool information's hero row.
#include "heroes/ui/catalogue/UIHeroLotHeroRowItems.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using T = UIHeroLotHeroRowItems;
    table.Register<T>("UIHeroLotHeroRowItems", {eng::fields::MemberObjectRef<&T::goContainer>("goContainer")});
}

}  // namespace

void UIHeroLotHeroRowItems::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroLotHeroRowItems::SetShowData(const std::shared_ptr<HeroLotRowData>& row, UIHeroLotHeroItem* cellTemplate) {
    // The list pointer is null for a null row or a row without Datas, and it otherwise points into
    // the row, so the row must outlive the call. When the layout has no container, the cells go
    // under this component's own object.
    cells_.Fill(row, row && row->Datas ? &*row->Datas : nullptr, cellTemplate,
                goContainer ? *goContainer.get() : GameObject());
}

}  // namespace wendle
