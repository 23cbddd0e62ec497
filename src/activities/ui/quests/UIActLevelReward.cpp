// The level reward page: its widgets and its rows.
#include "activities/ui/quests/UIActLevelReward.h"

#include <string>
#include <utility>

#include "activities/ui/quests/LevelRewardList.h"
#include "activities/ui/quests/UILevelRewardItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kTitle = "txtTitle";  ///< the title

}  // namespace

// The page's widgets, each named once: the rows stand in a scrolling list, the row template beside it.
const BindTable<UIActLevelReward>& UIActLevelReward::Bindings() {
    static const BindTable<UIActLevelReward> table = [] {
        using U = UIActLevelReward;
        return BindTable<U>{
            Bind::Text(kTitle, &U::_txtTitle),
            Bind::Object(level_reward::Content(), &U::_scrollContent),
            Bind::Part(level_reward::kRowTemplate, &U::_levelRewardItem),
        };
    }();
    return table;
}

// How the rows are laid out: one below the other in the list's content, the template (saved hidden) with its own rows.
const LayoutHintTable& UIActLevelReward::LayoutHints() {
    static const LayoutHintTable hints = level_reward::ListHints(kTitle);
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
