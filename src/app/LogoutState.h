// The game state "LogoutState": the way out of the logged-in game.
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// Entered on log-out: it closes the game connection. The managers' clearing and the way back
/// to the login come with the game flow.
class LogoutState : public GameStateSingleton<LogoutState> {
public:
    /// Closes the game connection.
    void OnEnterState(const AnyRef& arg) override;
    void OnLeaveState() override {}
};

}  // namespace wendle
