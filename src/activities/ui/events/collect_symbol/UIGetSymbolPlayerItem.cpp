// One sender of the receiving dialog's lists: its layout fields and its fill.
#include "activities/ui/events/collect_symbol/UIGetSymbolPlayerItem.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "net/records/HeroRecords.gen.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

using T = UIGetSymbolPlayerItem;

// Fills one sender row with a name and a level. SetFillParam takes the shared player record out of
// the filler's parameter and keeps it in _showMember, and SetContent writes both texts from there,
// so SetContent can also be called alone to redraw the same sender.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIGetSymbolPlayerItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                                MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

UIGetSymbolPlayerItem::~UIGetSymbolPlayerItem() = default;

void UIGetSymbolPlayerItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<CJsonPlayerBase> member = param.Shared<CJsonPlayerBase>();
    // A parameter that yields no record leaves the earlier member and its texts in place; the row
    // is not cleared.
    if (!member) {
        return;
    }
    // Stored before SetContent runs, since that method reads only _showMember.
    _showMember = std::move(member);
    SetContent();
}

void UIGetSymbolPlayerItem::SetContent() {
    if (!_showMember) {
        return;
    }
    if (eng::Text* t = _txtName.get()) {
        t->SetText(text::SafeNameText(_showMember->name));
    }
    if (eng::Text* t = _txtLevel.get()) {
        t->SetText(std::to_string(_showMember->lev));
    }
}

}  // namespace wendle
