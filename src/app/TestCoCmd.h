// The two sample commands of the routine engine's queues.
#pragma once

#include "app/IQueueCmd.h"

namespace wendle {

/// Waits one frame, then 1 s of game time, then ends.
class TestCoCmd final : public IQueueCmd {
public:
    eng::Routine Execute() override;
};

/// Waits one frame, then ends.
class TestCoCmdBar final : public IQueueCmd {
public:
    eng::Routine Execute() override;
};

}  // namespace wendle
