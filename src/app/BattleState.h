// The game state "BattleState".
#pragma once

#include "foundation/design/AnyRef.h"
#include "foundation/design/FsmState.h"

namespace wendle {

/// A battle being played. So far it only marks where the game is; its screens come with the game flow.
class BattleState : public SingletonFsmState<BattleState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
