// The game state "HallState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The hall: the game's home once logged in, holding the hall's own states. So far it only marks where the game is; its
/// screens come with the game flow.
class HallState : public OnlineStateSingleton<HallState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
