// The festival's target-reward dialog.
#include "activities/ui/events/festival/UIFestivalRewardDialog.h"

#include <utility>

#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonRewardIcon.h"

namespace wendle {
namespace {

constexpr const char* kRewardRow = "goRewardLayout";       ///< the icons' row
constexpr const char* kRewardIcon = "UICommonRewardIcon";  ///< the icon template

}  // namespace

// The icons' row, the icon template and the close button.
const BindTable<UIFestivalRewardDialog>& UIFestivalRewardDialog::Bindings() {
    static const BindTable<UIFestivalRewardDialog> table = [] {
        using U = UIFestivalRewardDialog;
        return BindTable<U>{
            Bind::Object(kRewardRow, &U::_goRewardLayout),
            Bind::Part(kRewardIcon, &U::_rewardIcon),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// The icons' row is laid out, so each icon's tap area can be pressed; the icon template is saved hidden.
const LayoutHintTable& UIFestivalRewardDialog::LayoutHints() {
    static const LayoutHintTable hints{HintWithParts(kRewardRow, {"HorizontalLayoutGroup"}), HiddenHint(kRewardIcon)};
    return hints;
}

void UIFestivalRewardDialog::RegisterClass() {
    RegisterBoundWithHints<UIFestivalRewardDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
