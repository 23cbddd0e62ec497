// The game state "HallState".
#pragma once

#include <cstdint>

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The hall: the game's home once logged in, holding the hall's own states. So far it only marks where the game is; its
/// screens come with the game flow.
class HallState : public OnlineStateSingleton<HallState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}

    static constexpr int32_t EMainStateHome = 0;  ///< `UIHallMain.EMainState.Home`
    /// `CurState`: the hall view the player is in (`UIHallMain.EMainState`: None -1, Home 0, Sea 1,
    /// MiniBattle 2, SlgMap 3).
    int32_t CurState = EMainStateHome;
};

}  // namespace wendle
