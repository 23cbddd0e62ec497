// The gift code dialog: its widgets and its showing.
#include "activities/ui/cdk/UIActivationCodeDialog.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// Wraps the shared claim core in a dialog: the core binds the code field and the claim button in
// Awake, while the dialog's own table binds just the close button. The callback captures `this`,
// and the core holding it is a member of the same dialog.
UIActivationCodeDialog::UIActivationCodeDialog() : core_(ActivationCodeHost{false, [this] { Close(); }}) {}

const BindTable<UIActivationCodeDialog>& UIActivationCodeDialog::Bindings() {
    static const BindTable<UIActivationCodeDialog> table = [] {
        BindTable<UIActivationCodeDialog> rows;
        rows.push_back(Bind::OnClick("btnClose", &UIActivationCodeDialog::OnClickClose));
        return rows;
    }();
    return table;
}

// The core's widgets, which the core binds itself, stand first in the layout.
const LayoutHintTable& UIActivationCodeDialog::LayoutHints() {
    static const LayoutHintTable hints = ActivationCodeCore::Widgets();
    return hints;
}

void UIActivationCodeDialog::RegisterClass() {
    // The bindings name the close button alone, so the core's rows must come in as hints for a
    // synthesised layout to contain the widgets that Awake binds later.
    RegisterBoundWithHints<UIActivationCodeDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIActivationCodeDialog::Awake() {
    CGameUI::Awake();
    core_.Bind(GameObject().GetComponent<UILink>());
}

void UIActivationCodeDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    core_.OnShow();
}

}  // namespace wendle
