// The system that moves entities along straight lines.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Moves units in straight lines with acceleration, a speed cap, a slowdown on sharp turns and a
/// braking distance, by the constant logic step. A unit that is turning waits for its turn to end.
/// It runs in `GameLogicBeforeBattleGroup` after `RotateSystem`.
class LinearMoveSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* requests_ = nullptr;
    eng::ecs::Query* moves_ = nullptr;
};

}  // namespace wendle
