// Fire on badly damaged buildings.
#pragma once

#include <vector>

#include "ecs/factory/Archetype.h"
#include "engine/ecs/System.h"

namespace wendle {

/// Sets a looping fire sprite on every visible building (walls excepted) that falls below half its
/// hit points while above 0, once in the building's life, and puts the fire out when the building
/// is gone, at 0, or repaired above half. It runs in `GamePresentationGroup`, every frame.
class BuildingFireCreateSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* buildings_ = nullptr;
    eng::ecs::Query* fires_ = nullptr;
    EntityArchetype fire_;                   // single sprite, attachment, its building, timing
    std::vector<eng::ecs::Entity> create_;   // buildings to set on fire this frame
    std::vector<eng::ecs::Entity> destroy_;  // fires to put out this frame
};

}  // namespace wendle
