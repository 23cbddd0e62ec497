// A unit drawn with a fixed number of facings fires from the muzzle point of its current facing:
// whenever its heading changes, the offset of that facing is taken from its sprite data.
#pragma once

#include "battle/systems/BattleSystem.h"

namespace eng::ecs {
class Query;
}  // namespace eng::ecs

namespace wendle {

/// Keeps `ShootOffset` in step with `Rotate.angle` for battle units (buildings and bombers keep
/// theirs), visiting only storage blocks whose `Rotate` was written since the last run.
class BattleUnitShootOffsetUpdateSystem final : public BattleSystem {
public:
    BattleUnitShootOffsetUpdateSystem() : BattleSystem(false) {}

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __shootOffsetUpdateQuery = nullptr;
};

}  // namespace wendle
