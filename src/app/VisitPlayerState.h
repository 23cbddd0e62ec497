// The game state "VisitPlayerState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The online state of another player's base, visited. So far it only marks where the game is; its screens come with
/// its feature.
class VisitPlayerState : public OnlineStateSingleton<VisitPlayerState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
