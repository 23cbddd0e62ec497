// The game state "AllianceCityState".
#pragma once

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The online state of an alliance's city. So far it only marks where the game is; its screens come with its feature.
class AllianceCityState : public OnlineStateSingleton<AllianceCityState> {
public:
    void OnEnterState(const AnyRef& arg) override { (void)arg; }
    void OnLeaveState() override {}
};

}  // namespace wendle
