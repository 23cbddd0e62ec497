// The limited store dialog: its widgets, its title, its buttons and its showing.
#include "activities/ui/stores/UILimitStoreDialog.h"

#include "activities/ui/stores/UILimitPurchaseItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// Binds the dialog's own title, close and return widgets, and leaves tabs, balances and rows to
// the LimitStoreCore member. RegisterClass registers the dialog under its resource key with both
// widget tables. Awake gives the core the object's UILink and fills the title, and showing or
// hiding the dialog is passed on through OnShow and OnHide.
const BindTable<UILimitStoreDialog>& UILimitStoreDialog::Bindings() {
    static const BindTable<UILimitStoreDialog> table = [] {
        using D = UILimitStoreDialog;
        BindTable<D> rows;
        rows.push_back(Bind::Text("txtTitle", &D::_txtTitle));
        rows.push_back(Bind::OnClick("btnClose", &D::CloseAbsolute));
        rows.push_back(Bind::OnClick("btnReturn", &D::Back));
        return rows;
    }();
    return table;
}

// The core's widgets, which the core binds itself, stand first in the layout.
const LayoutHintTable& UILimitStoreDialog::LayoutHints() {
    static const LayoutHintTable hints = LimitStoreCore::Widgets(false);
    return hints;
}

void UILimitStoreDialog::RegisterClass() {
    (void)UILimitPurchaseItem::Shipped();
    RegisterBoundWithHints<UILimitStoreDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UILimitStoreDialog::Awake() {
    CGameUI::Awake();
    core_.Bind(GameObject().GetComponent<UILink>());
    // The title is optional here: an unset reference skips the text and the activation.
    if (eng::Text* title = _txtTitle.get()) {
        title->SetText(Localization::GetText("act_title28"));
        title->GameObject().SetActive(true);
    }
}

void UILimitStoreDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    core_.OnShow();
}

void UILimitStoreDialog::OnUIDisable() {
    // The core is hidden before the base class is disabled, the reverse of the order in
    // OnUIEnable.
    core_.OnHide();
    CGameUI::OnUIDisable();
}

}  // namespace wendle
