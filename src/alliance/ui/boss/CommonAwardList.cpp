// A plain reward list.
#include "alliance/ui/boss/CommonAwardList.h"

#include "alliance/ui/boss/UIAllianceBossRankListItem.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/BossListRows.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = CommonAwardList;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("CommonAwardList", {MemberObjectRef<&T::_goItemPrefab>("_goItemPrefab"),
                                          MemberObjectRef<&T::_goContent>("_goContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void CommonAwardList::Awake() { ClearDisplayItem(); }

void CommonAwardList::ClearItem() { boss_rows::Clear(_usingItems); }

void CommonAwardList::ClearDisplayItem() {
    // The layouts of this list hold ranking rows as their placeholders, not reward cells.
    boss_rows::ClearPlaced<UIAllianceBossRankListItem>(_goContent.get(), _goItemPrefab.get());
}

eng::SceneObject* CommonAwardList::GetNewItem() {
    return boss_rows::Make(_goItemPrefab.get(), _goContent.get(), _usingItems);
}

void CommonAwardList::InitItemInfo(eng::SceneObject* row, const JCItemData& reward) {
    boss_rows::ShowReward(row, reward, false);
}

void CommonAwardList::UpdateList(const std::vector<JCItemData>& rewards) {
    ClearItem();
    boss_rows::FillRewards(
        rewards, [this] { return GetNewItem(); },
        [this](eng::SceneObject* row, const JCItemData& reward) { InitItemInfo(row, reward); });
}

}  // namespace wendle
