// The daily sale dialog: its widgets, its buttons and its showing.
#include "activities/ui/stores/UIDailySaleDialog.h"

#include "activities/ui/stores/DailySaleWidgets.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIDailySaleDialog::RegisterClass() {
    DialogRegistry::Register<UIDailySaleDialog, CGameUI>(kResKey, true, dailysale::Widgets(false));
}

void UIDailySaleDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    core_.Bind(link);
    if (link) {
        link->AddClickEvent("btnClose", [this] { OnClickClose(); });
        link->AddClickEvent("btnReturn", [this] { OnClickReturn(); });
    }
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
