// One row of the season's rank rewards.
#include "worldmap/ui/season/UISystemGlobalRewardItem.h"

#include <string>

#include "config/items/JCItemData.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/RankRewardMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UISystemGlobalRewardItem;

// Draws one reward row from a zero-based rank. SetFillParam stores the rank and calls
// RefreshContent when it changed; that clears the old icons, looks up the covering reward range
// and makes one icon per reward by copying _propItem under _goLayout. The row owns these copies
// through _rewardsList and destroys them in ClearList.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UISystemGlobalRewardItem",
        {MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"), MemberObjectRef<&T::_goLayout>("_goLayout"),
         MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kTitleKey = "campaign_text_131";

}  // namespace

void UISystemGlobalRewardItem::SetFillParam(const AnyRef& param, int32_t index) {
    const int32_t* number = param.Get<int32_t>();
    if (!number) {
        return;
    }
    _idx = index;
    // _rankNumber starts at -1, so the first rank, 0, also counts as a change and gets drawn.
    if (*number != _rankNumber) {
        _rankNumber = *number;
        RefreshContent();
    }
}

void UISystemGlobalRewardItem::ClearList() {
    for (const eng::Ref<UIPropItem>& icon : _rewardsList) {
        // A reference can be empty when its icon has already been destroyed elsewhere.
        if (icon) {
            eng::Destroy(&icon->GameObject());
        }
    }
    _rewardsList.clear();
}

void UISystemGlobalRewardItem::RefreshContent() {
    ClearList();
    // The reward lookup and the title both count from 1, so a stored 0 becomes rank 1.
    const int32_t r = _rankNumber + 1;
    widget_show::SetText(_txtRank.get(), Localization::GetText(kTitleKey, r));
    const JCSlgWorldBattleRewardsData* covering = RankRewardMgr::Instance()->GetSLGConfig(r);
    // A rank that no range covers keeps its title and shows no icons.
    if (!covering) {
        return;
    }
    for (const JCItemData& reward : covering->all_rewards) {
        UIPropItem* tmpl = _propItem.get();
        eng::SceneObject* parent = _goLayout.get();
        eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(tmpl->GameObject(), &parent->transform()) : nullptr;
        auto* icon = copy ? copy->GetComponent<UIPropItem>() : nullptr;
        // A missing template or parent would fail for every further reward as well, so the loop
        // stops here.
        if (!icon) {
            break;
        }
        // Makes the copy visible even when the template is kept inactive.
        copy->SetActive(true);
        JCItemData item = reward;
        icon->Show(item);
        icon->SetDescEnable(true);
        _rewardsList.emplace_back(icon);
    }
    // Beyond rank 50 the row stands for a whole range, so the title set above is replaced: a
    // stored 50 gives r = 51, and a range of 51 and 100 reads 51 - 100. Rank 50 itself keeps its
    // single number.
    if (r > kSingleRanks && covering->rank.size() >= 2) {
        widget_show::SetText(
            _txtRank.get(),
            Localization::GetText(kTitleKey, text::Format("{0} - {1}", covering->rank[0], covering->rank[1])));
    }
}

}  // namespace wendle
