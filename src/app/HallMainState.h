// The game state "HallMainState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The hall's main screen. So far it only marks where the game is; its screens come with the game flow.
class HallMainState : public THallState<HallMainState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
