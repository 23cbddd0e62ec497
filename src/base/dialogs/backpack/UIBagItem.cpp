// One item cell of a props bag section.
#include "base/dialogs/backpack/UIBagItem.h"

#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using T = UIBagItem;
    table.Register<T>("UIBagItem",
                      {eng::fields::MemberComponentRef<eng::Text, &T::_txtNum>("_txtNum", "Text"),
                       eng::fields::MemberComponentRef<ItemIcon, &T::_goItemIcon>("_goItemIcon", "ItemIcon")});
}

// Initialising this constant hands over the registration function; the value itself is unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIBagItem::Show(int32_t propID, Press press, int64_t onlyID) {
    // A fresh data object is made for each call, so nothing carries over from the item shown
    // before.
    data_ = std::make_shared<ItemIconData>();
    data_->propID = propID;
    data_->onlyID = onlyID;
    // The icon's own count is off because this cell writes the number in its own text.
    data_->isShowCount = false;
    // Must be read before the move below, after which the callback's state can't be relied on.
    const bool ownDesc = !press;
    if (ItemIcon* icon = _goItemIcon.get()) {
        icon->SetCallback(std::move(press));
        icon->Show(data_, ownDesc);
    }
    SetNumber(data_->count());
}

void UIBagItem::SetNumber(int32_t number) { widget_show::SetText(_txtNum.get(), std::to_string(number)); }

void UIBagItem::SetNumberVisible(bool visible) { widget_show::SetShown(_txtNum.get(), visible); }

// Writes to the same text as SetNumber, so it has to come after Show, which would put the count
// back.
void UIBagItem::SetNumberColor(int64_t stackId) {
    eng::Text* t = _txtNum.get();
    if (!t) {
        return;
    }
    BagMgr* bag = BagMgr::Instance();
    // Without the bag manager the stack counts as having no claim, and the text is blanked, number
    // included.
    if (bag && bag->CheckGiftClaim(stackId)) {
        t->SetText(Localization::GetText("bandit_tips24"));
        t->SetColor(eng::Color{kGiftNoteColor[0], kGiftNoteColor[1], kGiftNoteColor[2], 1});
    } else {
        t->SetText("");
    }
}

}  // namespace wendle
