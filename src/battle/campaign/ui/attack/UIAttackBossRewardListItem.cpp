// One tier of the boss reward table.
#include "battle/campaign/ui/attack/UIAttackBossRewardListItem.h"

#include <string>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/BossListRows.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIAttackBossRewardListItem;

// The last two names are also the keys by which the reward dialog's hints wire the hidden cell and
// its parent, so a rename has to be made in both places.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAttackBossRewardListItem",
                      {MemberComponentRef<eng::Text, &T::_txtTip1>("_txtTip1", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTip2>("_txtTip2", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTip3>("_txtTip3", "Text"),
                       MemberObjectRef<&T::_awardItem>("_awardItem"), MemberObjectRef<&T::_awardList>("_awardList")});
}

// The value itself is never read; initialising it at program start is what ships the fields.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// Entry `i` as decimal text; "0" when the list is shorter (logged).
std::string At(const std::vector<int32_t>& values, size_t i, const char* what) {
    if (i < values.size()) {
        return std::to_string(values[i]);
    }
    // With `args` = [5], index 0 gives "5", while index 1 logs "boss reward tier without args[1]"
    // and gives "0", so a short row still fills its texts.
    DebugLogger::LogError(std::string("boss reward tier without ") + what + "[" + std::to_string(i) + "]");
    return "0";
}

}  // namespace

void UIAttackBossRewardListItem::RegisterClass() {}

// The first text takes `rank[0]`, the other two `args[0]` and `args[1]`; later entries are not
// shown.
void UIAttackBossRewardListItem::RefreshInfo(const JCRankRewardData& info) {
    widget_show::SetText(_txtTip1.get(), At(info.rank, 0, "rank"));
    widget_show::SetText(_txtTip2.get(), At(info.args, 0, "args"));
    widget_show::SetText(_txtTip3.get(), At(info.args, 1, "args"));
    UpdateList(info.rewards);
}

void UIAttackBossRewardListItem::UpdateList(const std::vector<JCItemData>& rewards) {
    // The old cells go first, so a repeated call does not stack new rewards under the previous
    // ones.
    ClearItem();
    boss_rows::FillRewards(
        rewards, [this] { return boss_rows::Make(_awardItem.get(), _awardList.get(), _usingItems); },
        [](eng::SceneObject* row, const JCItemData& reward) { boss_rows::ShowReward(row, reward, true); });
}

void UIAttackBossRewardListItem::ClearItem() { boss_rows::Clear(_usingItems); }

}  // namespace wendle
