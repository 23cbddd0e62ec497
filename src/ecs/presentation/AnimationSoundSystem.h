// The system that queues the sounds of animation frames.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that queues the sounds of animation frames. It runs in `GamePresentationGroup`; its work comes with its
/// feature.
class AnimationSoundSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
