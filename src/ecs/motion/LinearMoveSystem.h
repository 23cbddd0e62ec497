// The system that moves entities along straight lines.
#pragma once

#include <vector>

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
    // Per block of a pass over `moves_`, in visiting order: the block when every unit in it had
    // stopped or arrived after the pass, else null. `still_` is filled by the running pass,
    // `stillBefore_` holds what the pass before left.
    std::vector<const eng::ecs::Block*> still_;
    std::vector<const eng::ecs::Block*> stillBefore_;
};

}  // namespace wendle
