// The game state "LoginState": the staged login, from the end of the splash to the online state.
#pragma once

#include <memory>

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"
#include "foundation/design/StackFsm.h"

namespace wendle {

/// Holds the login sub-machine. Its stages come with the staged login; until then entering it
/// leaves the program's own login to carry on.
class LoginState : public GameStateSingleton<LoginState> {
public:
    /// Builds the login sub-machine (no state carries its kind, so it stays empty).
    void Initialize() override;
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    /// Leaves the sub-machine's current state.
    void OnLeaveState() override;

    /// `Fsm`: the login sub-machine; null before `Initialize`.
    [[nodiscard]] StackFsm* Fsm() const { return fsm_.get(); }

private:
    std::unique_ptr<StackFsm> fsm_;  ///< `Fsm`
};

}  // namespace wendle
