// The system that keeps animation clips in step with their entities.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that keeps animation clips in step with their entities. It runs in `GamePresentationGroup`; its work
/// comes with its feature.
class AnimationClipSyncSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
