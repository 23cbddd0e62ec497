// The two-cell hero-altar list item.
#include "heroes/ui/cells/UIHeroAltarItem.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/UIHeroBagItemData.h"

namespace wendle {
namespace {

// Fills two stacked hero cells from one list record. The list calls SetFillParam with a record and
// an index, and the record's itemA goes to the top cell and itemB to the bottom one.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroAltarItem;
    table.Register<T>("UIHeroAltarItem",
                      {MemberComponentRef<UIHeroBagItem, &T::_goTop>("_goTop", "UIHeroBagItem"),
                       MemberComponentRef<UIHeroBagItem, &T::_goBottom>("_goBottom", "UIHeroBagItem")});
}

}  // namespace

void UIHeroAltarItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroAltarItem::SetFillParam(const AnyRef& param, int32_t index) {
    std::shared_ptr<UIHeroAltarItemData> data = param.Shared<UIHeroAltarItemData>();
    // Without a record, the cells, the stored record and the index all stay as they were.
    if (!data) {
        return;
    }
    // The move empties data, so the cells below are filled through _propID.
    _propID = std::move(data);
    _index = index;
    if (_goTop) {
        _goTop->Show(_propID->itemA);
    }
    if (_goBottom) {
        _goBottom->Show(_propID->itemB);
    }
}

}  // namespace wendle
