// The boss reward dialog.
#include "battle/campaign/ui/attack/UIAttackBossReward.h"

#include <string>
#include <utility>

#include "battle/campaign/ui/attack/UIAttackBossRewardList.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventManager.h"
#include "player/RankRewardMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kList = "goList";  ///< the tier list

}  // namespace

// The dialog's widgets: the tips 0 to 4, the reward list with its content and hidden row template (with its reward
// cells' list and hidden cell), and the close button.
const BindTable<UIAttackBossReward>& UIAttackBossReward::Bindings() {
    static const BindTable<UIAttackBossReward> table{
        Bind::Part(kList, &UIAttackBossReward::_goList),
        Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
    };
    return table;
}

// How the widgets are laid out: the tips first; the tier list wired to its content and the hidden tier row it copies,
// each tier with its rewards' row and hidden cell.
const LayoutHintTable& UIAttackBossReward::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string list = kList;
        eng::WidgetRow rows = HintFor(list);
        const std::string content = list + "/goContent";
        const std::string row = content + "/goItem";
        rows.values = {{"_itemPrefab", V::String(row)}, {"_goContent", V::String(content)}};
        const std::string awards = row + "/goAwards";
        const std::string cellPath = awards + "/goCell";
        eng::WidgetRow item{row, K::Registered, "UIAttackBossRewardListItem"};
        item.inactive = true;
        item.values = {{"_awardItem", V::String(cellPath)}, {"_awardList", V::String(awards)}};
        eng::WidgetRow cell{cellPath, K::Registered, "UIBPAwardItem"};
        cell.inactive = true;
        LayoutHintTable t;
        for (int i = 0; i <= 4; ++i) {
            t.push_back(eng::WidgetRow{"txtTip" + std::to_string(i), K::Txt, {}});
        }
        t.push_back(std::move(rows));
        t.push_back(eng::WidgetRow{content, K::Go, {}});
        t.push_back(std::move(item));
        t.push_back(eng::WidgetRow{awards, K::Go, {}});
        t.push_back(std::move(cell));
        return t;
    }();
    return hints;
}

void UIAttackBossReward::RegisterClass() {
    RegisterBoundWithHints<UIAttackBossReward, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
