// The system that plays queued unit sounds.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that plays queued unit sounds. It runs in `GamePresentationGroup`; its work comes with its feature.
class SoundPlaySystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
