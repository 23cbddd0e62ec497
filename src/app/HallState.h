// The game state "HallState".
#pragma once

#include <cstdint>

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The hall view the player is in (`UIHallMain.EMainState`).
enum class EMainState : int32_t { None = -1, Home = 0, Sea = 1, MiniBattle = 2, SlgMap = 3 };

/// The hall: the game's home once logged in, holding the hall's own states. So far it only marks where the game is; its
/// screens come with the game flow.
class HallState : public OnlineStateSingleton<HallState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}

    /// The current hall view; written by the hall screens and the world-map state.
    EMainState CurState = EMainState::Home;
};

}  // namespace wendle
