// The system that counts down the life timelines of entities.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Counts down the life of running timelines by the constant logic step; a negative life never
/// runs out by itself. First in `GameLogicBeforeBattleGroup`.
class LifeTimelineSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* timelines_ = nullptr;
};

}  // namespace wendle
