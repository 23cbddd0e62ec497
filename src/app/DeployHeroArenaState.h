// The game state "DeployHeroArenaState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The online state of the hero arena's line-up map. So far it only marks where the game is; its screens come with its
/// feature.
class DeployHeroArenaState : public OnlineStateSingleton<DeployHeroArenaState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
