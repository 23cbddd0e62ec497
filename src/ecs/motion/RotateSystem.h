// The system that turns entities toward their requested heading.
#pragma once

#include "ecs/core/BlockMemo.h"
#include "engine/ecs/System.h"

namespace wendle {

/// Turns units toward their requested heading at their rotate speed, by the constant logic step.
/// Turns of 9 degrees or less are dropped. It runs in `GameLogicBeforeBattleGroup`. A block where
/// no unit was turning, and whose turn statuses nobody wrote since, is not walked again.
class RotateSystem final : public eng::ecs::SystemBase {
public:
    static constexpr int kMinTurnAngle = 9;  ///< turns up to this size are dropped

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* requests_ = nullptr;
    eng::ecs::Query* turns_ = nullptr;
    BlockMemo still_;  // per block of `turns_`: no unit in it was turning
};

}  // namespace wendle
