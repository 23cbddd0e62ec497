// The talent book's row.
#include "heroes/ui/catalogue/UIHeroTalentBookRowItems.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Names the row's container for the layout and passes each row's talents, with the book's cell
// template, to cells_, which keeps the cells for reuse.
void RegisterFields(eng::UiTypeTable& table) {
    using T = UIHeroTalentBookRowItems;
    table.Register<T>("UIHeroTalentBookRowItems", {eng::fields::MemberObjectRef<&T::goContainer>("goContainer")});
}

}  // namespace

void UIHeroTalentBookRowItems::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroTalentBookRowItems::SetShowData(const std::shared_ptr<HeroTalentBookRowData>& row,
                                           UIHeroTalentBookItem* cellTemplate) {
    // Datas is dereferenced only when the row exists and holds it; otherwise the list is null.
    cells_.Fill(row, row && row->Datas ? &*row->Datas : nullptr, cellTemplate,
                goContainer ? *goContainer.get() : GameObject());
}

}  // namespace wendle
