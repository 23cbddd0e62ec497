// The login pass dialog: its widgets, its buttons and its rows' end.
#include "activities/ui/pass/UIBPDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

const BindTable<UIBPDialog>& UIBPDialog::Bindings() {
    static const BindTable<UIBPDialog> table = [] {
        using D = UIBPDialog;
        BindTable<D> rows;
        rows.push_back(Bind::OnClick("btnClose", &D::OnCloseClick));
        rows.push_back(Bind::OnClick("btnReturn", &D::OnReturn));
        return rows;
    }();
    return table;
}

// The core's widgets, which the core binds itself, stand first in the layout.
const LayoutHintTable& UIBPDialog::LayoutHints() {
    static const LayoutHintTable hints = LoginPassCore::Widgets(false);
    return hints;
}

void UIBPDialog::RegisterClass() {
    RegisterBoundWithHints<UIBPDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIBPDialog::Awake() {
    CGameUI::Awake();
    core_.Bind(GameObject().GetComponent<UILink>());
    if (eng::Text* title = core_.TxtTitle()) {
        title->SetText(Localization::GetText("battlepass_login_text_1"));
    }
}

void UIBPDialog::Dispose(bool disposing) {
    (void)disposing;
    core_.Dispose();
}

}  // namespace wendle
