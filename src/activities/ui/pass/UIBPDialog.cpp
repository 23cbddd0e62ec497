// The login pass dialog: its widgets, its buttons and its rows' end.
#include "activities/ui/pass/UIBPDialog.h"

#include "activities/ui/pass/PassWidgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIBPDialog::RegisterClass() { DialogRegistry::Register<UIBPDialog, CGameUI>(kResKey, true, pass::Widgets(true)); }

void UIBPDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    core_.Bind(link);
    if (link) {
        link->AddClickEvent("btnClose", [this] { OnCloseClick(); });
        link->AddClickEvent("btnReturn", [this] { OnReturn(); });
    }
    if (eng::Text* title = core_._txtTitle.get()) {
        title->SetText(Localization::GetText("battlepass_login_text_1"));
    }
}

void UIBPDialog::Dispose(bool disposing) {
    (void)disposing;
    core_.Dispose();
}

}  // namespace wendle
