// A command of the routine engine's queues: it hands out the routine that carries it out.
#pragma once

#include "engine/routine/Routine.h"

namespace wendle {

/// A command that `CCoroutineEngine::AddQueueCmd` queues. The engine keeps the command alive
/// while its routine runs.
class IQueueCmd {
public:
    virtual ~IQueueCmd() = default;
    /// The routine that carries the command out (not yet started).
    virtual eng::Routine Execute() = 0;
};

}  // namespace wendle
