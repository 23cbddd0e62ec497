// The level reward page: its widgets and its rows.
#include "activities/ui/quests/UIActLevelReward.h"

#include <string>
#include <utility>

#include "activities/ui/quests/UILevelRewardItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kItem = "UILevelRewardItem";  ///< the row template
constexpr const char* kList = "svfList";            ///< the rows' list
constexpr const char* kTitle = "txtTitle";          ///< the title

/// The list's content, where the rows stand.
std::string RowsContent() { return std::string(kList) + "/scrollContent"; }

}  // namespace

// The page's widgets, each named once: the rows stand in a scrolling list, the row template beside it.
const BindTable<UIActLevelReward>& UIActLevelReward::Bindings() {
    static const BindTable<UIActLevelReward> table = [] {
        using U = UIActLevelReward;
        return BindTable<U>{
            Bind::Text(kTitle, &U::_txtTitle),
            Bind::Object(RowsContent(), &U::_scrollContent),
            Bind::Part(kItem, &U::_levelRewardItem),
        };
    }();
    return table;
}

// How the rows are laid out: one below the other in the list's content, the template (saved hidden) with its own rows.
const LayoutHintTable& UIActLevelReward::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable rows{
            HintFor(kTitle),
            eng::WidgetRow{kList, eng::WidgetKind::Svf, {}},
            HintWithParts(RowsContent(), {"VerticalLayoutGroup"}),
        };
        Append(rows, UILevelRewardItem::Widgets(kItem));
        return rows;
    }();
    return hints;
}

void UIActLevelReward::RegisterClass() {
    RegisterBoundWithHints<UIActLevelReward, UIAttach>(kResKey, true, Bindings(), LayoutHints());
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
