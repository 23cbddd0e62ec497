// Releasing the selection markers of gone or hidden units and buildings.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Destroys the selection marker of an entity that is no longer presented (destroyed, or without
/// `PerformerType`) and removes its `UnitStatus`, which ends a destroyed entity for good; a hidden
/// entity (no `VisibleState`) loses only its marker and keeps its selection. It runs in
/// `GamePresentationGroup`.
class UnitStatusAutoDestroySystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* gone_ = nullptr;
    eng::ecs::Query* hidden_ = nullptr;
};

}  // namespace wendle
