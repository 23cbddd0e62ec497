// The cycle sale dialog: its widgets, its buttons and its showing.
#include "activities/ui/stores/UICycleSaleDialog.h"

#include "activities/ui/stores/CycleSaleWidgets.h"
#include "activities/ui/stores/UICycleSaleItem.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UICycleSaleDialog::RegisterClass() {
    (void)UICycleSaleItem::Shipped();
    DialogRegistry::Register<UICycleSaleDialog, CGameUI>(kResKey, true, cyclesale::Widgets(false));
}

void UICycleSaleDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    core_.Bind(link);
    if (link) {
        link->AddClickEvent("btnClose", [this] { OnClickClose(); });
        link->AddClickEvent("btnReturn", [this] { OnClickReturn(); });
    }
}

void UICycleSaleDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    core_.OnShow();
}

void UICycleSaleDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    core_.OnHide();
}

}  // namespace wendle
