// A routine step that waits for a callback-style operation, for the states' scene changes.
#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace wendle {

/// Runs `start` with a callback and ends on the first frame after the callback has run. The
/// flag it waits on outlives the routine, so a callback after a stopped routine is harmless.
eng::Routine AwaitCallback(std::function<void(std::function<void()>)> start);

}  // namespace wendle
