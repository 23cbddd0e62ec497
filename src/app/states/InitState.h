// The game state "InitState": the first state, which shows the splash screen.
#pragma once

#include <string>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

class EventSender;

/// Opens the splash dialog on entry and goes on to `LoginState` once the splash has finished.
class InitState : public GameStateSingleton<InitState>, public CEventOwner {
public:
    /// Subscribes `OnSplashFinish` for the visit and opens the splash dialog `UIInit`.
    void OnEnterState(const AnyRef& arg) override;
    /// The splash has finished: `ToLogin`.
    void OnSplashFinish(const EventSender& sender);
    /// Enters `LoginState` when this state is its machine's current state; nothing otherwise.
    void ToLogin();
    /// Waits until the state is active, one frame more, then `ToLogin`. Nothing starts it today.
    eng::Routine DelayFinish();
    /// Stops the routine of `_coroutine` and drops the visit's subscriptions.
    void OnLeaveState() override;

    /// `Progress`: never written, 0.
    [[nodiscard]] float Progress() const { return 0; }

    eng::RoutineHandle _coroutine;  ///< a `DelayFinish` started through the scheduler, if any

private:
    std::string _defaultSplash;  ///< "", not used
};

}  // namespace wendle
