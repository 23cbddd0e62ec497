// The gift code dialog: its widgets and its showing.
#include "activities/ui/cdk/UIActivationCodeDialog.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

UIActivationCodeDialog::UIActivationCodeDialog() : core_(ActivationCodeHost{false, [this] { Close(); }}) {}

const BindTable<UIActivationCodeDialog>& UIActivationCodeDialog::Bindings() {
    static const BindTable<UIActivationCodeDialog> table = [] {
        const std::vector<eng::WidgetRow> core = ActivationCodeCore::Widgets();
        BindTable<UIActivationCodeDialog> rows(core.begin(), core.end());
        rows.push_back(Bind::OnClick("btnClose", &UIActivationCodeDialog::OnClickClose));
        return rows;
    }();
    return table;
}

void UIActivationCodeDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIActivationCodeDialog, CGameUI>(kResKey, true, Bindings());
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
