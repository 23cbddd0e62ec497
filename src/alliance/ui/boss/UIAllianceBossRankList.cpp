// The alliance boss's damage ranking.
#include "alliance/ui/boss/UIAllianceBossRankList.h"

#include "alliance/ui/boss/UIAllianceBossRankListItem.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/shared/BossListRows.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceBossRankList;

// Rebuilds the damage ranking from a list of entries. Awake removes the rows placed in the layout,
// and UpdateList then drops its earlier rows and makes, fills and shows one per entry. The made
// rows are tracked in _usingItems, which is how ClearItem finds them again.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceBossRankList", {MemberObjectRef<&T::_goRankItemPrefab>("_goRankItemPrefab"),
                                                 MemberObjectRef<&T::_goRankListContent>("_goRankListContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceBossRankList::Awake() { ClearDisplayItem(); }

void UIAllianceBossRankList::ClearItem() { boss_rows::Clear(_usingItems); }

void UIAllianceBossRankList::ClearDisplayItem() {
    boss_rows::ClearPlaced<UIAllianceBossRankListItem>(_goRankListContent.get(), _goRankItemPrefab.get());
}

eng::SceneObject* UIAllianceBossRankList::GetNewItem() {
    return boss_rows::Make(_goRankItemPrefab.get(), _goRankListContent.get(), _usingItems);
}

// A row is shown only after it is filled. A null row, or one without the item component, is left
// untouched.
void UIAllianceBossRankList::InitItemInfo(eng::SceneObject* row, const CJsonPlayerBase& entry) {
    if (auto* item = row ? row->GetComponent<UIAllianceBossRankListItem>() : nullptr) {
        item->RefreshInfo(entry);
        widget_show::SetShown(row, true);
    }
}

void UIAllianceBossRankList::UpdateList(const std::vector<std::shared_ptr<CJsonPlayerBase>>& entries) {
    ClearItem();
    for (const auto& entry : entries) {
        // A null entry and a failed copy end the same way: the gap is reported and the loop goes
        // on, so the later entries keep their order.
        eng::SceneObject* row = entry ? GetNewItem() : nullptr;
        if (!row) {
            boss_rows::ReportNoRow();
            continue;
        }
        InitItemInfo(row, *entry);
    }
}

}  // namespace wendle
