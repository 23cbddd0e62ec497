// The system that copies a building's place.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that copies a building's place, scale and depth to every layer of its sprites, every frame. It runs in
/// `GamePresentationGroup`.
class BuildingSpriteSyncPosScaleLayerSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
