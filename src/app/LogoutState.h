// The game state "LogoutState": the way out of the logged-in game, back to the login.
#pragma once

#include <cstdint>

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// Entered on log-out: it clears the session's managers and screens, closes the game
/// connection, tells the host and goes straight on to the login.
class LogoutState : public GameStateSingleton<LogoutState> {
public:
    static constexpr int32_t UserInfoScene = 4;  ///< the host's scene number of a log-out

    /// Runs the clearing steps, each on its own (a failing one is logged and the next runs), then
    /// tells the host and enters `LoginState`.
    void OnEnterState(const AnyRef& arg) override;
    void OnLeaveState() override {}
};

}  // namespace wendle
