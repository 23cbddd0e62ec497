// The alliance boss's victory rewards.
#include "alliance/ui/boss/UIAllianceVictoryAwardList.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/BossListRows.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceVictoryAwardList;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceVictoryAwardList", {MemberObjectRef<&T::_awardItem>("_awardItem"),
                                                     MemberObjectRef<&T::_awardContent>("_awardContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceVictoryAwardList::ClearItem() { boss_rows::Clear(_usingItems); }

void UIAllianceVictoryAwardList::ClearDisplayItem() {
    boss_rows::ClearPlaced<UIBPAwardItem>(_awardContent.get(), _awardItem.get());
}

eng::SceneObject* UIAllianceVictoryAwardList::GetNewItem() {
    return boss_rows::Make(_awardItem.get(), _awardContent.get(), _usingItems);
}

void UIAllianceVictoryAwardList::InitItemInfo(eng::SceneObject* row, const JCItemData& reward) {
    boss_rows::ShowReward(row, reward, true);
}

void UIAllianceVictoryAwardList::UpdateList(const std::vector<JCItemData>& rewards) {
    ClearItem();
    ClearDisplayItem();
    boss_rows::FillRewards(
        rewards, [this] { return GetNewItem(); },
        [this](eng::SceneObject* row, const JCItemData& reward) { InitItemInfo(row, reward); });
}

}  // namespace wendle
