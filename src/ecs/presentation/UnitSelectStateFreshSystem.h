// Selection markers under selected units and buildings.
#pragma once

#include <cstdint>

#include "engine/ecs/System.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// How a building's selection marker looks and where it sits.
struct SelectionMarkerRow {
    int32_t spriteKey = 0;      ///< frame group in "plist_building_bottom"
    float pivotY = 1;           ///< pivot x is always 0.5
    float scale = 1;            ///< x = y
    eng::Vector2 offset{0, 0};  ///< from the owner's position
};

/// Shows a marker under a selected visible building, unit or hero and removes it when the
/// selection ends. Only blocks whose `UnitStatus` was written since the last run are visited. A
/// marker is made at once and stored in `UnitStatus.selectedEntity`; removals are played back at
/// the end of the update. It runs in `GamePresentationGroup`.
class UnitSelectStateFreshSystem final : public eng::ecs::SystemBase {
public:
    /// The building marker of an item id.
    [[nodiscard]] static SelectionMarkerRow BuildingMarkerOf(int32_t itemId);
    /// The unit ring's frame group in "plist_unit_bottom" for an item's selection range.
    [[nodiscard]] static int32_t UnitRingOf(int32_t selectedRange);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* buildings_ = nullptr;
    eng::ecs::Query* armies_ = nullptr;
    eng::ecs::Query* heroes_ = nullptr;
};

}  // namespace wendle
