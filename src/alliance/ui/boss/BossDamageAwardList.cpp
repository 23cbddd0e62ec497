// The alliance boss's damage tiers.
#include "alliance/ui/boss/BossDamageAwardList.h"

#include "alliance/ui/boss/BossDamageAwardItem.h"
#include "alliance/ui/boss/UIAllianceBossRankListItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/BossListRows.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = BossDamageAwardList;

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

void BossDamageAwardList::Awake() { ClearDisplayItem(); }

void BossDamageAwardList::ClearItem() { boss_rows::Clear(_usingItems); }

void BossDamageAwardList::ClearDisplayItem() {
    // The layouts of this list hold ranking rows as their placeholders, not tier rows.
    boss_rows::ClearPlaced<UIAllianceBossRankListItem>(_goContent.get(), _goItemPrefab.get());
}

eng::SceneObject* BossDamageAwardList::GetNewItem() {
    return boss_rows::Make(_goItemPrefab.get(), _goContent.get(), _usingItems);
}

void BossDamageAwardList::InitItemInfo(eng::SceneObject* row, const JCRankRewardData& tier, int64_t damage) {
    if (auto* item = row ? row->GetComponent<BossDamageAwardItem>() : nullptr) {
        item->RefreshInfo(tier, damage);
        widget_show::SetShown(row, true);
    }
}

void BossDamageAwardList::UpdateList(const std::vector<JCRankRewardData>& tiers, int64_t damage) {
    ClearItem();
    for (const JCRankRewardData& tier : tiers) {
        eng::SceneObject* row = GetNewItem();
        if (!row) {
            boss_rows::ReportNoRow();
            continue;
        }
        InitItemInfo(row, tier, damage);
    }
}

}  // namespace wendle
