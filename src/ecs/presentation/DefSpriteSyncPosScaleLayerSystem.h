// The system that copies place.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that copies place, scale, rotation and depth of single sprites to their render entities every frame. It
/// runs in `GamePresentationGroup`.
class DefSpriteSyncPosScaleLayerSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
