// The join password dialog: an empty start, the empty-password refusal and the join.
#include "alliance/ui/dialogs/UIAllianceEnterPwd.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

void UIAllianceEnterPwd::RegisterClass() {
    UIAllianceInvite::RegisterClass();
    DialogRegistry::Register<UIAllianceEnterPwd, UIAllianceInvite>(kResKey, true, Widgets());
}

void UIAllianceEnterPwd::OnUIEnable() {
    // No subscription: the join's outcome reaches the alliance dialog, and this one has closed by then.
    CEventManager::UnregEventHandler(this);
    _openParam = OpenParamOf(uicontext);
    SetTyped("");
}

void UIAllianceEnterPwd::OnClickConfirm() {
    const std::string password = Typed();
    if (password.empty()) {
        UIPopupTips::ShowLocalized("union_password_empty_tip");
        return;
    }
    AllianceMgr::Instance()->ReqJoin(password, _openParam.allianceID, _openParam.allianceName);
    Close();
}

}  // namespace wendle
