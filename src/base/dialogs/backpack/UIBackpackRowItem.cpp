// The backpack row view: five boxes filled in order, the first-box and by-identity choice.
#include "base/dialogs/backpack/UIBackpackRowItem.h"

#include <string>

#include "base/dialogs/backpack/UIBackpackBoxItem.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Spreads a list of entries over a row of five boxes and passes selection on to them. Show keeps
// the list, which SelectFirstItem consults before clicking the first box, while SelectItem leaves
// the matching to the boxes. Each box slot is bound under its own name, index 0 giving
// "_contentItem0".
template <size_t I>
eng::UiField Box() {
    return eng::fields::ComponentRef<UIBackpackRowItem, UIBackpackBoxItem>(
        "_contentItem" + std::to_string(I), "UIBackpackBoxItem",
        [](const UIBackpackRowItem& t) { return t._contentItems[I].get(); },
        [](UIBackpackRowItem& t, UIBackpackBoxItem* b) { t._contentItems[I] = b; });
}

void RegisterType(eng::UiTypeTable& table) {
    table.Register<UIBackpackRowItem>("UIBackpackRowItem", {Box<0>(), Box<1>(), Box<2>(), Box<3>(), Box<4>()});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIBackpackRowItem::Show(const BackpackEntries& showData) {
    _showData = showData;
    const UIBackpackRowItemData kEmpty;
    for (size_t i = 0; i < _contentItems.size(); ++i) {
        if (UIBackpackBoxItem* box = _contentItems[i].get()) {
            // With three entries, boxes 3 and 4 get the empty one, which clears what a reused row
            // showed there; a null entry is treated alike.
            box->Show(i < showData.size() && showData[i] ? *showData[i] : kEmpty);
        }
    }
}

void UIBackpackRowItem::SelectFirstItem() {
    if (!_showData.empty()) {
        if (UIBackpackBoxItem* box = _contentItems[0].get()) {
            box->OnClickProp();
        }
    }
}

void UIBackpackRowItem::SelectItem(int64_t id) {
    // No stop at a match: the remaining boxes must still drop their marks.
    for (const eng::Ref<UIBackpackBoxItem>& box : _contentItems) {
        if (UIBackpackBoxItem* b = box.get()) {
            b->SetSelect(id);
        }
    }
}

}  // namespace wendle
