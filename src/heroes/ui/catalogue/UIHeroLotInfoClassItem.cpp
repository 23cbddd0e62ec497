// The pool information's header.
#include "heroes/ui/catalogue/UIHeroLotInfoClassItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/ui/catalogue/HeroLotRowData.h"

namespace wendle {
namespace {

// Ties a header's background image and label to the layout by field name and paints them from a
// pool row. RegisterClass hands over the field table, and SetShowData passes both widgets on to
// label_.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroLotInfoClassItem;
    table.Register<T>("UIHeroLotInfoClassItem", {MemberComponentRef<eng::Image, &T::imgBg>("imgBg", "Image"),
                                                 MemberComponentRef<eng::Text, &T::txtLabel>("txtLabel", "Text")});
}

}  // namespace

void UIHeroLotInfoClassItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroLotInfoClassItem::SetShowData(const HeroLotRowData* row) {
    if (row) {
        // A row without TagProp passes a null label, which leaves Fill with the quality alone to
        // go by.
        label_.Fill(imgBg.get(), txtLabel.get(), row->Quality, row->TagProp ? kPropLabel : nullptr);
    }
}

}  // namespace wendle
