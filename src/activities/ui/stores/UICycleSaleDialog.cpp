// The cycle sale dialog: its widgets, its buttons and its showing.
#include "activities/ui/stores/UICycleSaleDialog.h"

#include "activities/ui/stores/UICycleSaleItem.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// Ties the cycle sale core to the life of the dialog. Registration hands the registry the two
// button bindings and the core's widget hints, Awake gives the core the layout's UILink, and
// showing and hiding reach the core after the base class has handled them. Registration also calls
// the row type's Shipped, which links the row's own registration in with the dialog.
void UICycleSaleDialog::RegisterClass() {
    (void)UICycleSaleItem::Shipped();
    RegisterBoundWithHints<UICycleSaleDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

const BindTable<UICycleSaleDialog>& UICycleSaleDialog::Bindings() {
    // The function-local static is built on the first call, so the returned reference stays valid
    // for later callers.
    static const BindTable<UICycleSaleDialog> table = [] {
        using D = UICycleSaleDialog;
        BindTable<D> rows;
        rows.push_back(Bind::OnClick("btnClose", &D::OnClickClose));
        rows.push_back(Bind::OnClick("btnReturn", &D::OnClickReturn));
        return rows;
    }();
    return table;
}

// The core's widgets, which the core binds itself, stand first in the layout.
const LayoutHintTable& UICycleSaleDialog::LayoutHints() {
    static const LayoutHintTable hints = CycleSaleCore::Widgets(false);
    return hints;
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
