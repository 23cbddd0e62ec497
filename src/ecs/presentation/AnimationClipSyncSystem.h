// Idle or move, from the movement state of home-base entities.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Sets the action of home-base entities from their movement: `Move` while navigating or on an unfinished straight
/// move, else `Idle`. Only blocks whose movement state was written are visited. It runs in `GamePresentationGroup`.
class AnimationClipSyncSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
