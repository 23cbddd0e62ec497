// The system group of the per-frame presentation group, run after the logic steps of the frame.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The group of the per-frame presentation group, run after the logic steps of the frame.
class GPresentationSysGroup final : public eng::ecs::SystemGroup {};

}  // namespace wendle
