// The alliance boss's victory rewards.
#include "alliance/ui/boss/UIAllianceVictoryAwardList.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/BossListRows.h"

namespace wendle {
namespace {

using T = UIAllianceVictoryAwardList;

// Fills the victory reward cells of the boss card. UpdateList clears the container and lets the
// base class's Refill make the cells, which calls back into InitItemInfo for each reward.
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

void UIAllianceVictoryAwardList::InitItemInfo(eng::SceneObject* row, const JCItemData& reward) {
    boss_rows::ShowReward(row, reward, true);
}

void UIAllianceVictoryAwardList::UpdateList(const std::vector<JCItemData>& rewards) {
    // Clearing comes first because the base is set not to do it on waking, so placeholder cells
    // can still be there.
    ClearDisplayItem();
    Refill(rewards, [this](eng::SceneObject* row, const JCItemData& reward) { InitItemInfo(row, reward); });
}

}  // namespace wendle
