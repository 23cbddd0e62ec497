// The level reward dialog: its widgets, its buttons and its rows.
#include "activities/ui/quests/UILevelRewardDialog.h"

#include <string>
#include <utility>

#include "activities/ui/quests/UILevelRewardItem.h"
#include "activities/ui/quests/UILevelRewardPreview.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: the rows stand in a scrolling list, the row template beside it.
const BindTable<UILevelRewardDialog>& UILevelRewardDialog::Bindings() {
    static const BindTable<UILevelRewardDialog> table = [] {
        using K = eng::WidgetKind;
        using U = UILevelRewardDialog;
        const std::string list = "svfList";
        BindTable<U> rows = {
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
        };
        rows.emplace_back(eng::WidgetRow{list, K::Svf, {}});
        rows.push_back(Bind::Widget(eng::WidgetRow{list + "/scrollContent", K::Go, {}, {"VerticalLayoutGroup"}},
                                    &U::_scrollContent));
        const std::string item = "UILevelRewardItem";
        Append(rows, Bind::PartRows(UILevelRewardItem::Widgets(item), item, &U::_levelRewardItem));
        return rows;
    }();
    return table;
}

void UILevelRewardDialog::RegisterClass() {
    (void)UILevelRewardPreview::Shipped();
    DialogRegistry::RegisterBound<UILevelRewardDialog, CGameUI>(kResKey, true, Bindings());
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
