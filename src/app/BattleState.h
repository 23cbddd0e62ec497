// The game state "BattleState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// A battle being played. So far it only marks where the game is; its screens come with the game flow.
class BattleState : public OnlineStateSingleton<BattleState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
