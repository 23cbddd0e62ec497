// The cycle sale dialog: its widgets, its buttons and its showing.
#include "activities/ui/stores/UICycleSaleDialog.h"

#include "activities/ui/stores/UICycleSaleItem.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

void UICycleSaleDialog::RegisterClass() {
    (void)UICycleSaleItem::Shipped();
    DialogRegistry::RegisterBound<UICycleSaleDialog, CGameUI>(kResKey, true, Bindings());
}

const BindTable<UICycleSaleDialog>& UICycleSaleDialog::Bindings() {
    static const BindTable<UICycleSaleDialog> table = [] {
        using D = UICycleSaleDialog;
        const std::vector<eng::WidgetRow> core = CycleSaleCore::Widgets(false);
        BindTable<D> rows(core.begin(), core.end());
        rows.push_back(Bind::OnClick("btnClose", &D::OnClickClose));
        rows.push_back(Bind::OnClick("btnReturn", &D::OnClickReturn));
        return rows;
    }();
    return table;
}

void UICycleSaleDialog::Awake() {
    CGameUI::Awake();
    core_.Bind(GameObject().GetComponent<UILink>());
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
