// The gift code dialog: its widgets and its showing.
#include "activities/ui/cdk/UIActivationCodeDialog.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

UIActivationCodeDialog::UIActivationCodeDialog() : core_(ActivationCodeHost{false, [this] { Close(); }}) {}

void UIActivationCodeDialog::RegisterClass() {
    DialogRegistry::Register<UIActivationCodeDialog, CGameUI>(kResKey, true,
                                                              eng::WidgetTable({"inputField", "btnClaim", "btnClose"}));
}

void UIActivationCodeDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    core_.Bind(link);
    if (link) {
        link->AddClickEvent("btnClose", [this] { OnClickClose(); });
    }
}

void UIActivationCodeDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    core_.OnShow();
}

}  // namespace wendle
