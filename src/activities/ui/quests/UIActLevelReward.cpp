// The level reward page: its widgets and its rows.
#include "activities/ui/quests/UIActLevelReward.h"

#include <string>
#include <utility>

#include "activities/ui/quests/UILevelRewardItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The page's widgets, each named once: the rows stand in a scrolling list, the row template beside it.
const BindTable<UIActLevelReward>& UIActLevelReward::Bindings() {
    static const BindTable<UIActLevelReward> table = [] {
        using K = eng::WidgetKind;
        using U = UIActLevelReward;
        const std::string list = "svfList";
        BindTable<U> rows = {Bind::Text("txtTitle", &U::_txtTitle)};
        rows.emplace_back(eng::WidgetRow{list, K::Svf, {}});
        rows.push_back(Bind::Widget(eng::WidgetRow{list + "/scrollContent", K::Go, {}, {"VerticalLayoutGroup"}},
                                    &U::_scrollContent));
        const std::string item = "UILevelRewardItem";
        Append(rows, Bind::PartRows(UILevelRewardItem::Widgets(item), item, &U::_levelRewardItem));
        return rows;
    }();
    return table;
}

void UIActLevelReward::RegisterClass() {
    DialogRegistry::RegisterBound<UIActLevelReward, UIAttach>(kResKey, true, Bindings());
}

void UIActLevelReward::Awake() {
    UIAttach::Awake();
    level_reward::OnCreate(_levelRewardItem, _txtTitle);
}

void UIActLevelReward::OnEnable() { level_reward::OnShow(_levelRewardItem, _scrollContent, _itemList, groups_); }

void UIActLevelReward::OnDisable() { ClearItemList(); }

void UIActLevelReward::InitUI() { level_reward::InitUI(_levelRewardItem, _scrollContent, _itemList, groups_); }

void UIActLevelReward::ClearItemList() { level_reward::ClearItemList(_itemList); }

}  // namespace wendle
