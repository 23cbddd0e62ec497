// The season's rank rewards of the world battle.
#include "worldmap/ui/season/UISystemGlobalReward.h"

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/RankRewardMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/season/UISystemGlobalRewardItem.h"

namespace wendle {

void UISystemGlobalReward::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow item{"UISystemGlobalRewardItem", K::Registered, "UISystemGlobalRewardItem"};
    item.inactive = true;
    DialogRegistry::Register<UISystemGlobalReward, CGameUI>(kResKey, true,
                                                            {{"btnClose", K::Btn, {}},
                                                             {"txtTitle", K::Txt, {}},
                                                             {"svfScrollView", K::Registered, "ScrollViewFiller"},
                                                             item});
}

void UISystemGlobalReward::Awake() {
    SingleInstanceUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _svfScrollView = link->Get<ScrollViewFiller>("svfScrollView");
    _rewardItem = link->Get("UISystemGlobalRewardItem");
    _txtTitle = link->Get<eng::Text>("txtTitle");
    widget_show::SetText(_txtTitle.get(), Localization::GetText("slg_world_battle_text_63"));
    widget_show::SetShown(_txtTitle.get(), true);
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UISystemGlobalReward::OnUIEnable() {
    CGameUI::OnUIEnable();
    InitUI();
}

void UISystemGlobalReward::InitUI() {
    std::vector<std::shared_ptr<int32_t>> items;
    for (int32_t i = 0; i < UISystemGlobalRewardItem::kSingleRanks; ++i) {
        items.push_back(std::make_shared<int32_t>(i));
    }
    for (const JCSlgWorldBattleRewardsData& range : RankRewardMgr::Instance()->GetSLGLastReward()) {
        if (!range.rank.empty()) {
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
