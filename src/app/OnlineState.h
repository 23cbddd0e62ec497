// The game state "OnlineState": logged in, from the end of the staged login to the log-out.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "app/GameStateKinds.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// While active, the connector logs in again by itself; it reacts to the server's close push
/// and owns the log-out.
class OnlineState : public GameStateSingleton<OnlineState>, public CEventOwner {
public:
    static constexpr int32_t NtfCloseRelogin = 1000;  ///< the close push's code that asks for a new login

    /// Subscribes the close push.
    void OnEnterState(const AnyRef& arg) override;
    /// Unsubscribes it.
    void OnLeaveState() override;
    void Uninitialize() override;

    /// Logs the host account out when `platformLogout` (through the host SDK when
    /// `needSdkLogout`), and enters the log-out state when this state is active or
    /// `needForceToLogoutState` is set.
    static void ProcessLogout(bool platformLogout, bool needForceToLogoutState, bool needSdkLogout, bool autoRelogin);
    /// The log-outs asked for (platformLogout, needForceToLogoutState, needSdkLogout, autoRelogin), oldest first.
    [[nodiscard]] const std::vector<std::tuple<bool, bool, bool, bool>>& Logouts() const { return logouts_; }

private:
    std::vector<std::tuple<bool, bool, bool, bool>> logouts_;  ///< asked for, oldest first
};

}  // namespace wendle
