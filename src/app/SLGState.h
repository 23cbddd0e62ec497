// The game state "SLGState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The online state of the world map. So far it only marks where the game is; its screens come with its feature.
class SLGState : public OnlineStateSingleton<SLGState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
