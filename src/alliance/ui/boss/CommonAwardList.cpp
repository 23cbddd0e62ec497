// A plain reward list.
#include "alliance/ui/boss/CommonAwardList.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/BossListRows.h"
#include "ui/shared/UIBPAwardItem.h"

namespace wendle {
namespace {

using T = CommonAwardList;

// Shows plain rewards by letting the base class refill the container and filling the cells it
// hands back.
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

void CommonAwardList::InitItemInfo(eng::SceneObject* row, const JCItemData& reward) {
    // The last argument is the difference from the damage tier's cells: false leaves the cell's
    // state alone, while those pass true to mark theirs as unclaimed.
    boss_rows::ShowReward(row, reward, false);
}

void CommonAwardList::UpdateList(const std::vector<JCItemData>& rewards) {
    Refill(rewards, [this](eng::SceneObject* row, const JCItemData& reward) { InitItemInfo(row, reward); });
}

}  // namespace wendle
