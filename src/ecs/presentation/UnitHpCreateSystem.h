// Making the hit-point bars of units, heroes and buildings.
#pragma once

#include <vector>

#include "ecs/factory/Archetype.h"
#include "engine/ecs/System.h"

namespace wendle {

/// Makes a bar for every visible hero, and for every other owner of hit points that is below its
/// maximum, once in the owner's life: a fixed single sprite attached above the owner ("unit/hpbar/small" for
/// army units, "unit/hpbar/large" for the others). It runs in `GamePresentationGroup`.
class UnitHpCreateSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
    EntityArchetype bar_;                   // single sprite, timing, attachment and owner kind
    std::vector<eng::ecs::Entity> owners_;  // owners of this frame's bars; emptied every frame
};

}  // namespace wendle
