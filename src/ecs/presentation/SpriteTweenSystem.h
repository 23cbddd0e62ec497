// The system that plays the tween chains of single sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that plays the tween chains of single sprites. It runs in `GamePresentationGroup`.
class SpriteTweenSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
