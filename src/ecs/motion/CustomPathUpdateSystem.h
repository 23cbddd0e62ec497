// The system that moves entities along custom paths.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Leads units along a waypoint list given by game code (start, pause, resume), writing the turn
/// and straight-move requests the movers carry out. It runs in `GameLogicBeforeBattleGroup`
/// after `UnitNavAgentUpdateSystem`.
class CustomPathUpdateSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* units_ = nullptr;
};

}  // namespace wendle
