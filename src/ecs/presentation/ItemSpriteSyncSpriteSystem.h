// The system that copies the frame data and colour of every item sprite layer.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that copies the frame data and colour of every item sprite layer, every frame. It runs in
/// `GamePresentationGroup`.
class ItemSpriteSyncSpriteSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
