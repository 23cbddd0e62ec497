// The list of a boss's traits: its rows made from the template, filled and cleared.
#include "ui/shared/UIAllianceBossAttributeList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceBossAttributeList;

// Turns a list of traits into rows. UpdateList passes the traits to the base's Refill, which
// destroys the earlier rows, copies the template for each trait and calls InitItemInfo to fill the
// copy.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceBossAttributeList",
                      {MemberObjectRef<&T::_itemPrefab>("_itemPrefab"), MemberObjectRef<&T::_content>("_content")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceBossAttributeList::InitItemInfo(eng::SceneObject* row, const BossAttributeInfo& info) {
    auto* item = row ? row->GetComponent<UIAllianceBossAttributeItem>() : nullptr;
    if (!item) {
        return;
    }
    item->RefreshInfo(info);
    // Shown only after its content is set; a row without the trait component has already returned
    // and keeps the active state it was copied with.
    widget_show::SetShown(row, true);
}

void UIAllianceBossAttributeList::UpdateList(const std::vector<BossAttributeInfo>& infos) {
    Refill(infos, [this](eng::SceneObject* row, const BossAttributeInfo& info) { InitItemInfo(row, info); });
}

}  // namespace wendle
