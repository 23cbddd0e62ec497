// The game state "NewPlayerGuideState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The online state of the new-player tutorial. So far it only marks where the game is; its screens come with its
/// feature.
class NewPlayerGuideState : public OnlineStateSingleton<NewPlayerGuideState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
