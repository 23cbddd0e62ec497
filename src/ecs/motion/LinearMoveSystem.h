// The system that moves entities along straight lines.
#pragma once

#include "ecs/core/BlockMemo.h"
#include "engine/ecs/System.h"

namespace wendle {

/// Moves units in straight lines with acceleration, a speed cap, a slowdown on sharp turns and a
/// braking distance, by the constant logic step. A unit that is turning waits for its turn to end.
/// It runs in `GameLogicBeforeBattleGroup` after `RotateSystem`. A block whose every unit had
/// stopped or arrived at its last pass, and whose move statuses nobody wrote since, is not walked
/// again (its columns are still stamped as written, as a walk would have).
class LinearMoveSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* requests_ = nullptr;
    eng::ecs::Query* moves_ = nullptr;
    BlockMemo still_;  // per block of `moves_`: every unit in it had stopped or arrived
};

}  // namespace wendle
