// Movement sounds from changes of a unit's action.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Turns a change of a unit's action into movement-sound events: `Move` starts the loop, `Idle`
/// stops it, and `Fire` after `Move` stops it. It runs in `GamePresentationGroup` before the
/// action's rows are brought up to date, and visits only blocks whose action was written.
class AnimationSoundSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
