// The game state "LevelEditingState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The online state of the level editor's map. So far it only marks where the game is; its screens come with its
/// feature.
class LevelEditingState : public OnlineStateSingleton<LevelEditingState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
