// The system that derives the iso position and the centre of units that moved.
#pragma once

#include "ecs/core/BlockMemo.h"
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
    BlockMemo plain_;  // per block of `units_`: none of its units is a building or an air unit
};

}  // namespace wendle
