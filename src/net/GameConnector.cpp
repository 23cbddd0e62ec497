// The game connector: sending rules, login, re-login and the login reply's hand-out.
#include "net/GameConnector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/UrlPort.h"
#include "util/game/UtilityGeneric.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

int32_t ReachabilityCode(eng::NetworkReachability r) {
    switch (r) {
        case eng::NetworkReachability::NotReachable:
            return 0;
        case eng::NetworkReachability::ReachableViaCarrierData:
            return 1;
        case eng::NetworkReachability::ReachableViaLocalArea:
            return 2;
    }
    return 0;
}

}  // namespace

GameConnector::GameConnector() : host_(std::make_unique<GameConnectorHost>()) {}

GameConnector::~GameConnector() = default;

const char* GameConnector::StateName(ConnectionState state) {
    switch (state) {
        case ConnectionState::Offline:
            return "Offline";
        case ConnectionState::Logining:
            return "Logining";
        case ConnectionState::Online:
            return "Online";
    }
    return "?";
}

void GameConnector::Initialize() {
    network_ = std::make_unique<TcpNetwork>(/*needSvrId=*/true);
    network_->SetHeartbeatInterval(settings_.heartbeatInterval);
    networkStateHandler_ = network_->StateChangeCallback.Add(
        [this](TcpNetwork::NetworkState from, TcpNetwork::NetworkState to) { OnNetworkStateChange(from, to); });
    if (eng::Engine::Current()) {
        Scheduler::Instance()->AddLoopTask(Action(this, &GameConnector::OnUpdate), -1, 0, 0);
        updating_ = true;
    }
}

void GameConnector::Uninitialize() {
    if (updating_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &GameConnector::OnUpdate));
    }
    updating_ = false;
    networkStateHandler_.Reset();
    if (network_) {
        // Singletons go newest first: the managers that wait here for replies are mostly freed
        // by now, so their callbacks are dropped uncalled instead of failed with a null reply
        // (a Disconnect while the program runs still fails them).
        network_->Shutdown();
    }
}

void GameConnector::SetHost(std::unique_ptr<GameConnectorHost> host) {
    host_ = host ? std::move(host) : std::make_unique<GameConnectorHost>();
}

double GameConnector::Now() const {
    eng::Engine* engine = eng::Engine::Current();
    return engine ? engine->GetClock().RealtimeSinceStartup() : 0.0;
}

void GameConnector::SetStateNotify(ConnectionState state) {
    if (state == _state) {
        return;
    }
    const ConnectionState old = _state;
    _state = state;
    ConnectionStateChangeCallback.Invoke(old, state);
}

void GameConnector::OnNetworkStateChange(TcpNetwork::NetworkState from, TcpNetwork::NetworkState to) {
    (void)from;
    if (to == TcpNetwork::NetworkState::Disconnected) {
        SetStateNotify(ConnectionState::Offline);
    }
}

// ---- sending

void GameConnector::SendMsg(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback, bool canRepeat,
                            bool checkTimeout, bool autoDiscernError) {
    if (!msg || !msg->Req) {
        eng::Logger::Write(eng::LogType::Error, "GameConnector.SendMsg: no request");
        return;
    }
    GameConnector& self = *Instance();
    TcpNetwork& net = self.Network();
    // No login from here: while offline in the online state the request waits in the queue and
    // the timed re-login of OnUpdate reconnects, so a caller sending every frame cannot connect
    // every frame past the re-login's pace.
    if (!canRepeat && net.IsWaittingMsg(msg->Req->GetCommand())) {
        return;  // a duplicate of a waiting request: dropped without a sign
    }
    net.Send(std::move(msg), std::move(callback), checkTimeout ? self.settings_.requestTimeOut : 0, autoDiscernError);
}

void GameConnector::SendPreLoginMsg(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback, bool canRepeat,
                                    bool checkTimeout, bool autoDiscernError) {
    (void)canRepeat;
    if (!msg || !msg->Req) {
        eng::Logger::Write(eng::LogType::Error, "GameConnector.SendPreLoginMsg: no request");
        return;
    }
    GameConnector& self = *Instance();
    TcpNetwork& net = self.Network();
    if (net.State() == TcpNetwork::NetworkState::Disconnected) {
        net.Connect();
    }
    net.Send(std::move(msg), std::move(callback), checkTimeout ? self.settings_.requestTimeOut : 0, autoDiscernError);
}

