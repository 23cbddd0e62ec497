// Making the enhance items of attacking army units.
#pragma once

#include <vector>

#include "engine/ecs/System.h"

namespace wendle {

/// Gives every attacking army unit one enhance item: a bookkeeping entity with the unit's item
/// id, flying flag and group, no icon, and the mark that it is new, which `UnitEnhanceFlagSystem`
/// matches against the heroes' enhancements. It runs in `BattleAfterGamePresentationGroup`.
class UnitEnhanceInitializeSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
    std::vector<eng::ecs::Entity> units_;  // this frame's units; emptied every frame
};

}  // namespace wendle
