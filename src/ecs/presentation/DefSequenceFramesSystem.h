// The system that advances the frames of single sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that advances the frames of single sprites. It runs in `GamePresentationGroup`; its work comes with its
/// feature.
class DefSequenceFramesSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
