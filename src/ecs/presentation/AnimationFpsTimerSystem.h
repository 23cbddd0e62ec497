// The frame clock that paces every animated sprite.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Ticks the frame clocks: a clock whose time passes its interval (strictly) is due for one display frame and starts
/// again from 0, the time beyond the interval dropped. It runs in `GamePresentationGroup`.
class AnimationFpsTimerSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
