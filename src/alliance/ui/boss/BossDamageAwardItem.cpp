// One damage tier of the alliance boss.
#include "alliance/ui/boss/BossDamageAwardItem.h"

#include <string>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/BossListRows.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = BossDamageAwardItem;

// Shows one damage tier as a row: its lower bound, a coloured status for the own damage, and a
// cell for each reward. The type table gets the component's fields by name, which lets a layout
// fill them. A refresh sets the texts first and then rebuilds the reward cells, whose objects are
// tracked in a list so that the next refresh can clear them.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("BossDamageAwardItem",
                      {MemberComponentRef<eng::Text, &T::_txtDamage>("_txtDamage", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtStatus>("_txtStatus", "Text"),
                       MemberObjectRef<&T::_awardItem>("_awardItem"), MemberObjectRef<&T::_awardList>("_awardList")});
}

// Nothing reads this constant; it exists so that its initialiser hands the registration function
// to the type table.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The tier's number at `i`; 0 when the tier is shorter.
int64_t Bound(const JCRankRewardData& tier, size_t i) { return i < tier.rank.size() ? tier.rank[i] : 0; }

}  // namespace

void BossDamageAwardItem::RefreshInfo(const JCRankRewardData& tier, int64_t damage) {
    if (tier.rank.size() < 2) {
        eng::Logger::Write(eng::LogType::Warning, "alliance boss: a damage tier of group " +
                                                      std::to_string(tier.groupId) + " has fewer than two bounds");
    }
    // Both bounds are inclusive: for {1000, 5000}, damage 999 reads as below, 1000 and 5000 as
    // within, and 5001 as neither. A tier with no bounds becomes 0 to 0, which a damage of 0 still
    // matches.
    const int64_t low = Bound(tier, 0);
    const int64_t high = Bound(tier, 1);
    widget_show::SetText(_txtDamage.get(), std::to_string(low));
    if (damage >= 0 && damage < low) {
        widget_show::SetText(_txtStatus.get(), Localization::GetText(kBelowKey));
        if (_txtStatus) {
            _txtStatus->SetColor(eng::Color(1, 0, 0, 1));
        }
    } else if (damage >= low && damage <= high) {
        widget_show::SetText(_txtStatus.get(), Localization::GetText(kInKey));
        if (_txtStatus) {
            _txtStatus->SetColor(eng::Color(0, 1, 0, 1));
        }
    } else {
        // Negative damage ends here as well. The text is emptied so that a reused row does not
        // keep its former status.
        widget_show::SetText(_txtStatus.get(), "");
    }
    UpdateList(tier.rewards);
}

void BossDamageAwardItem::ClearItem() { boss_rows::Clear(_usingItems); }

// Finds cells by their component under the container, whereas `ClearItem` works from the tracked
// list.
void BossDamageAwardItem::ClearDisplayItem() {
    boss_rows::ClearPlaced<UIBPAwardItem>(_awardList.get(), _awardItem.get());
}

eng::SceneObject* BossDamageAwardItem::GetNewItem() {
    return boss_rows::Make(_awardItem.get(), _awardList.get(), _usingItems);
}

void BossDamageAwardItem::InitItemInfo(eng::SceneObject* row, const JCItemData& reward) {
    boss_rows::ShowReward(row, reward, true);
}

void BossDamageAwardItem::UpdateList(const std::vector<JCItemData>& rewards) {
    // Clearing first keeps the cells of the previous refresh from piling up beside the new ones.
    ClearItem();
    boss_rows::FillRewards(
        rewards, [this] { return GetNewItem(); },
        [this](eng::SceneObject* row, const JCItemData& reward) { InitItemInfo(row, reward); });
}

}  // namespace wendle
