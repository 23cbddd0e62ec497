// The system that keeps the muzzle offset of entities that define their own facings in step with
// their heading (made only on request), and the facing rule every shoot offset uses.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"

namespace wendle {

/// Muzzle offsets of entities carrying a `ShootOffsetDefine`: the listed offset of the facing of
/// the entity's own sprite data and facing count, plus its own fixed offset. It runs in
/// `BattleActionGroup`, only in steps after which a storage block's `Rotate` was written.
class DefineShootOffsetUpdateSystem final : public eng::ecs::SystemBase {
public:
    /// The facing of integer angle `angle` (degrees) among `towardsCount` (>= 1) facings, in single
    /// precision: facing 0 is centred on -45 degrees and the index grows as the angle decreases.
    [[nodiscard]] static int32_t FacingIndex(int32_t angle, int32_t towardsCount);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* __shootOffsetUpdateQuery = nullptr;
    std::vector<eng::ecs::Entity> visit_;  ///< reused, so a step allocates nothing
};

}  // namespace wendle
