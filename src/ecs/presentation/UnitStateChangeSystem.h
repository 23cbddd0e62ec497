// Applying requested changes of a unit's or building's state: size data, new layers, shadows and
// aircraft attachments.
#pragma once

#include <cstdint>
#include <optional>

#include "config/ConfigEnums.gen.h"
#include "ecs/presentation/SequenceFramesLoopSystem.h"
#include "engine/ecs/System.h"

namespace wendle {

/// The shadow an army unit gets: its frame group and scale.
struct UnitShadowChoice {
    int32_t spriteKey = 0;  ///< frame group in "plist_unit_bottom"
    float scale = 1;        ///< uniform scale
};

/// Applies each `StateChangeEvent`: the size data of the new state's first frame (facing angle
/// 0), the defence platform's facing layout, a building's iso footprint, the new layers (the old
/// render entities are released at the end of the update, so the layers are made anew in the
/// same frame), and an army unit's shadow and aircraft attachment. It runs in
/// `GamePresentationGroup`.
class UnitStateChangeSystem final : public eng::ecs::SystemBase {
public:
    /// The same facing rule as the item-frame system.
    [[nodiscard]] static TowardIndex CalcTowardIndex(int32_t angle, float angleOfPerToward, int32_t towardsCount) {
        return SequenceFramesLoopSystem::CalcTowardIndex(angle, angleOfPerToward, towardsCount);
    }
    /// The shadow of an army unit of `itemId` in branch `army`, or none: an aircraft with an
    /// attachment always gets one; the others only while shadows are shown.
    [[nodiscard]] static std::optional<UnitShadowChoice> ShadowOf(int32_t itemId, ArmyType army, bool showShadow);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
