// The game state "HallMainState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The hall's main view: on entry it opens the hall main screen (`UIHallMain`), which the dialogs above the game flow
/// provide, and it closes that screen when left.
class HallMainState : public THallState<HallMainState> {
public:
    /// The name the hall main screen is registered under.
    static constexpr const char* kHallMainUI = "UIHallMain";

    /// Sets `havePopupShow` and opens the hall main screen.
    void OnEnterState(const AnyRef& arg) override;
    /// Clears `havePopupShow` and disposes the hall main screen when it is open.
    void OnLeaveState() override;

    /// True while the hall's arrival pop-ups may still show; the hall's own widgets hold back theirs meanwhile.
    /// Global state: a reset brings back the initial true.
    [[nodiscard]] static bool& havePopupShow();
};

}  // namespace wendle
