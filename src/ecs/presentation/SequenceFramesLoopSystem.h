// The system that advances looping frame sequences.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that advances looping frame sequences. It runs in `GamePresentationGroup`; its work comes with its
/// feature.
class SequenceFramesLoopSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
