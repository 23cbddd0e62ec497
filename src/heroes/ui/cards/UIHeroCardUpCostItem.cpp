// The card upgrade's cost cell.
#include "heroes/ui/cards/UIHeroCardUpCostItem.h"

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows one cost entry of a card upgrade: a picture of the card and the number of copies consumed.
// The cell receives a list of card ids, takes the count from its length and the picture from its
// first id. The text colour comes from the static IsEnough, which is read while filling, so it
// must be set before the cells are filled.
constexpr eng::Color kEnough{1, 1, 1, 1};  ///< FFFFFF
constexpr eng::Color kShort{1, 0, 0, 1};   ///< FF0000

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroCardUpCostItem;
    table.Register<T>("UIHeroCardUpCostItem",
                      {MemberComponentRef<HeroCardItem, &T::_equipItem>("_equipItem", "HeroCardItem"),
                       MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text")});
}

}  // namespace

void UIHeroCardUpCostItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// Three ids give "x3" and the first id's card; an empty list gives "x0" and a null card. A param
// of another type leaves the cell as it was.
void UIHeroCardUpCostItem::SetFillParam(const AnyRef& param, int32_t /*index*/) {
    const std::vector<int64_t>* ids = param ? param.Get<std::vector<int64_t>>() : nullptr;
    if (!ids) {
        return;
    }
    if (eng::Text* t = _txtCount.get()) {
        t->SetText(text::Format("x{0}", static_cast<int64_t>(ids->size())));
        // One flag covers the whole upgrade, so a shortage turns the count red in each cell
        // filled, not just in the one that falls short.
        t->SetColor(IsEnough ? kEnough : kShort);
    }
    _equipData = ids->empty() ? nullptr : HeroMgr::Instance()->GetHeroCardData(ids->front());
    if (HeroCardItem* cell = _equipItem.get()) {
        cell->Show(HeroItemLookups::CardModel(_equipData), false);
        cell->SetUpEnable(false);
    }
}

}  // namespace wendle
