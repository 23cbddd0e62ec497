// The system that shows the fixed frames of sequences.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that shows the fixed frames of sequences. It runs in `GamePresentationGroup`; its work comes with its
/// feature.
class SequenceFramesFixedSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
