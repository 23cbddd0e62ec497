// The system that releases the item sprites of gone or hidden units and buildings.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that releases the item sprites of gone or hidden units and buildings. It runs in `GamePresentationGroup`.
class ItemSpriteDestroySystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* gone_ = nullptr;
    eng::ecs::Query* hidden_ = nullptr;
};

}  // namespace wendle
