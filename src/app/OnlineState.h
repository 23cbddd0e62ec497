// The game state "OnlineState": logged in, from the end of the staged login to the log-out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameStateKinds.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"
#include "foundation/design/StackFsm.h"

namespace wendle {

/// While active, the connector logs in again by itself. The state holds the online sub-machine
/// (hall, battle and the other online states), reacts to the server's close push and to long
/// stays in the background, and owns the log-out.
class OnlineState : public GameStateSingleton<OnlineState>, public CEventOwner {
public:
    static constexpr int32_t NtfCloseRelogin = 1000;  ///< the close push's code that asks for a new login
    static constexpr int32_t _PauseMaxTime = 600;     ///< seconds in the background that end the session
    static constexpr int32_t UserInfoScene = 2;       ///< the host's scene number of arriving online

    /// Builds the online sub-machine, whose default state is `HallState`.
    void Initialize() override;
    /// Listens to the host's log-out result, tells the host the player's user info, enters the
    /// hall, subscribes the close push and the background event, refreshes the session's server
    /// list, VIP manager and red dots, and gives the host the user id text.
    void OnEnterState(const AnyRef& arg) override;
    /// Undoes the listening and the subscriptions and leaves the sub-machine's state.
    void OnLeaveState() override;
    void Uninitialize() override;

    /// Logs the host account out when `platformLogout` (through the host SDK when
    /// `needSdkLogout`), and enters the log-out state when this state is active or
    /// `needForceToLogoutState` is set. `autoRelogin` has no effect.
    static void ProcessLogout(bool platformLogout, bool needForceToLogoutState, bool needSdkLogout, bool autoRelogin);
    /// The work of `ProcessLogout`.
    void OnProcessLogout(bool platformLogout, bool needForceToLogoutState, bool needSdkLogout, bool autoRelogin);
    /// The host's log-out result: true while the state is active enters the log-out state.
    void OnPlatformLogoutResult(bool ret);
    /// The host switched account: while the state is active, enters the log-out state.
    void OnPlatformSwitchAccount(const std::string& paramStr);

    /// `Fsm`: the online sub-machine; null before `Initialize`.
    [[nodiscard]] StackFsm* Fsm() const { return fsm_.get(); }
    /// `_lastPauseTime`: whole seconds of real time since start when the background stay began,
    /// or -1 when there is none to measure.
    [[nodiscard]] int32_t LastPauseTime() const { return _lastPauseTime; }
    /// The log-outs asked for (platformLogout, needForceToLogoutState, needSdkLogout, autoRelogin), oldest first.
    [[nodiscard]] const std::vector<std::tuple<bool, bool, bool, bool>>& Logouts() const { return logouts_; }

private:
    void _OnNtfClose(int32_t code);
    void _OnAppPause(bool pause);
    void EnterLogoutState();

    std::unique_ptr<StackFsm> fsm_;                            ///< `Fsm`
    int32_t _lastPauseTime = -1;                               ///< see LastPauseTime
    int logoutCallbackId_ = 0;                                 ///< the host bridge's listener; 0: none
    std::vector<std::tuple<bool, bool, bool, bool>> logouts_;  ///< asked for, oldest first
};

}  // namespace wendle
