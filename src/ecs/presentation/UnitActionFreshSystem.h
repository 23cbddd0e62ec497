// The sheet rows of an item's current action.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Sets the sheet rows of the current action each frame (idle rows first, then move, then fire) and remembers the
/// action as the last one. It runs in `GamePresentationGroup`.
class UnitActionFreshSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
