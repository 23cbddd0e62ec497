// The system that moves entities along curves.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Moves entities along a quadratic curve in a fixed time, by the constant logic step; the curve
/// parameter is not clamped on the arriving step. It runs in `GameLogicBeforeBattleGroup`.
class BezierMoveSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* moves_ = nullptr;
};

}  // namespace wendle
