// The game state "HallMainState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The hall's main view: on entry it opens the hall main screen (`UIHallMain`), which the dialogs above the game flow
/// provide.
class HallMainState : public THallState<HallMainState> {
public:
    /// The name the hall main screen is registered under.
    static constexpr const char* kHallMainUI = "UIHallMain";

    /// Opens the hall main screen.
    void OnEnterState(const AnyRef& arg) override;
    void OnLeaveState() override {}
};

}  // namespace wendle
