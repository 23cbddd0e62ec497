// The system that copies a unit's place.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that copies a unit's place, scale and depth to its item sprite, for blocks whose position or scale was
/// written. It runs in `GamePresentationGroup`.
class ItemSpriteSyncPosScaleLayerSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
