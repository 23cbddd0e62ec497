// The hero book's hero row.
#include "heroes/ui/catalogue/UIHeroBookRowItems.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using T = UIHeroBookRowItems;
    table.Register<T>("UIHeroBookRowItems", {eng::fields::MemberObjectRef<&T::goContainer>("goContainer")});
}

}  // namespace

void UIHeroBookRowItems::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroBookRowItems::SetShowData(const std::shared_ptr<HeroBookRowData>& row, UIHeroBookItem* heroItem) {
    // A null row, or one without Datas, passes a null list. Otherwise the pointer leads into the
    // row itself, which the shared pointer keeps alive during the call. Without a container the
    // cells' parent is this component's own object.
    cells_.Fill(row, row && row->Datas ? &*row->Datas : nullptr, heroItem,
                goContainer ? *goContainer.get() : GameObject());
}

}  // namespace wendle
