// The newbie protection dialog: its widgets, its title and its showing.
#include "activities/ui/newbie/UINewbieProtectionDialog.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets: the core's, the title, and the close and return buttons.
const BindTable<UINewbieProtectionDialog>& UINewbieProtectionDialog::Bindings() {
    static const BindTable<UINewbieProtectionDialog> table = [] {
        using U = UINewbieProtectionDialog;
        BindTable<U> t;
        t.push_back(Bind::Text("txtTitle", &U::_txtTitle));
        t.push_back(Bind::OnClick("btnClose", &U::OnClickClose));
        t.push_back(Bind::OnClick("btnReturn", &U::OnClickReturn));
        return t;
    }();
    return table;
}

// The core's widgets, which the core binds itself, stand first in the layout.
const LayoutHintTable& UINewbieProtectionDialog::LayoutHints() {
    static const LayoutHintTable hints = NewbieProtectionCore::Widgets();
    return hints;
}

void UINewbieProtectionDialog::RegisterClass() {
    RegisterBoundWithHints<UINewbieProtectionDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UINewbieProtectionDialog::Awake() {
    CGameUI::Awake();
    core_.Bind(GameObject().GetComponent<UILink>());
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
