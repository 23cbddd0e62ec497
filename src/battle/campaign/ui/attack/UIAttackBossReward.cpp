// The boss reward dialog.
#include "battle/campaign/ui/attack/UIAttackBossReward.h"

#include <string>
#include <utility>

#include "battle/campaign/ui/attack/UIAttackBossRewardList.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventManager.h"
#include "player/RankRewardMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

std::vector<eng::WidgetRow> UIAttackBossReward::Widgets() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const std::string list = "goList";
    eng::WidgetRow rows{list, K::Registered, "UIAttackBossRewardList"};
    rows.values = {{"_itemPrefab", V::String(list + "/goContent/goItem")},
                   {"_goContent", V::String(list + "/goContent")}};
    const std::string row = list + "/goContent/goItem";
    eng::WidgetRow item{row, K::Registered, "UIAttackBossRewardListItem"};
    item.inactive = true;
    item.values = {{"_awardItem", V::String(row + "/goAwards/goCell")}, {"_awardList", V::String(row + "/goAwards")}};
    eng::WidgetRow cell{row + "/goAwards/goCell", K::Registered, "UIBPAwardItem"};
    cell.inactive = true;
    std::vector<eng::WidgetRow> out;
    for (int i = 0; i <= 4; ++i) {
        out.push_back({"txtTip" + std::to_string(i), K::Txt, {}});
    }
    out.push_back(std::move(rows));
    out.push_back({list + "/goContent", K::Go, {}});
    out.push_back(std::move(item));
    out.push_back({row + "/goAwards", K::Go, {}});
    out.push_back(std::move(cell));
    out.push_back({"btnClose", K::Btn, {}});
    return out;
}

void UIAttackBossReward::RegisterClass() {
    DialogRegistry::Register<UIAttackBossReward, CGameUI>(kResKey, true, Widgets());
}

void UIAttackBossReward::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goList = link->Get<UIAttackBossRewardList>("goList");
    link->AddClickEvent("btnClose", [this] { CGameUI::Dispose(); });
}

void UIAttackBossReward::OnUIEnable() {
    CGameUI::OnUIEnable();
    const int32_t* group = Payload<int32_t>();
    const std::vector<JCRankRewardData>* rows = group ? RankRewardMgr::Instance()->GetGroupFromID(*group) : nullptr;
    if (UIAttackBossRewardList* list = _goList.get()) {
        list->UpdateList(rows ? *rows : std::vector<JCRankRewardData>{});
    }
}

void UIAttackBossReward::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

}  // namespace wendle
