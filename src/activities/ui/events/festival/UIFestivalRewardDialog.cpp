// The festival's target-reward dialog.
#include "activities/ui/events/festival/UIFestivalRewardDialog.h"

#include <utility>

#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonRewardIcon.h"

namespace wendle {

// The icons' row (laid out, so each icon's tap area can be pressed), the icon template and the close button.
const BindTable<UIFestivalRewardDialog>& UIFestivalRewardDialog::Bindings() {
    static const BindTable<UIFestivalRewardDialog> table = [] {
        using K = eng::WidgetKind;
        using U = UIFestivalRewardDialog;
        BindTable<U> rows;
        rows.push_back(
            Bind::Widget(eng::WidgetRow{"goRewardLayout", K::Go, {}, {"HorizontalLayoutGroup"}}, &U::_goRewardLayout));
        BoundWidget<U> icon = Bind::Part("UICommonRewardIcon", &U::_rewardIcon);
        icon.inactive = true;
        rows.push_back(std::move(icon));
        rows.push_back(Bind::OnClick("btnClose", &U::OnClickClose));
        return rows;
    }();
    return table;
}

void UIFestivalRewardDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIFestivalRewardDialog, CGameUI>(kResKey, true, Bindings());
}

void UIFestivalRewardDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    const auto* rewards = Payload<std::vector<JCItemData>>();
    if (!rewards) {
        return;
    }
    UICommonRewardIcon::DestroyCopies(_itemList);
    for (const JCItemData& reward : *rewards) {
        UICommonRewardIcon::AddCopy(_rewardIcon, _goRewardLayout, reward, true, _itemList, true);
    }
}

void UIFestivalRewardDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    UICommonRewardIcon::DestroyCopies(_itemList);
    CEventManager::UnregEventHandler(this);
}

void UIFestivalRewardDialog::OnClickClose() {
    CEventManager::FireEvent(EventSender(this), CEvent::FestivalUpdateFlag());
    CloseAbsolute();
}

}  // namespace wendle