// ---- session

void GameConnector::Disconnect(int errorCode) { network_->Disconnect(errorCode); }

void GameConnector::ClearSession() {
    LoginSessionId.clear();
    LoginSessionExpire = 0;
}

void GameConnector::InitSvrAddrInfo(const std::string& infoStr, bool bOriginal) {
    (void)bOriginal;
    DebugLogger::Log("~~~PingProbe~~~InitSvrAddrInfo infoStr=" + infoStr);
    if (!infoStr.empty()) {
        network_->InitServerAddr(UrlPort(infoStr, 0));
    }
}

// ---- login

void GameConnector::Login(bool isLogin_Reconnect, std::string activeCode, LoginCallback callback) {
    (void)activeCode;  // no exchange gives the code a meaning
    if (_state != ConnectionState::Offline) {
        return;
    }
    _isReconnectLogin = isLogin_Reconnect;
    _lastLoginRetryTime = Now();
    ++_loginRetryCnt;
    SetStateNotify(ConnectionState::Logining);
    network_->WaitConnectResult([this, callback = std::move(callback)](bool connected) mutable {
        _isReconnectLogin = false;
        if (!connected) {
            SetStateNotify(ConnectionState::Offline);
            // As for a reply: the callback first, then the login event, which the staged login
            // waits for (a failed connect sends it too).
            if (callback) {
                Utility::TryCatch(callback, std::shared_ptr<CSTcpMsg>());
            }
            CEventManager::FireEvent(EventSender(network_.get()), CMessageEvent::MsgEventLogin(nullptr));
            return;
        }
        SendLoginMsg(std::move(callback));
    });
}

std::shared_ptr<CSTcpMsg> GameConnector::MakeLoginMsg() {
    GameConnectorHost& host = *host_;
    auto req = CSTcpMsgReq::Create<MsgReqLogin>();
    req->channel = host.GetChannel();
    req->device_id = host.GetDeviceID();
    req->platform = host.GetPlatformStr();
    req->ticket = host.LoginSuccessParamStr();
    req->session = LoginSessionId;
    if (host.CurUseGuest()) {
        req->guest = true;
        req->guestId = host.GuestId();
    }
    CJsonDeviceInfo& info = *req->device_info;
    info.model = host.GetBaseConfigValue("device_model");
    info.os_version = host.GetBaseConfigValue("os_version");
    info.os = host.GetOSStr();
    info.country = host.GetCountryCode();
    info.package_id = host.GetBaseConfigValue("bundle_id");
    info.device_id = req->device_id;
    info.manufacturer = host.GetBaseConfigValue("manufacturer");
    info.brand = host.GetBaseConfigValue("device_brand");  // the base configuration's brand key
    info.resolution = host.GetBaseConfigValue("resolution");
    info.language = host.CurLanguageSimple();
    info.apk_version = host.GetAppVersionFull();
    info.XHToken = host.XHToken();
    info.FXToken = host.FXToken();
    info.ADChannel = host.ADChannel();
    info.IsEmu = host.GetBaseConfigValue("isEmulator");
    info.oaid = host.GetChannelConfig("oaid", "");
    info.anid = host.GetChannelConfig("anid", "");
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = req;
    _bLoginByGuest = req->guest;
    return msg;
}

void GameConnector::SendLoginMsg(LoginCallback callback) {
    network_->SendNow(
        MakeLoginMsg(),
        [this, callback = std::move(callback)](const std::shared_ptr<CSTcpMsg>& msg) {
            if (msg) {
                HandleLoginRsp(msg);
            } else {
                SetStateNotify(ConnectionState::Offline);
            }
            if (callback) {
                callback(msg);
            }
        },
        settings_.loginTimeOut);
}

