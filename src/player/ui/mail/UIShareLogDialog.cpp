// The share dialog: its widgets, its opening parameter, and the share sent with the typed message.
#include "player/ui/mail/UIShareLogDialog.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// The message input and the two buttons, each named once.
const BindTable<UIShareLogDialog>& UIShareLogDialog::Bindings() {
    // Carries a report id from the opening payload to the alliance manager, together with the text
    // collected from the input's change event. The table is built on the first call and the same
    // instance is returned afterwards, also to the class registration.
    static const BindTable<UIShareLogDialog> table = [] {
        using K = eng::WidgetKind;
        using D = UIShareLogDialog;
        return BindTable<D>{
            Bind::Widget(eng::WidgetRow{"inputField", K::Input, {}}, &D::_inputField),
            Bind::OnClick<D>("btnCancel", &D::OnClickClose),
            Bind::OnClick<D>("btnSend", &D::OnClickSend),
        };
    }();
    return table;
}

void UIShareLogDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIShareLogDialog, CGameUI>(kResKey, true, Bindings());
}

void UIShareLogDialog::Awake() {
    // The base runs first, before the input is used.
    CGameUI::Awake();
    if (eng::InputField* input = _inputField.get()) {
        const eng::Delegate<void(const std::string&)> changed(this, &UIShareLogDialog::OnInputValueChanged);
        // Removing before adding keeps a single change listener on the input.
        input->onValueChanged.RemoveListener(changed);
        input->onValueChanged.AddListener(changed);
    }
}

void UIShareLogDialog::OnUIEnable() {
    const ShareLogDialogData* data = Payload<ShareLogDialogData>();
    if (!data) {
        // Without a payload there is no report to share, so the dialog closes before any stored id
        // is touched.
        DebugLogger::LogError("ShareLogDialogData 传参为空 请修改");
        Close();
        return;
    }
    _showParam = *data;
    _id = _showParam.id;
    InitUI();
}

void UIShareLogDialog::OnClickClose() { Close(); }

void UIShareLogDialog::OnClickSend() {
    // The text comes from the last change event, not from reading the input at send time.
    AllianceMgr::Instance()->ReqShareBattleLog(_id, _inputStr);
    CloseAbsolute();
}

}  // namespace wendle
