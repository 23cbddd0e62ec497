// The season's rank rewards of the world battle.
#include "worldmap/ui/season/UISystemGlobalReward.h"

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/RankRewardMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/season/UISystemGlobalRewardItem.h"

namespace wendle {
namespace {

// Shows the rank rewards of the world battle as one scroll list. Awake sets the fixed title, and
// each showing runs InitUI, which rebuilds the list of zero-based ranks and hands it to the scroll
// list. The entries are bare numbers: each row looks up the rewards for its own rank.
constexpr const char* kItem = "UISystemGlobalRewardItem";  ///< a row template

}  // namespace

// The rewards' widgets, each named once: the close button, the title, the list and its row template.
const BindTable<UISystemGlobalReward>& UISystemGlobalReward::Bindings() {
    // Built once on the first call. The row template is named through kItem, which LayoutHints
    // uses as well, so both tables mean the same widget.
    static const BindTable<UISystemGlobalReward> table = [] {
        using K = eng::WidgetKind;
        using U = UISystemGlobalReward;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Widget(eng::WidgetRow{"svfScrollView", K::Registered, "ScrollViewFiller"}, &U::_svfScrollView),
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UISystemGlobalRewardItem"}, &U::_rewardItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the reward row template saved hidden.
const LayoutHintTable& UISystemGlobalReward::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow row0 = HiddenHint(kItem);
        return LayoutHintTable{std::move(row0)};
    }();
    return hints;
}

void UISystemGlobalReward::RegisterClass() {
    RegisterBoundWithHints<UISystemGlobalReward, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISystemGlobalReward::Awake() {
    SingleInstanceUI::Awake();
    widget_show::SetText(_txtTitle.get(), Localization::GetText("slg_world_battle_text_63"));
    widget_show::SetShown(_txtTitle.get(), true);
}

void UISystemGlobalReward::OnUIEnable() {
    CGameUI::OnUIEnable();
    InitUI();
}

void UISystemGlobalReward::InitUI() {
    // Built aside and moved into items_ at the end, so a repeated showing replaces the old entries
    // instead of adding to them.
    std::vector<std::shared_ptr<int32_t>> items;
    // These rows exist whether or not a reward covers the rank, and they give the values 0 to 49.
    for (int32_t i = 0; i < UISystemGlobalRewardItem::kSingleRanks; ++i) {
        items.push_back(std::make_shared<int32_t>(i));
    }
    for (const JCSlgWorldBattleRewardsData& range : RankRewardMgr::Instance()->GetSLGLastReward()) {
        if (!range.rank.empty()) {
            // Stored one lower to match the single ranks, as the row adds 1 back: a range starting
            // at 51 is stored as 50. The row finds the end of the range itself, and a range
            // without numbers is left out.
            items.push_back(std::make_shared<int32_t>(range.rank[0] - 1));
        }
    }
    items_ = std::move(items);
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetTemplate(_rewardItem.get());
        svf->SetItemsParams(ScrollItemList(items_));
        svf->RefreshItems(true);
    }
}

}  // namespace wendle