void GameConnector::HandleLoginRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    ClearSession();
    if (!msg) {
        SetStateNotify(ConnectionState::Offline);
        return;
    }
    _loginRetryCnt = 0;
    // A reply that carries no record or a non-zero code goes from Logining straight to Offline:
    // passing through Online would run every listener of the online state for a refused login.
    if (!msg->Rsp) {
        SetStateNotify(ConnectionState::Offline);
        return;
    }
    const int32_t code = msg->Rsp->code;
    if (code != 0) {
        SetStateNotify(ConnectionState::Offline);
        network_->TagEnableHeartbeat = false;
        if (code == ERR_CLIENT_INVALID) {
            host_->OpenDialog1(host_->GetText("system_tips_10"), host_->GetText("system_tips_6"),
                               host_->GetText("system_tips_4"), [this](int) { host_->ForceExit(); });
        } else if (code == ERR_AUTH_SESSION_EXPIRED && host_->IsHallStateActive()) {
            host_->ProcessLogout(/*platformLogout=*/true, /*needForceToLogoutState=*/true, /*needSdkLogout=*/false,
                                 /*autoRelogin=*/false);
        }
        return;
    }
    SetStateNotify(ConnectionState::Online);
    std::shared_ptr<MsgRspLogin> login = msg->RspAs<MsgRspLogin>();
    if (login && login->data && login->data->account) {
        LoginSessionId = login->data->account->session;
        LoginSessionExpire = login->data->account->session_expires_at;
    }
    host_->PlayerLogin(login);
    if (!host_->IsBaned() && !host_->IsUnregister()) {
        fanOut_.Run(login, [this] { network_->TagEnableHeartbeat = true; });
    }
    host_->SetLastUseGuest(_bLoginByGuest);
    CEventManager::FireEvent(EventSender(this), CEvent::LoginSuccessEvent());
}

// ---- per frame

void GameConnector::ShowLostConnection(double now) {
    // Once per interval, so the message pop-up's list does not grow every frame.
    if (now - lastTipTime_ < settings_.battleTipsInterval) {
        return;
    }
    lastTipTime_ = now;
    host_->ShowMessage(host_->GetText("system_tips_25"), EMessageTipsStyleError);
}

double GameConnector::ReloginBackoff() const {
    const double first = settings_.reloginInterval;
    const double most = std::max(static_cast<double>(settings_.reloginBackoffMax), first);
    const int doublings = std::clamp(_loginRetryCnt - 5, 0, 30);
    return std::min(first * std::ldexp(1.0, doublings), most);
}

void GameConnector::OnUpdate() {
    const double now = Now();
    if (!reachabilityRead_ || now - _lastIrCheckTime > settings_.reachabilityCheck) {
        _lastIrCheckTime = now;
        int32_t reach = _networkReachability;
        if (eng::Engine* engine = eng::Engine::Current()) {
            reach = ReachabilityCode(engine->Get<eng::Application>().InternetReachability());
        }
        if (!reachabilityRead_) {
            // The first reading, on the connector's first frame, is the starting value and no
            // change: against the "none" the value starts at, a device with a network would count
            // as changed and reconnect a session that was online for nothing.
            reachabilityRead_ = true;
            _networkReachability = reach;
        } else if (reach != _networkReachability) {
            // The previous value decides: leaving the carrier network never forces a reconnect.
            const int32_t previous = _networkReachability;
            _networkReachability = reach;
            _loginRetryCnt = 0;
            if (previous != 1 && host_->IsOnlineStateActive()) {
                Disconnect(0);
                Login(true);
            }
        }
    }
    if (host_->IsOnlineStateActive() && _state == ConnectionState::Offline) {
        if (_loginRetryCnt > 4 || (_loginRetryCnt >= 1 && _networkReachability == 0)) {
            if (host_->IsHallMainStateActive()) {
                // The message, then the attempt; attempts back off, so a refused server is not
                // asked every frame.
                if (now - _lastLoginRetryTime >= ReloginBackoff()) {
                    ShowLostConnection(now);
                    Login(true);
                }
            } else if (host_->IsBattleStateActive()) {
                ShowLostConnection(now);
            }
        } else if (now - _lastLoginRetryTime > settings_.reloginInterval) {
            Login(true);
        }
    }
    network_->Update();
}

}  // namespace wendle
