// The login pass dialog: its widgets, its buttons and its rows' end.
#include "activities/ui/pass/UIBPDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

const BindTable<UIBPDialog>& UIBPDialog::Bindings() {
    static const BindTable<UIBPDialog> table = [] {
        using D = UIBPDialog;
        const std::vector<eng::WidgetRow> core = LoginPassCore::Widgets(false);
        BindTable<D> rows(core.begin(), core.end());
        rows.push_back(Bind::OnClick("btnClose", &D::OnCloseClick));
        rows.push_back(Bind::OnClick("btnReturn", &D::OnReturn));
        return rows;
    }();
    return table;
}

void UIBPDialog::RegisterClass() { DialogRegistry::RegisterBound<UIBPDialog, CGameUI>(kResKey, true, Bindings()); }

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
