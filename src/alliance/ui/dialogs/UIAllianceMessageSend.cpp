// The message-board dialog: an empty start, the post to the shown alliance and the close on its success.
#include "alliance/ui/dialogs/UIAllianceMessageSend.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

// Posts one typed message to the alliance named by the open parameter, which is read again at each
// showing. The widgets and their bindings come from UIAllianceInvite, so that class is registered
// first; its send button reaches the confirm step here because OnClickConfirm is virtual. The
// dialog stays open after posting until an AllianceMessage event of type Send arrives.
void UIAllianceMessageSend::RegisterClass() {
    UIAllianceInvite::RegisterClass();
    DialogRegistry::Register<UIAllianceMessageSend, UIAllianceInvite>(kResKey, true, Widgets());
}

void UIAllianceMessageSend::Awake() {
    UIAllianceInvite::Awake();
    // Has to follow the base's Awake, which fills the field with the invitation text.
    SetTyped("");
}

void UIAllianceMessageSend::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceMessage>([this](const EventSender&, const CEvent::AllianceMessage& e) {
        // The same event carries other types too; those must not close the dialog while a message
        // is being typed.
        if (e.type == CEvent::AllianceMessage::eType::Send) {
            Close();
        }
    });
    _openParam = OpenParamOf(uicontext);
}

void UIAllianceMessageSend::OnClickConfirm() {
    const std::string text = Typed();
    if (text.empty()) {
        UIPopupTips::ShowLocalized("chat_null");
        return;
    }
    AllianceMgr::Instance()->SendMeesage(_openParam.allianceID, _openParam.allianceName, text);
}

}  // namespace wendle
