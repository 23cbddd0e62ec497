// The system that destroys the render entities of gone or hidden single sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that destroys the render entities of gone or hidden single sprites. It runs in `GamePresentationGroup`.
class DefSpriteSyncDestroySystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* gone_ = nullptr;
    eng::ecs::Query* hidden_ = nullptr;
};

}  // namespace wendle
