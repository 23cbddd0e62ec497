// The newbie protection dialog: its widgets, its title and its showing.
#include "activities/ui/newbie/UINewbieProtectionDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UINewbieProtectionDialog::RegisterClass() {
    DialogRegistry::Register<UINewbieProtectionDialog, CGameUI>(
        kResKey, true, eng::WidgetTable({"txtTimer", "txtTitle", "btnClose", "btnReturn"}));
}

void UINewbieProtectionDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    core_.Bind(link);
    if (link) {
        _txtTitle = link->Get<eng::Text>("txtTitle");
        link->AddClickEvent("btnClose", [this] { OnClickClose(); });
        link->AddClickEvent("btnReturn", [this] { OnClickReturn(); });
    }
    if (eng::Text* title = _txtTitle.get()) {
        title->SetText(Localization::GetText("act_title19"));
        title->GameObject().SetActive(true);
    }
}

void UINewbieProtectionDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    core_.InitConfig();
    core_.OnCheckUI();
}

}  // namespace wendle
