// The online state: the close push and the log-out.
#include "app/OnlineState.h"

#include <string>

#include "app/LogoutState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/DialogsPort.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"

namespace wendle {

void OnlineState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfClose>(
        this, [](const EventSender&, CMessageEvent::MsgEventNtfClose e) {
            if (!e.msg || !e.msg->Rsp) {
                return;
            }
            const int32_t code = e.msg->Rsp->code;
            GameConnector& connector = *GameConnector::Instance();
            if (code == NtfCloseRelogin) {
                connector.Disconnect(0);
                connector.Login(true);
                return;
            }
            DialogsPort::Current()->ShowTips(LocalizationBridge::GetText("connection_unavailable") + "[" +
                                             std::to_string(code) + "]");
            ProcessLogout(true, true, false, false);
        });
}

void OnlineState::OnLeaveState() { CEventManager::UnregEventHandler(this); }

void OnlineState::Uninitialize() { CEventManager::UnregEventHandler(this); }

void OnlineState::ProcessLogout(bool platformLogout, bool needForceToLogoutState, bool needSdkLogout,
                                bool autoRelogin) {
    OnlineState* self = CreateInstance();
    self->logouts_.emplace_back(platformLogout, needForceToLogoutState, needSdkLogout, autoRelogin);
    if (platformLogout) {
        PlatformBridge::Instance()->Logout(needSdkLogout);
    }
    if (self->Active() || needForceToLogoutState) {
        if (IFsm* fsm = self->ParentFsm()) {
            fsm->EnterState(LogoutState::Name());
        } else {
            // No machine holds the states yet: the log-out still closes the connection.
            LogoutState::CreateInstance()->OnEnterState({});
        }
    }
}

}  // namespace wendle
