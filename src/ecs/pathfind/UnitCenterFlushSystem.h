// The system that derives the iso position and the centre of units that moved.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Derives the iso position and the centre of every unit in a block whose position was written
/// since its last run, and the bobbing of air units. Last in `GameLogicBeforeBattleGroup`.
class UnitCenterFlushSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* units_ = nullptr;
};

}  // namespace wendle
