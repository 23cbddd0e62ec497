// The front of the server connection: sending, session state, login, re-login and the login reply's hand-out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/fwd.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/CallbackList.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnectorHost.h"
#include "net/LoginFanOut.h"
#include "net/TcpNetwork.h"

namespace wendle {

/// The connector's times, with the game's values as defaults.
struct GameConnectorSettings {
    float heartbeatInterval = 20;  ///< seconds between heartbeats
    float requestTimeOut = 5;      ///< a SendMsg request with a time-out, seconds
    float loginTimeOut = 15;       ///< the login request, seconds
    float reachabilityCheck = 1;   ///< reachability is read when more than this passed, seconds
    float reloginInterval = 2;     ///< a re-login starts when more than this passed since the last, seconds
    /// Once the re-logins keep failing (five, or one with no network), the wait between them
    /// doubles from reloginInterval per attempt up to this, seconds.
    float reloginBackoffMax = 30;
    float battleTipsInterval = 5;  ///< the lost-connection message shows at most this often, seconds
};

/// Owns the connection (`Network`), drives it once per frame, keeps the session state (offline,
/// logging in, online), logs in and in again after a loss of connection or a change of network,
/// and hands a successful login reply to the player model and the feature managers. Reaches the
/// layers above through its host (`SetHost`). Main thread only.
class GameConnector : public Singleton<GameConnector>, public AutoCreateSingletonAttribute {
public:
    /// The session state.
    enum class ConnectionState : uint8_t {
        Offline = 0,   ///< not logged in
        Logining = 1,  ///< a login is under way (sic)
        Online = 2,    ///< logged in
    };
    /// Receives the login's reply envelope, or null when the connect or the login failed.
    using LoginCallback = std::function<void(const std::shared_ptr<CSTcpMsg>&)>;

    static constexpr int32_t ERR_CLIENT_INVALID = 10002;       ///< the client must be replaced
    static constexpr int32_t ERR_AUTH_SESSION_EXPIRED = 3005;  ///< the session ended
    static constexpr int EMessageTipsStyleError = 1003;        ///< the message pop-up's error style

    /// The request goes through the connection's queue; see the rules in the implementation:
    /// a duplicate of a waiting command dropped unless `canRepeat`, and a time-out of 5 s or
    /// none. While disconnected it waits in the queue for the timed re-login (OnUpdate).
    static void SendMsg(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback = {}, bool canRepeat = false,
                        bool checkTimeout = true, bool autoDiscernError = false);
    /// For requests before login: connects first when disconnected; no duplicate check.
    static void SendPreLoginMsg(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback = {}, bool canRepeat = false,
                                bool checkTimeout = true, bool autoDiscernError = false);

    /// Starts a login when Offline (nothing otherwise). `activeCode` is accepted and not used.
    void Login(bool isLogin_Reconnect = false, std::string activeCode = "", LoginCallback callback = {});
    /// Closes the connection.
    void Disconnect(int errorCode = 0);
    /// Forgets the login session and its expiry.
    void ClearSession();
    /// Sets the game server's address (an empty text is ignored); `bOriginal` has no effect.
    void InitSvrAddrInfo(const std::string& infoStr, bool bOriginal = true);

    [[nodiscard]] ConnectionState State() const { return _state; }
    /// Stores the state and, when it changed, tells the observers (old, new).
    void SetStateNotify(ConnectionState state);
    /// Stores the state without telling the observers.
    void SetState(ConnectionState state) { _state = state; }
    [[nodiscard]] bool IsReconnectLogin() const { return _isReconnectLogin; }

    /// The connection; made by Initialize.
    [[nodiscard]] TcpNetwork& Network() { return *network_; }
    /// The login hand-out steps that managers plug their hooks into.
    [[nodiscard]] LoginFanOut& LoginSteps() { return fanOut_; }
    /// Replaces the host (null: the base host, which answers nothing).
    void SetHost(std::unique_ptr<GameConnectorHost> host);
    [[nodiscard]] GameConnectorHost& Host() { return *host_; }
    [[nodiscard]] GameConnectorSettings& Settings() { return settings_; }

    /// Observers of every change of State (old, new).
    CallbackList<ConnectionState, ConnectionState> ConnectionStateChangeCallback;

    std::string LoginSessionId;      ///< the session id of the last successful login reply
    int64_t LoginSessionExpire = 0;  ///< that session's expiry, seconds

    /// The state's name ("Online").
    [[nodiscard]] static const char* StateName(ConnectionState state);

    void Initialize() override;
    void Uninitialize() override;
    /// The per-frame step: reachability, re-login, the connection's update.
    void OnUpdate();

    // ---- inspection
    [[nodiscard]] int32_t LoginRetryCount() const { return _loginRetryCnt; }
    [[nodiscard]] bool LoginByGuest() const { return _bLoginByGuest; }

private:
    friend class Singleton<GameConnector>;
    GameConnector();
    ~GameConnector() override;

    [[nodiscard]] double Now() const;
    void OnNetworkStateChange(TcpNetwork::NetworkState from, TcpNetwork::NetworkState to);
    void SendLoginMsg(LoginCallback callback);
    [[nodiscard]] std::shared_ptr<CSTcpMsg> MakeLoginMsg();
    void HandleLoginRsp(const std::shared_ptr<CSTcpMsg>& msg);
    /// Shows the lost-connection message unless it showed less than battleTipsInterval ago.
    void ShowLostConnection(double now);
    /// Seconds a re-login waits after the last attempt once they keep failing: reloginInterval,
    /// doubled for each attempt past the fifth, at most reloginBackoffMax.
    [[nodiscard]] double ReloginBackoff() const;

    std::unique_ptr<TcpNetwork> network_;      ///< the connection
    std::unique_ptr<GameConnectorHost> host_;  ///< the way up; never null
    GameConnectorSettings settings_;
    LoginFanOut fanOut_;  ///< the managers' login steps
    ConnectionState _state = ConnectionState::Offline;
    bool _isReconnectLogin = false;          ///< set by a re-login until the connect outcome
    int32_t _loginRetryCnt = 0;              ///< attempts since the last reply or reachability change
    double _lastLoginRetryTime = 0;          ///< when the last login began
    int32_t _networkReachability = 0;        ///< 0 none, 1 carrier data, 2 local area
    double _lastIrCheckTime = 0;             ///< when reachability was last read
    bool reachabilityRead_ = false;          ///< reachability was read once (its starting value)
    double lastTipTime_ = -1e9;              ///< when the lost-connection message last showed
    bool _bLoginByGuest = false;             ///< the last login request was a guest login
    eng::Subscription networkStateHandler_;  ///< observes the connection
    bool updating_ = false;                  ///< the scheduler task is in place
};

}  // namespace wendle
