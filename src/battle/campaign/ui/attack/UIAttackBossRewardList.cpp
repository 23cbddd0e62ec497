// The boss reward table.
#include "battle/campaign/ui/attack/UIAttackBossRewardList.h"

#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAttackBossRewardList;

// The names given here must match the value keys that the reward dialog's layout hints set on the
// list.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAttackBossRewardList",
                      {MemberObjectRef<&T::_itemPrefab>("_itemPrefab"), MemberObjectRef<&T::_goContent>("_goContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The body is empty: calling it is enough to link this file in, and with it the start-up
// registration done by `kShipped`.
void UIAttackBossRewardList::RegisterClass() {}

void UIAttackBossRewardList::UpdateList(const std::vector<JCRankRewardData>& rows) {
    Refill(rows, [this](eng::SceneObject* row, const JCRankRewardData& info) { InitItemInfo(row, info); });
}

void UIAttackBossRewardList::InitItemInfo(eng::SceneObject* row, const JCRankRewardData& info) {
    // A null row, or one without the item component, is left as it is; otherwise the tier is
    // filled in before the row is shown.
    if (auto* item = row ? row->GetComponent<UIAttackBossRewardListItem>() : nullptr) {
        item->RefreshInfo(info);
        widget_show::SetShown(row, true);
    }
}

}  // namespace wendle
