// The limited store dialog: its widgets, its title, its buttons and its showing.
#include "activities/ui/stores/UILimitStoreDialog.h"

#include "activities/ui/stores/LimitStoreWidgets.h"
#include "activities/ui/stores/UILimitPurchaseItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UILimitStoreDialog::RegisterClass() {
    (void)UILimitPurchaseItem::Shipped();
    DialogRegistry::Register<UILimitStoreDialog, CGameUI>(kResKey, true, limitstore::Widgets(false));
}

void UILimitStoreDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    core_.Bind(link);
    if (!link) {
        return;
    }
    if (eng::Text* title = link->Get<eng::Text>("txtTitle")) {
        title->SetText(Localization::GetText("act_title28"));
        title->GameObject().SetActive(true);
    }
    link->AddClickEvent("btnClose", [this] { CloseAbsolute(); });
    link->AddClickEvent("btnReturn", [this] { Back(); });
}

void UILimitStoreDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    core_.OnShow();
}

void UILimitStoreDialog::OnUIDisable() {
    core_.OnHide();
    CGameUI::OnUIDisable();
}

}  // namespace wendle
