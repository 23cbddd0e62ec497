// The alliance boss's damage tiers.
#include "alliance/ui/boss/BossDamageAwardList.h"

#include "alliance/ui/boss/BossDamageAwardItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = BossDamageAwardList;

// Turns the offered damage tiers into rows by refilling the list's container with copies of its
// row template. The base class does the refilling, and this class supplies the step that passes a
// tier and the own damage to the row's component.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("BossDamageAwardList", {MemberObjectRef<&T::_goItemPrefab>("_goItemPrefab"),
                                              MemberObjectRef<&T::_goContent>("_goContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void BossDamageAwardList::InitItemInfo(eng::SceneObject* row, const JCRankRewardData& tier, int64_t damage) {
    // A null row, or one without the tier component, is skipped and stays as it was.
    if (auto* item = row ? row->GetComponent<BossDamageAwardItem>() : nullptr) {
        item->RefreshInfo(tier, damage);
        // The row is shown after its texts and rewards are set, because the template it is copied
        // from is laid out inactive.
        widget_show::SetShown(row, true);
    }
}

void BossDamageAwardList::UpdateList(const std::vector<JCRankRewardData>& tiers, int64_t damage) {
    Refill(tiers,
           [this, damage](eng::SceneObject* row, const JCRankRewardData& tier) { InitItemInfo(row, tier, damage); });
}

}  // namespace wendle
