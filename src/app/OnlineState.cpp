// The online state: the online sub-machine, the close push, the background stays and the log-out.
#include "app/OnlineState.h"

#include <exception>
#include <string>

#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/LogoutState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/RedDotPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/VipMgrPort.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

/// Whole seconds of real time since the application started (truncated).
int32_t RealSeconds() {
    // The cast drops the fraction, so 12.9 seconds count as 12. Without an engine the result is 0.
    eng::Engine* engine = eng::Engine::Current();
    return engine ? static_cast<int32_t>(engine->GetClock().RealtimeSinceStartup()) : 0;
}

}  // namespace

void OnlineState::Initialize() { fsm_ = CreateOnlineSubFsm(); }

void OnlineState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    PlatformBridge& bridge = *PlatformBridge::Instance();
    // An id other than 0 means the listener is still registered, so entering again does not add a
    // second one. The callback captures `this`, which is why both OnLeaveState and Uninitialize
    // remove it.
    if (logoutCallbackId_ == 0) {
        logoutCallbackId_ = bridge.AddLogoutCallback([this](bool ret) { OnPlatformLogoutResult(ret); });
    }
    std::shared_ptr<PlayerModelPort> model = PlayerModelPort::Current();
    model->SendUserInfo(UserInfoScene);
    if (fsm_) {
        fsm_->EnterState(HallState::Name());
    }
    CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfClose>(
        this, [this](const EventSender&, CMessageEvent::MsgEventNtfClose e) {
            // A push without a message or a reply carries no code to act on and is ignored.
            if (e.msg && e.msg->Rsp) {
                _OnNtfClose(e.msg->Rsp->code);
            }
        });
    CEventManager::RegEventHandler<CEvent::ApplicationPause>(
        this, [this](const EventSender&, CEvent::ApplicationPause e) { _OnAppPause(e.pause); });

    model->RequestServerList();
    VipMgrPort::Current()->CreateVipMgr();
    RedDotPort::Current()->UpdateLoginBPRed();
    DailySignMgrPort::Current()->UpdateRed();
    LotteryMgrPort::Current()->UpdateRedData();

    // Without the player's server (its info not yet in) the host gets no user id.
    const int32_t serverId = model->ServerId();
    // Server 7 and user 12345 give the host "7_12345".
    if (serverId != 0) {
        try {
            bridge.RefreshUserId(std::to_string(serverId) + "_" + std::to_string(model->UserId()));
        } catch (const std::exception& e) {
            DebugLogger::LogError(e);  // the host keeps its old id; the session goes on
        }
    }
}

void OnlineState::OnLeaveState() {
    if (logoutCallbackId_ != 0) {
        PlatformBridge::Instance()->RemoveLogoutCallback(logoutCallbackId_);
        logoutCallbackId_ = 0;
    }
    if (fsm_) {
        fsm_->LeaveCurrentState();
    }
    // Both handlers were registered under `this` as owner, so this one call drops them together.
    CEventManager::UnregEventHandler(this);
    // Without the reset, a resume in the next visit could be measured against a pause from this
    // one.
    _lastPauseTime = -1;
}

void OnlineState::Uninitialize() {
    // This covers a state that is torn down without having been left. The bridge may be gone by
    // then, so it is checked first, unlike in OnLeaveState.
    if (logoutCallbackId_ != 0 && PlatformBridge::HasInstance()) {
        PlatformBridge::Instance()->RemoveLogoutCallback(logoutCallbackId_);
    }
    logoutCallbackId_ = 0;
    CEventManager::UnregEventHandler(this);
}

void OnlineState::_OnNtfClose(int32_t code) {
    GameConnector& connector = *GameConnector::Instance();
    // Code 1000 replaces the connection and returns early, so this state and its sub-machine stay
    // as they are. Any other code shows a tip ending in the code, such as "[1001]", and logs out.
    if (code == NtfCloseRelogin) {
        connector.Disconnect(0);
        connector.Login(true);
        return;
    }
    DialogsPort::Current()->ShowTips(LocalizationBridge::GetText("connection_unavailable") + "[" +
                                     std::to_string(code) + "]");
    OnProcessLogout(true, true, false, false);
}

void OnlineState::_OnAppPause(bool pause) {
    // Time in the background is not counted around a payment: paying at the pause stores -1, and
    // paying at the resume discards the stored time.
    const bool paying = ChargeMgrPort::Current()->IsPaying();
    if (pause) {
        _lastPauseTime = paying ? -1 : RealSeconds();
        return;
    }
    if (paying || _lastPauseTime < 0) {
        _lastPauseTime = -1;
        return;
    }
    // The limit itself already ends the session: a pause at second 100 and a resume at 700 log
    // out, while a resume at 699 only clears the stored time.
    if (RealSeconds() - _lastPauseTime >= _PauseMaxTime) {
        ProcessLogout(false, true, false, false);  // leaving the state resets the pause time
        return;
    }
    _lastPauseTime = -1;
}

void OnlineState::ProcessLogout(bool platformLogout, bool needForceToLogoutState, bool needSdkLogout,
                                bool autoRelogin) {
    CreateInstance()->OnProcessLogout(platformLogout, needForceToLogoutState, needSdkLogout, autoRelogin);
}

void OnlineState::OnProcessLogout(bool platformLogout, bool needForceToLogoutState, bool needSdkLogout,
                                  bool autoRelogin) {
    // Each request is recorded before anything is done, including one that then changes no state.
    logouts_.emplace_back(platformLogout, needForceToLogoutState, needSdkLogout, autoRelogin);
    if (platformLogout) {
        PlatformBridge::Instance()->Logout(needSdkLogout);
    }
    // With the state inactive and no force flag, at most the host account is logged out. The force
    // flag enters the log-out state even from outside the online state.
    if (Active() || needForceToLogoutState) {
        EnterLogoutState();
    }
}

void OnlineState::OnPlatformLogoutResult(bool ret) {
    // A failed host log-out keeps the player online. The check for Active makes a result that
    // arrives after the state was left do nothing.
    if (ret && Active()) {
        EnterLogoutState();
    }
}

void OnlineState::OnPlatformSwitchAccount(const std::string& paramStr) {
    (void)paramStr;
    if (Active()) {
        EnterLogoutState();
    }
}

void OnlineState::EnterLogoutState() {
    // The change goes to the machine that holds this state, not to fsm_, which holds only the
    // online sub-states.
    if (IFsm* fsm = ParentFsm()) {
        fsm->EnterState(LogoutState::Name());
    } else {
        // No machine holds the states yet: the log-out still runs, and closes the connection.
        LogoutState::CreateInstance()->OnEnterState({});
    }
}

}  // namespace wendle
