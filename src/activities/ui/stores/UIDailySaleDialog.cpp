// The daily sale dialog: its widgets, its buttons and its showing.
#include "activities/ui/stores/UIDailySaleDialog.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

const BindTable<UIDailySaleDialog>& UIDailySaleDialog::Bindings() {
    static const BindTable<UIDailySaleDialog> table = [] {
        using D = UIDailySaleDialog;
        BindTable<D> rows;
        rows.push_back(Bind::OnClick("btnClose", &D::OnClickClose));
        rows.push_back(Bind::OnClick("btnReturn", &D::OnClickReturn));
        return rows;
    }();
    return table;
}

// The core's widgets, which the core binds itself, stand first in the layout.
const LayoutHintTable& UIDailySaleDialog::LayoutHints() {
    static const LayoutHintTable hints = DailySaleCore::Widgets(false);
    return hints;
}

void UIDailySaleDialog::RegisterClass() {
    RegisterBoundWithHints<UIDailySaleDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIDailySaleDialog::Awake() {
    CGameUI::Awake();
    core_.Bind(GameObject().GetComponent<UILink>());
}

void UIDailySaleDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    core_.OnShow();
}

void UIDailySaleDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    core_.OnHide();
}

}  // namespace wendle
