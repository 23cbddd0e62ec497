// The level reward dialog: its widgets, its buttons and its rows.
#include "activities/ui/quests/UILevelRewardDialog.h"

#include <string>
#include <utility>

#include "activities/ui/quests/LevelRewardList.h"
#include "activities/ui/quests/UILevelRewardItem.h"
#include "activities/ui/quests/UILevelRewardPreview.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kReturn = "btnReturn";  ///< the return button

}  // namespace

// The dialog's widgets, each named once: the rows stand in a scrolling list, the row template beside it.
const BindTable<UILevelRewardDialog>& UILevelRewardDialog::Bindings() {
    static const BindTable<UILevelRewardDialog> table = [] {
        using U = UILevelRewardDialog;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick(kReturn, &U::OnClickReturn),
            Bind::Object(level_reward::Content(), &U::_scrollContent),
            Bind::Part(level_reward::kRowTemplate, &U::_levelRewardItem),
        };
    }();
    return table;
}

// How the rows are laid out: one below the other in the list's content, the template (saved hidden) with its own rows.
const LayoutHintTable& UILevelRewardDialog::LayoutHints() {
    static const LayoutHintTable hints = level_reward::ListHints(kReturn);
    return hints;
}

void UILevelRewardDialog::RegisterClass() {
    (void)UILevelRewardPreview::Shipped();
    RegisterBoundWithHints<UILevelRewardDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The widgets are bound by now (see `Bindings`).
void UILevelRewardDialog::Awake() {
    CGameUI::Awake();
    level_reward::OnCreate(_levelRewardItem, _txtTitle);
}

void UILevelRewardDialog::OnUIEnable() { level_reward::OnShow(_levelRewardItem, _scrollContent, _itemList, groups_); }

void UILevelRewardDialog::OnUIDisable() { ClearItemList(); }

void UILevelRewardDialog::InitUI() { level_reward::InitUI(_levelRewardItem, _scrollContent, _itemList, groups_); }

void UILevelRewardDialog::ClearItemList() { level_reward::ClearItemList(_itemList); }

}  // namespace wendle
