// The game state "BattleEditorState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The online state of the defence-layout editor. So far it only marks where the game is; its screens come with its
/// feature.
class BattleEditorState : public OnlineStateSingleton<BattleEditorState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
